/*
 * Waits for a restaurant to be bought, then for one to be woken, and then asks about
 * notifications. If the question cannot be shown, the step goes back to waiting for a wake-up, so
 * it can be tried again.
 */
#include "tutorials/steps/tuto_notif_popup.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

TUTONotifPopup::TUTONotifPopup() : TUTOBase({&SaveDataManager::SaveTutoNotifPopup, &SaveDataManager::GetTutoNotifPopup})
{
}

void TUTONotifPopup::LoadTutoPart(bool cameFromOffline)
{
    if (GetCurTutoPart() != Ask)
        return;
    // On a return from the background the busy layer is this step's own question, still unanswered.
    if (m_Asking && PopUpManager::Instance->IsPopupActive())
        return;
    // The && stops early on a return from offline, so no popup is requested then and the step
    // falls back to WaitWake.
    m_Asking = !cameFromOffline && PopUpManager::Instance->DisplayNotificationsPopup();
    if (!m_Asking)
        MoveToPart(WaitWake);
}

void TUTONotifPopup::IncidentCheck(Incident incident, int aux)
{
    // Negative aux values do not count for a purchase or a wake-up.
    if (incident == Incident::BuyRestaurant && aux >= 0)
        Advance(Locked, WaitWake);
    else if (incident == Incident::WakeUpRestaurant && aux >= 0 && !EventManager::Instance->ItsNearActivation())
        Advance(WaitWake, Ask);
    else if (incident == Incident::PopupFinished)
        Advance(Ask, Done);
}

} // namespace zanto
