/*
 * Advances the phases and sets the hand's opacity, leaving the gesture itself to Perform.
 */
#include "tutorials/guide/pointing_hand.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"

namespace zanto {

void PointingHand::Show(bool show)
{
    m_HandImage->SetEnabled(show);
    m_Rendering = show;
    m_CurTime = 0;
    m_HandImage->SetAlpha(0);
    SetPressed(false);
}

void PointingHand::SetPressed(bool pressed)
{
    m_HandImage->sprite = SpriteResources::Instance->m_TutoHands[pressed ? 1 : 0];
}

void PointingHand::OnFrame(float dt)
{
    if (!m_Rendering)
        return;
    m_CurTime += dt;
    // Clamping makes progress exactly 1 on a phase's last frame, which the Perform overrides test
    // for.
    const float progress = Clamp01(m_CurTime / m_AnimTimes[m_State]);
    m_HandImage->SetAlpha(Opacity(progress));
    Perform(m_State, progress);
    if (progress == 1) {
        // Surplus time is dropped, so a long frame ends one phase at most and no final step is
        // skipped.
        m_CurTime = 0;
        m_State = static_cast<Phase>((m_State + 1) % PhaseCount);
    }
}

float PointingHand::Opacity(float progress) const
{
    switch (m_State) {
    case FadeIn: return progress;
    case FadeOut: return 1 - progress;
    case Rest: return 0;
    default: return 1;
    }
}

} // namespace zanto
