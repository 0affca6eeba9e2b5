#pragma once

#include "core/tweens/rect_move.h"
#include "core/tweens/rect_scale.h"
#include "core/tweens/sequence_animator.h"

namespace zanto {

// Squash and stretch: steps that change the sprite of an image while they move and scale it.
class RecTMarshmallow : public SequenceAnimator {
public:
    struct SAnimGoal {
        Sprite m_Sprite{}; // empty keeps the present one
        bool m_UseMoveFrom = false;
        Vec2 m_MoveFrom{};
        Vec2 m_MoveTo{};
        bool m_UseScaleFrom = false;
        Vec2 m_ScaleFrom{1, 1};
        Vec2 m_ScaleTo{1, 1};
        float m_Duration = 0;
    };
    using SAnimation = Sequence<SAnimGoal>;

    RecTMarshmallow() { m_CurAnimID = 100; }

    // A looping animation is not restarted by asking for it again.
    void Play(int animID) override;

    Image* m_Image = nullptr;
    RecTMove* m_RectTransformMove = nullptr;
    RecTScale* m_RectTransformScale = nullptr;
    std::vector<SAnimation> m_Animations;

private:
    std::optional<Outline> Describe(int animID) const override { return OutlineOf(m_Animations, animID); }
    float BeginStep(int animID, int step) override;
};

} // namespace zanto
