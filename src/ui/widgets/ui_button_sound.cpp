/*
 * Hooks the click of the button on its own node to a sound; without a button, Press has to be
 * called directly.
 */
#include "ui/widgets/ui_button_sound.h"

#include "core/audio/audio_manager.h"
#include "engine/engine.h"

namespace zanto {

void UIButtonSound::OnFirstFrame()
{
    if (Button* button = GetNode().Get<Button>())
        button->clicked.Add(this, [this] { Press(); });
}

void UIButtonSound::Press()
{
    if (m_UseID)
        AudioManager::Instance->PlaySFXSpecific(m_SFXID);
    else
        AudioManager::Instance->PlaySFXFromGroup(m_SFXGroup);
}

} // namespace zanto
