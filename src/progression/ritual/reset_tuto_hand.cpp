/*
 * Passes each call straight to the Animator in m_Anim, which must be set before the first one.
 */
#include "progression/ritual/reset_tuto_hand.h"

#include "engine/engine.h"

namespace zanto {

void ResetTutoHand::ShowHand()
{
    m_Anim->Play("TutoHand_Show");
}

void ResetTutoHand::PlayIdle()
{
    m_Anim->Play("TutoHand_Idle");
}

void ResetTutoHand::EnableAnimator(bool enable)
{
    m_Anim->SetEnabled(enable);
}

} // namespace zanto
