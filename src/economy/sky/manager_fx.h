#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <array>

namespace zanto {

// Plays the one-shot effects, over a restaurant or wherever they stand, and the buildings' white flash.
class ManagerFX : public TacoBase, public Single<ManagerFX> {
public:
    static constexpr int EffectCount = static_cast<int>(SpecialFX::MAX);

    // The index is the restaurant's; effects that have a place of their own ignore it.
    void PlayFX(SpecialFX effect, int idx);
    // The same, with the jingle of good news.
    void Celebrate(SpecialFX effect, int restaurant = 0);
    void DoFadeToWhite();
    static bool PositiveEvent(SpecialFX effect);

    // Both by SpecialFX
    std::array<ParticleSystem*, EffectCount> m_FXs{};
    std::array<Node*, EffectCount> m_FXPos{};
    // Plays "LevelUpFX" and "BuyFX".
    Node* m_ImageRect = nullptr;
    Animator* m_ImageAnim = nullptr;
    // One of the images whose shared material flashes.
    Image* m_Sample = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_HalfTime = 0.3f;

    void PlayImage(const char* clip, int idx);

    float m_CurTime = 0;
    bool m_GoingUp = false;
    bool m_GoingDown = false;
};

} // namespace zanto
