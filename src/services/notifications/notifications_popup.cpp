/*
 * Shows the notification question and passes on the player's answer.
 */
#include "services/notifications/notifications_popup.h"

#include "engine/draw/canvas.h"
#include "tutorials/tutorials.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/ui_options_manager.h"

namespace zanto {

Routine NotificationsPopup::SetCanvasVisibleIn(float delay, bool visible)
{
    co_await Seconds(delay);
    SetCanvasVisible(visible);
}

void NotificationsPopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_PopupCanvas, m_GraphRaycaster, visible);
}

// Both buttons end here. The answer is passed on first, then the popup and its layer close, and
// the tutorial hears last that the popup has finished.
void NotificationsPopup::Answer(bool wanted)
{
    UIOptionsManager::Instance->UnlockNotificationPermissions(wanted);
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
    TutorialManager::Instance->m_TUTONotifPopup->IncidentCheck(Incident::PopupFinished, -1);
}

} // namespace zanto
