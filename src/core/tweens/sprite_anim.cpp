/*
 * Puts each step's sprite on the renderer as the step begins, then waits for its duration.
 */
#include "core/tweens/sprite_anim.h"

#include "engine/widgets/image.h"

namespace zanto {

float SpriteAnim::BeginStep(int animID, int step)
{
    const SAnimGoal& goal = m_Animations[animID].m_AnimGoals[step];
    if (m_SpriteRenderer)
        m_SpriteRenderer->sprite = goal.m_Sprite;
    return goal.m_Duration;
}

} // namespace zanto
