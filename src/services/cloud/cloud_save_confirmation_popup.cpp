/*
 * Shows a preview with either the save or the load button, and starts the matching transfer once
 * the player confirms. SetupPopup has to fill it before SetCanvasVisibleIn reveals it.
 */
#include "services/cloud/cloud_save_confirmation_popup.h"

#include "engine/engine.h"
#include "services/cloud/game_save_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

void CloudSaveConfirmationPopup::SetupPopup(const std::string& preview, bool saveMode)
{
    m_LoadDateTxt->SetText(preview);
    m_ButtonSave->SetActive(saveMode);
    m_ButtonLoad->SetActive(!saveMode);
}

Routine CloudSaveConfirmationPopup::SetCanvasVisibleIn(float delay)
{
    co_await Seconds(delay);
    ShowCanvas(m_Canvas, m_GraphRay, true);
}

void CloudSaveConfirmationPopup::OkUploadClick()
{
    // Closing comes first, so the Mid layer is hidden before the transfer begins and not after it.
    CloseButtonClick();
    GameSaveManager::Instance->UploadLocalToCloud();
}

void CloudSaveConfirmationPopup::OkDownloadClick()
{
    CloseButtonClick();
    GameSaveManager::Instance->DownloadCloudToLocal();
}

void CloudSaveConfirmationPopup::CloseButtonClick()
{
    ShowCanvas(m_Canvas, m_GraphRay, false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Mid);
}

} // namespace zanto
