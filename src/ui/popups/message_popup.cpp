/*
 * Shows the earnings message and keeps its work time current with a loop that ticks once a second
 * until OK is pressed or a newer opening takes over.
 */
#include "ui/popups/message_popup.h"

#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine MessagePopup::SetCanvasVisibleIn(float secs, int idx)
{
    m_ResID = idx;
    m_Description->SetText(LanguageData::GetLanguage("MiscPopups", "EarningsTutorial"));
    ShowWorkTime();
    m_Displayed = true;
    // Each opening gets a new number. If the pop-up is closed and reopened within a second, the
    // loop holding 1 sees 2 and ends, so two loops don't run side by side.
    ++m_CallID;
    co_await Seconds(secs);
    Start(RefreshWorkTime(m_CallID));
    SetCanvasVisible(true);
}

Routine MessagePopup::RefreshWorkTime(std::uint8_t callID)
{
    do {
        co_await Seconds(1);
        ShowWorkTime();
    } while (m_Displayed && m_CallID == callID);
}

void MessagePopup::ShowWorkTime()
{
    m_WorkTime->SetText(CityBuilder::Instance->GetCurWorkTimeFromRestaurant(m_ResID));
}

void MessagePopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_PopupCanvas, m_GraphRaycaster, show);
}

void MessagePopup::OKButtonClick()
{
    m_Displayed = false;
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
