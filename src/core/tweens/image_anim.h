#pragma once

#include "core/tweens/sequence_animator.h"

namespace zanto {

// Frame animation of an image, which takes the natural size of each frame.
class ImageAnim : public SequenceAnimator {
public:
    struct SAnimGoal {
        Sprite m_Sprite{};
        float m_Duration = 0;
    };

    struct SAnimation {
        std::string name{};
        bool m_IsLoop = false;
        int m_Rounds = 0;
        std::vector<SAnimGoal> m_AnimGoals{};
        bool m_IsConstantTime = false; // every frame is shown after m_AllFramesTime, whatever its own duration
        float m_AllFramesTime = 0;
    };

    // An animation that shows each frame for the same time.
    static SAnimation Frames(const std::vector<Sprite>& frames, float secondsEach, int rounds = 1);

    void Play(int animID) override;
    // Plays one animation and then another. Asking for the pair that is running changes nothing.
    void Play(int nowAnimID, int afterAnimID);

    Image* m_Image = nullptr;
    std::vector<SAnimation> m_Animations;

private:
    std::optional<Outline> Describe(int animID) const override { return OutlineOf(m_Animations, animID); }
    float BeginStep(int animID, int step) override;
    void EndStep(int animID, int step) override;
    void EndSupersededStep(int animID, int step) override;
    void OnFinished() override { m_NowAnimID = m_AfterAnimID = -1; }
    void Show(const Sprite& sprite);

    int m_NowAnimID = -1;
    int m_AfterAnimID = -1;
};

} // namespace zanto
