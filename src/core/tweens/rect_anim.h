#pragma once

#include "core/tweens/rect_move.h"
#include "core/tweens/sequence_animator.h"

namespace zanto {

// A list of moves of a rectangle.
class RecTAnim : public SequenceAnimator {
public:
    struct SAnimGoal {
        bool m_UseFrom = false; // otherwise the move starts where the rectangle is
        Vec2 m_From{};
        Vec2 m_To{};
        float m_Duration = 0;
    };
    using SAnimation = Sequence<SAnimGoal>;

    RecTMove* m_RectTransformMove = nullptr;
    std::vector<SAnimation> m_Animations;

private:
    std::optional<Outline> Describe(int animID) const override { return OutlineOf(m_Animations, animID); }
    float BeginStep(int animID, int step) override;
};

} // namespace zanto
