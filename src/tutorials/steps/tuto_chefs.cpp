/*
 * Hands over the chefs in steps: buying a restaurant leads from Locked to Gift, closing the popup
 * leads to Grant, and the grant itself ends in Done. On the way it pushes two other lessons along,
 * the kitchen's and the zero energy one.
 */
#include "tutorials/steps/tuto_chefs.h"

#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {
namespace {

constexpr int Popup = 7;
// Restaurants are counted from 0, so index 2 is the third, and it exists once m_RestaurantCount is
// at least 3.
constexpr int ThirdRestaurant = 2;

} // namespace

TUTOChefs::TUTOChefs() : TUTOBase({&SaveDataManager::SaveTutoChefs, &SaveDataManager::GetTutoChefs}) { }

void TUTOChefs::LoadTutoPart(bool)
{
    // A restart while the popup is open loads Gift again and shows the popup again; the chefs
    // themselves come only in Grant.
    switch (GetCurTutoPart()) {
    case Locked: return UIStoreManager::Instance->EnableHappinessDependentItems(false);
    case Gift:
        UIStoreManager::Instance->EnableHappinessDependentItems(true);
        return Director().DisplayGuidePopup(Popup, this, GiftType::chef, false, true);
    case Grant: return GrantChefs();
    default: return;
    }
}

// A gift that had to wait may come after the slots were opened, and must not take them back.
void TUTOChefs::GrantChefs()
{
    TutorialManager& director = Director();
    director.m_TUTOZeroEnergy->MoveToPart(TUTOZeroEnergy::Watching);
    if (director.m_TUTOEdit->GetCurTutoPart() < TUTOEdit::WithChef)
        director.m_TUTOEdit->MoveToPart(TUTOEdit::WithChef);
    // With fewer than three restaurants there is no kitchen at this index to open, so the chefs
    // are granted without the visit.
    if (CityBuilder::Instance->m_RestaurantCount > ThirdRestaurant) {
        UIRestaurantEditManager::Instance->RestaurantClick(ThirdRestaurant);
        UIOverlayManager::Instance->ButtonClicked(OverlayID::RestaurantEdit);
    }
    LogGiftEvent("GIFT_CHEFS");
    MoveToPart(Done);
}

void TUTOChefs::IncidentCheck(Incident incident, int aux)
{
    // Buying a later restaurant, such as index 3, also starts the gift if the lesson is still
    // Locked.
    if (incident == Incident::BuyRestaurant && aux >= ThirdRestaurant)
        Advance(Locked, Gift);
    else if (incident == Incident::PopupFinished)
        Advance(Gift, Grant);
}

bool TUTOChefs::ItsAPopupPart() const
{
    return GetCurTutoPart() == Gift;
}

} // namespace zanto
