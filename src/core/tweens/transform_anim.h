#pragma once

#include "core/tweens/sequence_animator.h"
#include "core/tweens/transform_move.h"
#include "core/tweens/transform_scale.h"

namespace zanto {

// Steps that move and scale an object of the world. A play cannot be interrupted.
class TransformAnim : public SequenceAnimator {
public:
    struct SAnimGoal {
        bool m_UseFrom = false;
        Vec2 m_From{};
        Vec2 m_To{};
        Vec2 m_ToScale{1, 1};
        float m_Duration = 0;
    };
    using SAnimation = Sequence<SAnimGoal>;

    // Ignored while an animation plays.
    void Play(int animID) override;

    TransformMove* m_TransformMove = nullptr;
    TransformScale* m_TransformScale = nullptr;
    std::vector<SAnimation> m_Animations;

private:
    using SequenceAnimator::Stop;

    std::optional<Outline> Describe(int animID) const override;
    float BeginStep(int animID, int step) override;
    void OnFinished() override { m_Animating = false; }

    bool m_Animating = false;
};

} // namespace zanto
