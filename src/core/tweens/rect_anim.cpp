/*
 * Hands each step to the mover and returns its duration as the sequence's wait; without a mover
 * the steps still take their time.
 */
#include "core/tweens/rect_anim.h"

namespace zanto {

float RecTAnim::BeginStep(int animID, int step)
{
    const SAnimGoal& goal = m_Animations[animID].m_AnimGoals[step];
    if (m_RectTransformMove && goal.m_UseFrom)
        m_RectTransformMove->MoveTo(goal.m_From, goal.m_To, goal.m_Duration);
    else if (m_RectTransformMove)
        m_RectTransformMove->MoveTo(goal.m_To, goal.m_Duration);
    return goal.m_Duration;
}

} // namespace zanto
