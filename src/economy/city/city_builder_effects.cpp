// What items, boosts and events do to the city.
#include "economy/city/city_builder.h"

#include "economy/city/block_data.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"

#include <algorithm>

namespace zanto {

// Slots

void CityBuilder::UnlockSlot(int restID, int slotID)
{
    At(restID).UnlockSlot(slotID);
    // The slot just opened may have been the last locked one, so the achievement is tested after
    // each unlocking.
    CheckIfAllSlotsAreUnlocked();
}

void CityBuilder::CheckIfAllSlotsAreUnlocked()
{
    // Owning the whole city is required as well as having no locked slot; the count is tested
    // first, which spares the scan for most of the game.
    if (m_RestaurantCount == RESTSIZE && std::ranges::none_of(m_RestaurantRefs, &Restaurant::OneSlotLocked))
        AchievementManager::Instance->TryUnlockAchievement(AchievementType::ALL_SALSA_SLOTS_GET, 0);
}

// Fills the slot but does not apply the item; that is the work of ApplyItemInSlot. A type other
// than relic or ingredient is ignored, and only ingredients are reported to analytics.
void CityBuilder::SetupSlotInfo(SlotType type, int resID, int slot, int itemID, int amount)
{
    if (type == SlotType::Relic) {
        At(resID).SetupRelicInSlot(slot, itemID);
    } else if (type == SlotType::Ingredient) {
        At(resID).SetupIngredientInSlot(slot, itemID, amount);
        AnalyticsService::Instance()->LogEvent("ACTIVATED_INGREDIENT",
                                               {{AnalyticParam::CUSTOM_TYPE, std::to_string(itemID)},
                                                {AnalyticParam::REST_ID, std::to_string(resID)},
                                                {AnalyticParam::AMOUNT, std::to_string(amount)}});
    }
}

void CityBuilder::ApplyItemInSlot(int resID, int slotID, bool onlyIfAwaken)
{
    Restaurant& restaurant = At(resID);
    // Only an item on hold can be applied, so a repeated call cannot apply it again once its
    // status has changed. The range test has to come first because the second test indexes the
    // slots.
    if (!InRange(restaurant.m_BonusSlots, slotID) || restaurant.m_BonusSlots[slotID].m_UseStatus != SlotStatus::Hold)
        return;
    if (restaurant.m_IsAwake || !onlyIfAwaken) {
        restaurant.ApplyItemToSlot(slotID);
        // An ingredient makes its slot active. Any other item may change what the held ingredients
        // are worth, so those of a sleeping restaurant are worked out again.
        if (restaurant.HasSlotAnIngr(slotID))
            restaurant.SetBonusSlotActive(slotID);
        else if (!restaurant.m_IsAwake)
            RecalculateBonusesForIngredients(resID);
    }
    // Also reached when a sleeper's item stays on hold, so the pedestal is redrawn in that case
    // too.
    restaurant.RefreshPedestal();
}

void CityBuilder::RemoveAnItemFromSlot(int resID, int slotID)
{
    Restaurant& restaurant = At(resID);
    // The item is removed while the slot still describes it; clearing the slot first would lose
    // what it held.
    restaurant.RemoveItemInSlot(slotID);
    restaurant.ClearSlot(slotID);
    if (!restaurant.m_IsAwake)
        RecalculateBonusesForIngredients(resID);
}

void CityBuilder::RecalculateBonusesForIngredients(int restID)
{
    Restaurant& restaurant = At(restID);
    for (int slot = 0; slot < Restaurant::SlotCount; ++slot) {
        // Only ingredients still on hold are worked out again; those in any other status keep the
        // bonus they have.
        if (restaurant.m_BonusSlots[slot].Holds(SlotType::Ingredient, SlotStatus::Hold))
            restaurant.RecalcBonus(slot);
    }
}

// Computed afresh from the slot's content, its amount and the current level, so the answer follows
// each level gained or lost.
float CityBuilder::GetBonusPerSlot(int resID, int slotID) const
{
    if (!At(resID).HasSlotAnIngr(slotID))
        return 0;
    const BonusSlot& slot = At(resID).m_BonusSlots[slotID];
    return Inventory::Instance->GetProductionBonusPerIngredient(slot.m_ContentID, slot.m_Amount,
                                                                GetRestaurantLevel(resID));
}

// Boosts, events, drops and perks

void CityBuilder::ApplyNewDawn()
{
    for (Restaurant* restaurant : Owned()) {
        // Awake restaurants are passed over, so they gain nothing from a new dawn, though the
        // celebration below takes place even if nobody slept.
        if (!restaurant->m_IsAwake)
            restaurant->NewDawn(false, false);
    }
    CrowdManager::Instance->TryMakeCelebrationEverywhere();
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::SleepRest);
}

