/*
 * Shows the guide and flips through the frames of his current animation. DisplayGuide draws the
 * intro frame and sets how long it stays; from then on OnFrame asks for the next frame each time
 * m_FrameTime runs out. HideGuide stops the flipping at once but leaves the canvas on for the exit
 * clip.
 */
#include "tutorials/guide/guide_anim_controller.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {
namespace {

// Shuffled once and for all, so that his chatter draws nothing from the game's chance.
constexpr std::array RandomIDs{0, 2, 1, 3, 2, 0, 1, 3, 1, 3, 2, 0, 3, 1, 0, 2};
constexpr float SwitchSeconds = 0.2f;

} // namespace

void GuideAnimController::DisplayGuide(BAnimID id)
{
    if (!InRange(m_Animations, Index(id)))
        return;
    // Marks a new showing, so that a switch-off still pending from an earlier HideGuide no longer
    // matches and leaves the canvas on. Only equality counts, so wrapping past 255 does no harm.
    ++m_CurKey;
    m_Canvas->SetEnabled(true);
    m_NextAnim = id;
    Draw(Current().m_FrameIntro);
    if (!m_Displaying)
        m_Anim->Play("Entrance");
    // If he is already there, the intro frame is just a short bridge; otherwise it lasts as long
    // as his entrance.
    m_FrameTime = m_Displaying ? SwitchSeconds : m_IntroAnimDuration;
    m_CurTime = 0;
    m_Displaying = true;
}

void GuideAnimController::HideGuide()
{
    if (!std::exchange(m_Displaying, false))
        return;
    m_Anim->Play("Exit");
    Draw(Current().m_FrameExit);
    Start(SwitchOffAfterExit(m_CurKey));
}

Routine GuideAnimController::SwitchOffAfterExit(std::uint8_t key)
{
    co_await Seconds(1);
    if (key == m_CurKey)
        m_Canvas->SetEnabled(false);
}

void GuideAnimController::OnFrame(float dt)
{
    if (!m_Displaying)
        return;
    m_CurTime += dt;
    if (m_CurTime >= m_FrameTime) {
        m_CurTime = 0;
        NextFrameOfAnimation();
    }
}

// The positions carry over from one animation to the next, so each may lie beyond the end of a shorter one.
void GuideAnimController::NextFrameOfAnimation()
{
    const BAnimation& animation = Current();
    const int count = static_cast<int>(animation.m_Frames.size());
    int frame = 0;
    switch (animation.m_Type) {
    case AnimationType::Loop: frame = m_LoopIdxPos = m_LoopIdxPos + 1 < count ? m_LoopIdxPos + 1 : 0; break;
    case AnimationType::RandomLoop: frame = NextRandomFrame(count); break;
    case AnimationType::Once:
        frame = ++m_OnceIndexPos;
        if (frame >= count) {
            // The next step adds one first, so -1 makes it begin at frame 0.
            m_OnceIndexPos = -1;
            DisplayGuide(animation.m_AfterOnceID);
            return;
        }
        break;
    }
    Draw(animation.m_Frames[frame].m_ID);
    m_FrameTime = animation.m_Frames[frame].m_Delay;
}

int GuideAnimController::NextRandomFrame(int frameCount)
{
    // Skips entries this animation has no frame for: with two frames, position 0 moves past the 2
    // and returns the 1. Needs at least one frame to end.
    do
        m_RandomIdxPos = (m_RandomIdxPos + 1) % std::ssize(RandomIDs);
    while (RandomIDs[m_RandomIdxPos] >= frameCount);
    return RandomIDs[m_RandomIdxPos];
}

const GuideAnimController::BAnimation& GuideAnimController::Current() const
{
    return m_Animations[Index(m_NextAnim)];
}

void GuideAnimController::Draw(int sprite)
{
    m_Image->sprite = SpriteResources::Instance->m_GuideSprites[sprite];
    m_Image->SetNaturalSize();
}

} // namespace zanto
