#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

class ImageAnim;
class RecTMarshmallow;
class RecTMove;

// The moving parts of the quest hut: it shakes while the oven is stoked, puffs smoke when a quest is collected and
// opens its door for the super piñata.
class ChozaAnimController : public Component {
public:
    enum class AnimID { Idle, Shake, ShakeSoft, MAX };

    // The places of the animations in each piece's list.
    enum PartsAnim { PartsIdle, PartsShake, PartsPuff };
    enum BackgroundAnim { BackgroundIdle, BackgroundGlow };
    enum DoorAnim { DoorShut, DoorOpen = 2 };
    enum PinataAnim { PinataOut, PinataHidden };
    enum GuideAnim { GuideIdle, GuideFan, GuideTired, GuideAmazed, GuideCheer, GuideSigh = 6, GuideThumbsUp };

    // The hut
    void AllIdle();
    void PlayAnimation(AnimID id);
    void PlayAnimationChozaParts(int idx);
    void ReturnToIdle(int idx);
    void DisplayPinata();

    // The oven's bar and the cycle's lights
    void UpdateBarValue(float value);
    void ClearBarValue();
    void UpdateBarSprite(int questIter);
    void UpdateLights(int questIter);
    void TurnLight(int idx, bool on);

    void GuideAppear();
    void GuideHide();

    std::vector<RecTMarshmallow*> m_ChozaParts;
    RecTMarshmallow* m_ChozaDoor = nullptr;
    RecTMarshmallow* m_PinataAnim = nullptr;
    RecTMarshmallow* m_BackgroundAnim = nullptr;
    ImageAnim* m_GuideImageAnim = nullptr;
    RecTMove* m_GuideMoveAnim = nullptr;
    std::vector<Image*> m_ChozaLights;
    Image* m_BarFiller = nullptr;
    ParticleSystem* m_ChozaParticles = nullptr;
    ParticleSystem* m_PinataParticles = nullptr;
    std::vector<ParticleSystem*> m_SmokeParticles; // by place in the cycle
    Vec2 m_HidePos{-200, -10};
    Vec2 m_ShowPos{0, -10};
    float m_HideTime = 0.1f;
    float m_AppearTime = 1;

private:
    void Puff(int idx);
    Routine DoShowPinata();

    AnimID m_CurAnimID = AnimID::Idle;
};

} // namespace zanto
