/*
 * Takes a running game to the planets and back in answer to the Btn_ShowSpace signal. Opening
 * locks the input, hides the game's bars and hands PlanetController a callback; closing only
 * starts its fade, and the callback restores everything when that ends. On the way back the next
 * ritual's seeds are worked out again from the restaurant and carne counts.
 */
#include "progression/planets/space_manager.h"

#include "core/shared/signal_manager.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/planets/planet_controller.h"
#include "progression/ritual/reset_anim_manager.h"
#include "progression/ritual/reset_ritual_popup.h"
#include "progression/ritual/ui_reset_manager.h"

namespace zanto {

void SpaceManager::OnEnable()
{
    SignalManager::OnSignalEmission_Bool.Add(this,
                                             [this](eSignalTag tag, bool show) { Handle_OnSignalEmission(tag, show); });
}

void SpaceManager::OnDisable()
{
    SignalManager::OnSignalEmission_Bool.Remove(this);
}

void SpaceManager::Handle_OnSignalEmission(eSignalTag tag, bool show)
{
    if (tag != eSignalTag::Btn_ShowSpace)
        return;
    if (show)
        ShowSpace();
    else
        CloseSpace();
}

void SpaceManager::ShowSpace()
{
    // Opening twice would also store the lock set by the first call as the earlier state, and the
    // input would then stay locked after the visit.
    if (PlanetController::Instance->m_PerksEnabled || ResetAnimManager::Instance->m_OnResetZone)
        return;
    m_IsVisible = true;
    // The taco reads the raw finger, so covering it is not enough.
    m_InputWasLocked = std::exchange(GameData::Instance->m_InputLocked, true);
    ShowGameBars(false);
    PlanetController::Instance->ShowPerks([this] { Handle_OnSpaceClosed(); });
}

// m_IsVisible drops at once, while the input and the bars wait for Handle_OnSpaceClosed at the end
// of the fade.
void SpaceManager::CloseSpace()
{
    PlanetController::Instance->TryClosePerks();
    m_IsVisible = false;
}

void SpaceManager::Handle_OnSpaceClosed()
{
    // Put back rather than cleared, in case something else had locked the input before the visit.
    GameData::Instance->m_InputLocked = m_InputWasLocked;
    ShowGameBars(true);
    PerkManager::Instance->ValidatePerksAchievements();
    // Comes before the reset screen is shown, so that it opens after the yield has been
    // recalculated.
    UpdateProgress();

    // The visit was begun from one of these two, and what was bought shows on both.
    UIResetManager::Instance->ShowHideReset(true);
    if (UIInventoryManager::Instance->m_DataType == InventoryItemType::Perk)
        UIInventoryManager::Instance->SetUpPermissionLevel(PermissionLevel::Perks_Taco);
}

void SpaceManager::ShowGameBars(bool show)
{
    ResetAnimManager::Instance->m_PurpleAreaCanvas->SetEnabled(show);
    ResetAnimManager::Instance->m_ContextualCanvas->SetEnabled(show);
}

void SpaceManager::DisplayRitual()
{
    m_ResetRitualPopup->DisplayResetRitualPopup(false);
}

void SpaceManager::UpdateProgress()
{
    const int restaurants = CityBuilder::Instance->GetSeedsCount();
    const int carnes = CarneManager::Instance->GetSeedsCount();
    Log::Info("UpdateProgress -> restaurantLvls: {}, carneLvls: {}", restaurants, carnes);
    GameData::Instance->CalculateCosmicSeeds(restaurants, carnes);
}

} // namespace zanto
