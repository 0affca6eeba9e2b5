/*
 * Runs the cloud-save screen as three exclusive contexts: connecting, connected and failed.
 * Opening it, or pressing Connect, starts a synchronisation through GameSaveManager, and the
 * result picks the context. Save and Load hand over to the manager, which does the fetching and
 * checking.
 */
#include "services/cloud/cloud_save_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/cloud/game_save_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine CloudSavePopup::SetCanvasVisibleIn(float delay)
{
    const std::string instructions = LanguageData::GetLanguage("GameSave", "android_instructions");
    m_Instructions_Success->SetText(instructions);
    m_Instructions_Failed->SetText(instructions);
    // The synchronisation starts before the delay, so its result may already be in when the canvas
    // appears.
    Connect();
    co_await Seconds(delay);
    SetCanvasVisible(true);
}

void CloudSavePopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_Canvas, m_Raycaster, visible);
}

void CloudSavePopup::Connect()
{
    ShowContext(m_ContextConnecting);
    // Without a sign-in the failed context shows at once.
    if (GameSaveManager::Instance->IsGameServicesConnected())
        GameSaveManager::Instance->Synchronize([this](bool success) { OnSynchonizeComplete(success); });
    else
        OnSynchonizeComplete(false);
}

void CloudSavePopup::OnSynchonizeComplete(bool success)
{
    ShowContext(success ? m_ContextCloudConnectionSuccess : m_ContextCloudConnectionFailed);
}

void CloudSavePopup::ShowContext(const Node* context)
{
    for (Node* each : {m_ContextConnecting, m_ContextCloudConnectionSuccess, m_ContextCloudConnectionFailed})
        each->SetActive(each == context);
    // The buttons depend on the context as well as on the sign-in, so each change of context
    // recomputes them from the stored flag.
    SetButtonsActive(m_SignedIn);
}

void CloudSavePopup::SetButtonsActive(bool active)
{
    m_SignedIn = active;
    m_SaveBtn->interactable = m_LoadBtn->interactable = active && m_ContextCloudConnectionSuccess->IsActive();
}

void CloudSavePopup::SaveClick()
{
    GameSaveManager::Instance->SaveGame();
}

void CloudSavePopup::Loadlick()
{
    GameSaveManager::Instance->LoadGame();
}

void CloudSavePopup::ConnectButtonClick()
{
    GameSaveManager::Instance->AndroidConnect();
    Connect();
}

void CloudSavePopup::CloseButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
