/*
 * Plays sprite frames on an image through the step hooks of SequenceAnimator. Normally BeginStep
 * shows the frame and its own duration follows; in constant time the wait comes first and EndStep
 * shows the frame. The remembered pair of ids only serves to recognise a repeated request and is
 * reset when a play finishes.
 */
#include "core/tweens/image_anim.h"

#include "engine/widgets/image.h"

namespace zanto {

ImageAnim::SAnimation ImageAnim::Frames(const std::vector<Sprite>& frames, float secondsEach, int rounds)
{
    // One round needs no loop; any other count is left to KeepLooping, so 3 gives three plays and
    // -1 repeats until superseded.
    SAnimation animation{.m_IsLoop = rounds != 1, .m_Rounds = rounds};
    for (const Sprite& frame : frames)
        animation.m_AnimGoals.push_back({frame, secondsEach});
    return animation;
}

void ImageAnim::Play(int animID)
{
    if (!Describe(animID))
        return;
    // Forgetting the pair lets a later request for that same pair start it again.
    m_NowAnimID = m_AfterAnimID = -1;
    SequenceAnimator::Play(animID);
}

void ImageAnim::Play(int nowAnimID, int afterAnimID)
{
    if (!Describe(nowAnimID) || !Describe(afterAnimID) || (nowAnimID == m_NowAnimID && afterAnimID == m_AfterAnimID))
        return;
    m_NowAnimID = nowAnimID;
    m_AfterAnimID = afterAnimID;
    PlayInTurn({nowAnimID, afterAnimID});
}

float ImageAnim::BeginStep(int animID, int step)
{
    const SAnimation& animation = m_Animations[animID];
    if (animation.m_IsConstantTime)
        return animation.m_AllFramesTime;
    Show(animation.m_AnimGoals[step].m_Sprite);
    return animation.m_AnimGoals[step].m_Duration;
}

void ImageAnim::EndStep(int animID, int step)
{
    const SAnimation& animation = m_Animations[animID];
    if (animation.m_IsConstantTime)
        Show(animation.m_AnimGoals[step].m_Sprite);
}

// A frame whose wait was cut short still comes up, taken from the animation that plays now.
void ImageAnim::EndSupersededStep(int animID, int step)
{
    if (!m_Animations[animID].m_IsConstantTime || !Describe(m_CurAnimID))
        return;
    const std::vector<SAnimGoal>& goals = m_Animations[m_CurAnimID].m_AnimGoals;
    // The step was counted in the superseded animation: step 5 has no frame in a newer one of
    // four.
    if (step < static_cast<int>(goals.size()))
        Show(goals[step].m_Sprite);
}

void ImageAnim::Show(const Sprite& sprite)
{
    if (!m_Image)
        return;
    m_Image->sprite = sprite;
    m_Image->SetNaturalSize();
}

} // namespace zanto