void CityBuilder::ApplyCarnaval()
{
    for (Restaurant* restaurant : Owned())
        restaurant->AddHappiness(UIStoreManager::Instance->m_CarnavalHappiness);
}

void CityBuilder::AddHappinessToRestaurant(int happiness, int restIdx)
{
    if (!At(restIdx).m_ForSale)
        At(restIdx).AddHappiness(happiness);
}

void CityBuilder::ApplyGourmetFunctionality(int extraHappiness)
{
    // Each restaurant gets the sum of both parts: an extra of 20 with a perk bonus of 5 adds 25.
    for (Restaurant* restaurant : Owned())
        restaurant->AddHappiness(extraHappiness + PerkManager::Instance->m_GourmetBonus);
    ManagerFX::Instance->Celebrate(SpecialFX::GOURMET);
}

void CityBuilder::RefreshRestaurantsHappiness()
{
    // Passes the present value back through its setter, so that the setter's own work is done
    // again without a new value being chosen here.
    for (Restaurant* restaurant : Owned())
        restaurant->M_CurHappiness(restaurant->m_CurHappiness);
}

bool CityBuilder::CheckAccidentRequirements() const
{
    // The same threshold as in UpdateAccidenteProbsFor, so a true answer means that at least one
    // restaurant qualifies for the draw.
    return std::ranges::any_of(Owned(), [](const Restaurant* restaurant) { return restaurant->m_RestaurantLevel > 1; });
}

void CityBuilder::UpdateAccidenteProbsFor(int idx)
{
    // The weight is a snapshot, so this must be called again when a level crosses from 1 to 2 or
    // back. Level 1 gives 0 and level 2 or more gives 1, so all that qualify are equally likely.
    m_AccidenteProbs[idx] = GetRestaurantLevel(idx) > 1 ? 1 : 0;
}

int CityBuilder::GetRandomRestaurantID() const
{
    return Random::Int(0, m_RestaurantCount);
}

// Ask CheckAccidentRequirements first: when no restaurant is above level 1, current weights are
// all 0 and there is nothing to draw from.
int CityBuilder::GetRandomRestaurantIDForAccidentEvent() const
{
    return Choose(m_AccidenteProbs);
}

// Storage

void CityBuilder::RemovePartialStorage(float percentage)
{
    for (Restaurant* restaurant : Owned())
        restaurant->RemovePartialStorage(percentage);
}

void CityBuilder::ClearStorage()
{
    for (Restaurant* restaurant : Owned())
        restaurant->ClearStorage();
}

void CityBuilder::DrainRestaurant(int idx)
{
    // Tested against the owned restaurants and not the whole array, so one that exists but is not
    // bought gets the warning.
    if (InRange(Owned(), idx))
        At(idx).DrainStorage();
    else
        Log::Warn("Restaurant {} is invalid or has not been bought", idx);
}

void CityBuilder::AddProfitsToRestaurant(int resID, double profits)
{
    At(resID).AddProfitsToStorage(profits);
    // The store has changed outside a tick, so its display is refreshed straight away.
    At(resID).m_Controller->UpdateInfo(false);
}

// Sleeping restaurants receive their share too. With productions of 3 and 2 and a mult of 10, the
// stores get 30 and 20 and the call returns 50.
double CityBuilder::AddProfitsToAllRestaurants(float mult)
{
    double total = 0;
    for (const Restaurant* restaurant : Owned()) {
        const double profits = restaurant->GetProductionWithoutSalsaBonus2() * mult;
        AddProfitsToRestaurant(restaurant->m_ID, profits);
        total += profits;
    }
    return total;
}

} // namespace zanto
