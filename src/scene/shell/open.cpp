// What the buttons of the bars and belts do.
#include "core/shared/signal_manager.h"
#include "core/state/game_data.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/quests/quest_manager.h"
#include "scene/shell/shell_parts.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/language_change_popup.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/ui_stats_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene::Open {
namespace {

// Whether the overlay can be asked for right now; if so the panel of further buttons gets out of its way.
bool Begin(OverlayID overlay)
{
    if (UIOverlayManager::Instance->m_transitioning || GameData::Instance->ValidatingPinataClick
        || !IsReachable(overlay))
        return false;
    UIMoreButtons::Instance()->Dismiss();
    return true;
}

void Request(OverlayID overlay)
{
    if (UIOverlayManager::Instance->m_CurState != overlay)
        UIOverlayManager::Instance->ButtonClicked(overlay);
}

void StatsTab(void (UIStatsOverlayManager::*chooseTab)())
{
    if (!Begin(OverlayID::Stats))
        return;
    UIContextualBeltsManager::Instance->HideBelt();
    Request(OverlayID::Stats);
    (UIStatsOverlayManager::Instance->*chooseTab)();
}

// Opened from a kitchen, the inventory fills that restaurant's free slot.
bool IsInKitchen()
{
    const OverlayID open = UIOverlayManager::Instance->m_CurState;
    return open == OverlayID::RestaurantEdit
        || (open == OverlayID::Inventory && UIInventoryManager::Instance->CameFromRestEditOverlay());
}

void Inventory(PermissionLevel list, SelectionCtrls group, int button)
{
    if (!Begin(OverlayID::Inventory))
        return;
    UIInventoryManager::Instance->SetUpPermissionLevel(list);
    Request(OverlayID::Inventory);

    UIContextualBeltsManager& belts = *UIContextualBeltsManager::Instance;
    for (const SelectionCtrls each : {SelectionCtrls::Choza, SelectionCtrls::Kitchen})
        belts.SelectBtn(each, each == group ? button : -1);
    if (belts.m_BeltToShow != eContextualBelts::KitchenScreen && belts.m_BeltToShow != eContextualBelts::ChozaScreen)
        belts.HideBelt();
}

} // namespace

// The statistics and the inventory only turn to another page when they are open already.
bool IsReachable(OverlayID overlay)
{
    const UIOverlayManager& overlays = *UIOverlayManager::Instance;
    if (overlay == OverlayID::Store && TutorialManager::Instance->IsLessonRunning())
        return false;
    if (overlays.m_CurState == overlay)
        return overlay == OverlayID::Stats || overlay == OverlayID::Inventory || overlay == OverlayID::Store;
    return overlays.Accepts(overlay);
}

void Plain(OverlayID overlay)
{
    if (Begin(overlay))
        Request(overlay);
}

void Carnes()
{
    if (!Begin(OverlayID::Carne))
        return;
    Request(OverlayID::Carne);
    UICarneManager::Instance->UpdateCarneIcons();
}

void Store()
{
    if (!Begin(OverlayID::Store))
        return;
    UIStoreManager::Instance->DisplayStore();
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Store);
}

void Options()
{
    Plain(OverlayID::Options);
    PopUpManager::Instance->m_LangChangePP->OptionButtonClick();
}

void Statistics()
{
    StatsTab(&UIStatsOverlayManager::StatsButtonClick);
}

void Achievements()
{
    StatsTab(&UIStatsOverlayManager::AchievementButtonClick);
}

void Ingredients()
{
    Inventory(IsInKitchen() ? PermissionLevel::Ingredients_Slot : PermissionLevel::Ingredients_Taco,
              SelectionCtrls::Kitchen, 2);
}

void Relics()
{
    Inventory(IsInKitchen() ? PermissionLevel::Relics_Slot : PermissionLevel::Relics_Taco, SelectionCtrls::Kitchen, 3);
}

// From the kitchen, the same lists fill the restaurant's first free slot.
void SlotIngredients()
{
    Inventory(PermissionLevel::Ingredients_Slot, SelectionCtrls::Kitchen, 2);
}

void SlotRelics()
{
    Inventory(PermissionLevel::Relics_Slot, SelectionCtrls::Kitchen, 3);
}

void Perks()
{
    Inventory(PermissionLevel::Perks_Taco, SelectionCtrls::Choza, 3);
}

// The ritual is asked for as the statue asks for it, which lights its fire.
void Ritual()
{
    if (!Begin(OverlayID::Reset))
        return;
    if (UIOverlayManager::Instance->m_CurState != OverlayID::Reset)
        SignalManager::EmmiSignal_Bool(eSignalTag::Btn_ShowRitual, true);
    UIContextualBeltsManager::Instance->ShowBelt(eContextualBelts::ChozaScreen);
    UIContextualBeltsManager::Instance->SelectBtn(SelectionCtrls::Choza, 2);
}

void Prestige()
{
    if (Begin(OverlayID::Prestige))
        UIStoreManager::Instance->DisplayPrestige();
}

// From the inventory, a tab also leads back to the restaurant.
void KitchenTab(int tab)
{
    if (UIOverlayManager::Instance->m_CurState == OverlayID::Inventory)
        Plain(OverlayID::RestaurantEdit);
    UIRestaurantEditManager::Instance->ShowRestInfo(tab);
}

void Hut()
{
    UIMoreButtons::Instance()->Dismiss();
    UIDisplayController::Instance->DisplayChoza(false);
    QuestManager::Instance->QuestButtonClick();
}

} // namespace zanto::scene::Open
