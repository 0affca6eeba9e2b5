/*
 * Shows an explanatory pop-up and, on OK, closes it, tells the tutorial it is finished and
 * requests the video. Cancel only closes it.
 */
#include "services/adverts/video_ad_tuto_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/adverts/ad_manager.h"
#include "tutorials/tutorials.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine VideoAdTutoPopup::SetCanvasVisibleIn(float delay, bool visible, bool cameFromPinata)
{
    // Kept until OK is clicked, when TryShowVideoAd needs to know who asked; setting it here stops
    // an earlier showing's value from being used.
    m_CameFromPinata = cameFromPinata;
    m_VideoAdTutoDescription->SetText(LanguageData::GetLanguage("MiscPopups", "ConfirmVideoAd"));
    co_await Seconds(delay);
    ShowCanvas(m_VideoAdTutoCanvas, m_GraphRay, visible);
}

void VideoAdTutoPopup::OkButtonClick()
{
    CancelButtonClick();
    TutorialManager::Instance->m_TUTOPopupVideoAd->IncidentCheck(Incident::PopupFinished, 0);
    AdManager::Instance->TryShowVideoAd(m_CameFromPinata);
}

void VideoAdTutoPopup::CancelButtonClick()
{
    ShowCanvas(m_VideoAdTutoCanvas, m_GraphRay, false);
    PopUpManager::Instance->HidePopup(PopUpLayer::Mid, false);
}

} // namespace zanto
