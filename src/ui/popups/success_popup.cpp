/*
 * Announces a watched video and pays its reward once the player presses OK. The timed opening
 * stores the reward type, and the button handler reads it later to choose the system that pays, so
 * the type has to be set before the note can be pressed.
 */
#include "ui/popups/success_popup.h"

#include "core/text/language_data.h"
#include "economy/tappers/free_taco_tapper.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "services/adverts/ad_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine SuccessPopup::SetCanvasVisibleIn(float secs, bool visible, ErrorType type)
{
    m_CurType = type;
    m_Description->SetText(LanguageData::GetLanguage("MiscPopups", "VideoSuccess"));
    co_await Seconds(secs);
    SetCanvasVisible(visible);
}

void SuccessPopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_PopupCanvas, m_GraphRaycaster, show);
}

void SuccessPopup::OKButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Top);
    switch (m_CurType) {
    case ErrorType::SuccessVideoAdFreeTacoTapper:
        FreeTacoTapper::Instance->ApplyTacoTapperByVideoAdd();
        AdManager::Instance->m_FreeTacoTapperVideoAd = false;
        break;
    case ErrorType::SuccessVideoAdEvent: EventManager::Instance->ApplyEventByVideoAdd(); break;
    case ErrorType::SuccessVideoAdPinata: PinataManager::Instance->ApplyPrizesByVideoAd(); break;
    // A type without a case here pays nothing; the note just closes.
    default: break;
    }
}

} // namespace zanto
