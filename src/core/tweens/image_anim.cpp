#include "core/tweens/image_anim.h"

#include "engine/widgets/image.h"

namespace zanto {

ImageAnim::SAnimation ImageAnim::Frames(const std::vector<Sprite>& frames, float secondsEach, int rounds)
{
    SAnimation animation{.m_IsLoop = rounds != 1, .m_Rounds = rounds};
    for (const Sprite& frame : frames)
        animation.m_AnimGoals.push_back({frame, secondsEach});
    return animation;
}

void ImageAnim::Play(int animID)
{
    if (!Describe(animID))
        return;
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

void ImageAnim::Show(const Sprite& sprite)
{
    if (!m_Image)
        return;
    m_Image->sprite = sprite;
    m_Image->SetNaturalSize();
}

} // namespace zanto
