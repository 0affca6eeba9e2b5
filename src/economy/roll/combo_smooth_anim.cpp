/*
 * Closes a dt-sized part of the gap to the target scale each frame; a share of 0.5 aims at 0.75.
 */
#include "economy/roll/combo_smooth_anim.h"

#include "engine/engine.h"

namespace zanto {

void ComboSmoothAnim::UpdateTargetScale(float share)
{
    m_TargetScale = Lerp(0.5f, 1.0f, share);
}

void ComboSmoothAnim::OnFrame(float dt)
{
    m_ComboAnim->SetScale(Lerp(m_ComboAnim->Scale().x, m_TargetScale, dt));
}

} // namespace zanto
