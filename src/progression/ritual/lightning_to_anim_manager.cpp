/*
 * Plays one bolt's flicker: BeginLightning stores its number and starts the idle clip, clip events
 * lead on to DoLightningLoop and AnimFinished, and only the communicator reports back.
 */
#include "progression/ritual/lightning_to_anim_manager.h"

#include "engine/engine.h"
#include "progression/ritual/reset_anim_manager.h"

namespace zanto {

void LightningToAnimManager::BeginLightning(int n)
{
    // With 2 here, DoLightningLoop plays "3_Lightning2".
    m_doChoice = n;
    m_Bolt->SetEnabled(true);
    m_Animator->SetEnabled(true);
    m_Animator->Play("LightningIdle");
}

void LightningToAnimManager::Hide()
{
    m_Bolt->SetEnabled(false);
    m_Animator->SetEnabled(false);
}

void LightningToAnimManager::DoLightningLoop()
{
    m_Animator->Play(fmt::format("3_Lightning{}", m_doChoice));
}

void LightningToAnimManager::AnimFinished()
{
    if (m_IsCommunicator)
        m_Manager->Scene01EndLightning();
}

} // namespace zanto
