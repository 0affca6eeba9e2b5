/*
 * Starts when one particular restaurant is bought, shows the prestige gift, then opens the store
 * on its prestige page and points at the buy button until a purchase arrives. Each load sets the
 * button and the hand from the current part, so a restored save gets the right display without
 * replaying earlier parts.
 */
#include "tutorials/steps/tuto_prestige.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/tutorial_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr int Popup = 10;
// Restaurants are counted from zero, so index 19 is the twentieth.
constexpr int TwentiethRestaurant = 19;

} // namespace

TUTOPrestige::TUTOPrestige() : TUTOBase({&SaveDataManager::SaveTutoPrestige, &SaveDataManager::GetTutoPrestige}) { }

void TUTOPrestige::LoadTutoPart(bool)
{
    const int part = GetCurTutoPart();
    UIStoreManager::Instance->EnablePrestigeButton(part > Gift);
    // Loading a part other than WaitBuy hides the hand, which is how it disappears once the
    // purchase moves the step to Bought.
    Director().m_PrestigeBuyBtn_ManoTap->Display(part == WaitBuy);
    if (part == Gift) {
        Director().DisplayGuidePopup(Popup, this, GiftType::prestige, false, true);
    } else if (part == OpenStore) {
        UIDisplayController::Instance->DisplayTaco(false);
        UIStoreManager::Instance->DisplayPrestige();
        UIOverlayManager::Instance->ButtonClicked(OverlayID::Store);
        MoveToPart(WaitBuy);
    } else if (part == Bought) {
        MoveToPart(Done);
    }
}

void TUTOPrestige::IncidentCheck(Incident incident, int aux)
{
    if (incident == Incident::BuyRestaurant && aux == TwentiethRestaurant)
        Advance(Locked, Gift);
    else if (incident == Incident::PopupFinished && Advance(Gift, OpenStore))
        LogGiftEvent("GIFT_PRESTIGE");
    else if (incident == Incident::PrestigePurchased)
        Advance(WaitBuy, Bought);
}

bool TUTOPrestige::ForcePrestigeFree() const
{
    // Covers Locked (0) to WaitBuy (3) and ends with the purchase that moves the step to Bought.
    return GetCurTutoPart() < Bought;
}

bool TUTOPrestige::ItsAPopupPart() const
{
    return GetCurTutoPart() == Gift;
}

} // namespace zanto
