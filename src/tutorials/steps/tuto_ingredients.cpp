/*
 * Walks the player from the gift popup through slot, inventory and use, and then back to the city.
 * The load routine first applies locks by ranges of parts and then the step of the current part,
 * while IncidentCheck moves from step to step. A restart or a detour does not resume in mid-step:
 * it goes back to WaitSlot, or straight to Unlock once the ingredient has been used.
 */
#include "tutorials/steps/tuto_ingredients.h"

#include "core/save/save_data_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "engine/engine.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/quests/quest_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"

namespace zanto {
namespace {

constexpr int Popup = 6;
constexpr int FourthRestaurant = 3;
constexpr int Cilantro = 0;

void AllowIngredientRewards(bool allowed)
{
    PinataManager::Instance->m_ZantaSalsaPermission = allowed;
    QuestManager::Instance->SetIngredientPermissions(allowed);
}

} // namespace

TUTOIngredients::TUTOIngredients()
    : KitchenLesson({&SaveDataManager::SaveTutoIngredients, &SaveDataManager::GetTutoIngredients})
{
}

void TUTOIngredients::LoadTutoPart(bool cameFromOffline)
{
    const int part = GetCurTutoPart();
    Log::Info("TUTO ingred part: {}", part);
    // The ranges overlap on purpose with the switch below: WaitSelect passes through here with the
    // ingredients button off and then turns it on, so the order matters. In WaitUse the button is
    // off again.
    if (part <= Gift)
        AllowIngredientRewards(false);
    if (part <= WaitUse)
        Director().m_MenuButtons->EnableIngredientsButton(false);
    if (part >= Grant && part <= WaitUse)
        Director().m_ButtonOptions->interactable = false;
    // WaitSelect to WaitCity need a screen that a restart does not bring back.
    if (cameFromOffline && part >= WaitSelect && part <= WaitCity)
        return ReturnToKitchen();

    switch (part) {
    case Gift: return Director().DisplayGuidePopup(Popup, this, GiftType::ingredient, true, true);
    case Grant: return GrantIngredients();
    case WaitSlot:
        if (!CanBeFinished())
            return MoveToPart(Unlock);
        // The pauses belong to the first visit; a return opens the kitchen without them.
        return OpenKitchen(0, m_StepBack || cameFromOffline ? Pace{} : Pace{0.4f, 0.8f});
    case WaitSelect:
        PointAtFirstItem(0, PermissionLevel::Ingredients_Slot);
        return Director().m_MenuButtons->EnableIngredientsButton(true);
    case WaitUse: return PointAtUseButton();
    case WaitCity: BlockBelt(SalsaTab, false); return PointAtCity();
    case Unlock:
        UnlockEverything();
        Director().m_MenuButtons->EnableIngredientsButton(true);
        return MoveToPart(Done);
    default: return;
    }
}

// The cilantro must be in the inventory before the move to WaitSlot, because CanBeFinished checks
// for it there and would otherwise end the lesson.
void TUTOIngredients::GrantIngredients()
{
    Director().m_TUTOEdit->MoveToPart(TUTOEdit::WithSlots);
    AllowIngredientRewards(true);
    Inventory::Instance->AddIngredientToInventory(Cilantro, 1);
    LogGiftEvent("GIFT_INGREDIENTS");
    MoveToPart(WaitSlot);
}

// False only for a damaged save, or a gift that waited until after a reset.
bool TUTOIngredients::CanBeFinished()
{
    const CityBuilder& city = *CityBuilder::Instance;
    // The count is tested first, since restaurant 0 can only be asked about its slot if it exists.
    // After a reset the count can be 0, and the lesson then goes to Unlock.
    return city.m_RestaurantCount > 0 && !city.At(0).IsSlotBusy(0)
        && Inventory::Instance->GetIngredientAmount(Cilantro) > 0;
}

void TUTOIngredients::ReturnToKitchen()
{
    m_StepBack = true;
    // In WaitCity the cilantro's work is done, so only the locks are left to lift. Earlier parts
    // start again at the slot.
    MoveToPart(GetCurTutoPart() >= WaitCity ? Unlock : WaitSlot);
}

void TUTOIngredients::IncidentCheck(Incident incident, int aux)
{
    if (incident == Incident::BuyRestaurant && aux >= FourthRestaurant)
        Advance(Locked, Gift);
    else if (incident == Incident::PopupFinished)
        Advance(Gift, Grant);
    else if (incident == Incident::SlotClick)
        Advance(WaitSlot, WaitSelect);
    else if (incident == Incident::SelectInventoryItem)
        Advance(WaitSelect, WaitUse);
    else if (incident == Incident::UseIngredient)
        Advance(GetCurTutoPart() == WaitSelect ? WaitSelect : WaitUse, WaitCity); // any ingredient fills the slot
    else if (incident == Incident::SceneChange && aux == 0)
        Advance(WaitCity, Unlock);
}

// Only for the part that waits for the slot to be tapped.
bool TUTOIngredients::ForceIngredientToBeCilantro() const
{
    return GetCurTutoPart() == WaitSlot;
}

bool TUTOIngredients::CanPurchaseIngredients() const
{
    return GetCurTutoPart() > WaitCity;
}

// Covers Gift to WaitUse, so the kitchen steps count as well as the popup itself.
bool TUTOIngredients::ItsAPopupPart() const
{
    return GetCurTutoPart() > Locked && GetCurTutoPart() < WaitCity;
}

// Grant to WaitCity. The quest hut's lesson asks this before it unlocks the navigation.
bool TUTOIngredients::IsUnderWay() const
{
    return GetCurTutoPart() > Gift && GetCurTutoPart() < Unlock;
}

} // namespace zanto
