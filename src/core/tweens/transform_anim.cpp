/*
 * Moves and scales a world object step by step, with a flag that refuses new plays until the
 * running one reaches OnFinished.
 */
#include "core/tweens/transform_anim.h"

namespace zanto {

void TransformAnim::Play(int animID)
{
    // The id is checked before the flag is raised, because a refused id starts no routine that
    // could lower it again.
    if (m_Animating || !Describe(animID))
        return;
    m_Animating = true;
    SequenceAnimator::Play(animID);
}

std::optional<SequenceAnimator::Outline> TransformAnim::Describe(int animID) const
{
    auto outline = OutlineOf(m_Animations, animID);
    // Each step thus lasts one frame longer than its duration.
    if (outline)
        outline->restsAFrame = true;
    return outline;
}

float TransformAnim::BeginStep(int animID, int step)
{
    const SAnimGoal& goal = m_Animations[animID].m_AnimGoals[step];
    if (m_TransformMove && goal.m_UseFrom)
        m_TransformMove->MoveTo(goal.m_From, goal.m_To, goal.m_Duration);
    else if (m_TransformMove)
        m_TransformMove->MoveTo(goal.m_To, goal.m_Duration);

    if (m_TransformScale)
        m_TransformScale->MoveTo(goal.m_ToScale, goal.m_Duration);
    return goal.m_Duration;
}

} // namespace zanto
