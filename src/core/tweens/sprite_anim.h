#pragma once

#include "core/tweens/sequence_animator.h"

namespace zanto {

// Frame animation of a sprite in the world, which keeps its size.
class SpriteAnim : public SequenceAnimator {
public:
    struct SAnimGoal {
        Sprite m_Sprite{};
        float m_Duration = 0;
    };
    using SAnimation = Sequence<SAnimGoal>;

    Image* m_SpriteRenderer = nullptr;
    std::vector<SAnimation> m_Animations;

private:
    std::optional<Outline> Describe(int animID) const override { return OutlineOf(m_Animations, animID); }
    float BeginStep(int animID, int step) override;
};

} // namespace zanto
