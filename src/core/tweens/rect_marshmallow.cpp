/*
 * Runs each step as a sprite change, a move and a scaling that start together and share one
 * duration, which is also the wait before the next step.
 */
#include "core/tweens/rect_marshmallow.h"

#include "engine/widgets/image.h"

namespace zanto {

void RecTMarshmallow::Play(int animID)
{
    const auto outline = Describe(animID);
    // Only a loop that is already current is left alone; a current animation that does not loop
    // starts over from its first step.
    if (outline && !(outline->isLoop && animID == m_CurAnimID))
        SequenceAnimator::Play(animID);
}

float RecTMarshmallow::BeginStep(int animID, int step)
{
    const SAnimGoal& goal = m_Animations[animID].m_AnimGoals[step];
    if (m_Image && goal.m_Sprite) {
        m_Image->sprite = goal.m_Sprite;
        m_Image->SetNaturalSize();
    }

    if (m_RectTransformMove && goal.m_UseMoveFrom)
        m_RectTransformMove->MoveTo(goal.m_MoveFrom, goal.m_MoveTo, goal.m_Duration);
    else if (m_RectTransformMove)
        m_RectTransformMove->MoveTo(goal.m_MoveTo, goal.m_Duration);

    if (m_RectTransformScale && goal.m_UseScaleFrom)
        m_RectTransformScale->ScaleTo(goal.m_ScaleFrom, goal.m_ScaleTo, goal.m_Duration);
    else if (m_RectTransformScale)
        m_RectTransformScale->ScaleTo(goal.m_ScaleTo, goal.m_Duration);
    return goal.m_Duration;
}

} // namespace zanto
