#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <cstdint>
#include <vector>

namespace zanto {

// The axolotl who leans over the pop-ups: brings him in, flips through the frames of one of his moods, sends him off.
class GuideAnimController : public TacoBase {
public:
    enum class AnimationType { Loop, RandomLoop, Once };
    struct BFrame {
        int m_ID = 0; // in SpriteResources::m_GuideSprites
        float m_Delay = 0;
    };
    struct BAnimation {
        AnimationType m_Type = AnimationType::Loop;
        BAnimID m_ID = BAnimID::NONE;
        BAnimID m_AfterOnceID = BAnimID::Neutral;
        std::vector<BFrame> m_Frames;
        int m_FrameIntro = 0;
        int m_FrameExit = 0;
    };

    void DisplayGuide(BAnimID id);
    void HideGuide();

    std::vector<BAnimation> m_Animations; // by BAnimID
    Animator* m_Anim = nullptr;
    Canvas* m_Canvas = nullptr;
    Image* m_Image = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    const BAnimation& Current() const;
    void NextFrameOfAnimation();
    int NextRandomFrame(int frameCount);
    void Draw(int sprite);
    Routine SwitchOffAfterExit(std::uint8_t key);

    BAnimID m_NextAnim = BAnimID::Neutral;
    bool m_Displaying = false;
    float m_IntroAnimDuration = 1;
    float m_FrameTime = 0;
    float m_CurTime = 0;
    int m_RandomIdxPos = 0;
    int m_LoopIdxPos = 0;
    int m_OnceIndexPos = 0;
    std::uint8_t m_CurKey = 254;
};

} // namespace zanto
