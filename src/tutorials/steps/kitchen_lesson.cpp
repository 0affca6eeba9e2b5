/*
 * Leads the player into a restaurant's kitchen and points at one control after another.
 * OpenKitchen blocks the screen and starts EnterKitchen, which goes by way of the city, opens the
 * kitchen, sets the locks and calls OnKitchenOpened last. The PointAt methods then move the hand
 * and narrow the navigation to fit. UnlockEverything ends the lesson at any stage, even halfway
 * through the entry.
 */
#include "tutorials/steps/kitchen_lesson.h"

#include "economy/city/ui_map_manager.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

bool KitchenLesson::GetDeactivateObstructionPermission() const
{
    // False from OpenKitchen until the kitchen is open or the lesson is unlocked, so the
    // obstruction is kept during the whole entry.
    return !m_ObstructionNeeded;
}

void KitchenLesson::OpenKitchen(int restaurant, Pace pace)
{
    HideHands();
    Director().m_MenuButtons->Dismiss();
    // Keeps OnFrame from taking the city, which the entry passes through, for an escape.
    m_InKitchen = false;
    m_ObstructionNeeded = true;
    UIOverlayManager::Instance->SetUIObstruction(true);
    // An entry still under way would otherwise go on beside the new one, with both sending
    // requests to the overlays.
    m_Entering.Stop();
    m_Entering = Start(EnterKitchen(restaurant, pace));
}

// The overlays drop a request made during a slide, so each one here waits its turn.
Routine KitchenLesson::EnterKitchen(int restaurant, Pace pace)
{
    UIOverlayManager& overlays = *UIOverlayManager::Instance;
    UIRestaurantEditManager& kitchen = *UIRestaurantEditManager::Instance;

    co_await Seconds(pace.beforeCity);
    UIMapManager::Instance->m_CityCenterOnChild->LockAndGoTo(restaurant);
    // Asks for the city again until no overlay is left after the pause, since one may have opened
    // in the meantime.
    do {
        while (overlays.m_transitioning || Director().IsInIntroSequece())
            co_await NextFrame();
        UIDisplayController::Instance->DisplayCity(false);
        co_await Seconds(pace.beforeKitchen);
    } while (!overlays.M_isNoneState());

    // Repeats the clicks each frame until the overlay state confirms the kitchen, as a single
    // click could be lost.
    while (overlays.m_CurState != OverlayID::RestaurantEdit) {
        co_await NextFrame();
        kitchen.RestaurantClick(restaurant);
        kitchen.ShowRestInfo(RestInfo::SalsaEdit);
        overlays.ButtonClicked(OverlayID::RestaurantEdit);
    }
    BlockBelt(RestaurantTab, true);
    BlockBelt(SalsaTab, false);
    kitchen.LockEditButtons(true, false, true, true);
    UIDisplayController::Instance->UpdateLockState(LockNavBtns::AllLock);
    Director().m_FreeSlotBtn_ManoTap->Display(true);
    while (overlays.m_transitioning)
        co_await NextFrame();

    overlays.SetUIObstruction(false);
    m_ObstructionNeeded = false;
    // Set only now that the slide is over, so OnFrame starts watching with the kitchen really
    // open.
    m_InKitchen = true;
    OnKitchenOpened();
}

// With the navigation locked, a player who got out by way of another screen would have nothing left to tap.
void KitchenLesson::OnFrame(float)
{
    const UIOverlayManager& overlays = *UIOverlayManager::Instance;
    if (m_InKitchen && overlays.M_isNoneState() && !overlays.m_transitioning
        && !PopUpManager::Instance->IsPopupActive()) {
        // Cleared first, so that one escape causes one return and not another on every frame.
        m_InKitchen = false;
        ReturnToKitchen();
    }
}

void KitchenLesson::PointAtFirstItem(int restaurant, PermissionLevel list)
{
    HideHands();
    Director().m_SelectIngr_ManoTap->Display(true);
    // Restaurant and permitted list are set before the inventory is asked to open.
    UIInventoryManager::Instance->SetupUsageData(0, restaurant);
    UIInventoryManager::Instance->SetUpPermissionLevel(list);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Inventory);
    UIContextualBeltsManager::Instance->SelectBtn(
        SelectionCtrls::Kitchen, list == PermissionLevel::Relics_Slot ? RelicsButton : IngredientsButton);
    // The restaurant tab is still blocked from the entry, so now both tabs are.
    BlockBelt(SalsaTab, true);
    UIRestaurantEditManager::Instance->LockEditButtons(false, false, false, false);
    UIDisplayController::Instance->UpdateLockState(LockNavBtns::AllLock);
}

void KitchenLesson::PointAtUseButton()
{
    HideHands();
    Director().m_InventoryUseIngrBtn_ManoTap->Display(true);
    UIDisplayController::Instance->UpdateLockState(LockNavBtns::AllLock);
}

void KitchenLesson::PointAtCity()
{
    HideHands();
    Director().m_CityBtn_ManoTap->Display(true);
    UIDisplayController::Instance->UpdateLockState(LockNavBtns::CityOnly);
}

void KitchenLesson::UnlockEverything()
{
    // Comes first, because an entry left running would set its locks again after they are lifted
    // here.
    m_Entering.Stop();
    // Lifts the obstruction only if this lesson still holds it, so one raised by something else is
    // left alone.
    if (std::exchange(m_ObstructionNeeded, false))
        UIOverlayManager::Instance->SetUIObstruction(false);
    m_InKitchen = false;
    HideHands();
    UIDisplayController::Instance->UpdateLockState(LockNavBtns::AllUnlock);
    UIRestaurantEditManager::Instance->LockEditButtons(false, false, false, false);
    Director().m_ButtonOptions->interactable = true;
    BlockBelt(RestaurantTab, false);
    BlockBelt(SalsaTab, false);
}

void KitchenLesson::HideHands()
{
    // Every PointAt method starts by hiding all of these, so that no earlier hand goes on pointing
    // beside the new one.
    const TutorialManager& director = Director();
    for (ManoTap* hand : {director.m_FreeSlotBtn_ManoTap, director.m_RelicsOpen_ManoTap, director.m_SelectIngr_ManoTap,
                          director.m_InventoryUseIngrBtn_ManoTap, director.m_CityBtn_ManoTap})
        hand->Display(false);
}

void KitchenLesson::BlockBelt(BeltButton button, bool block)
{
    UIContextualBeltsManager::Instance->BlockButton(SelectionCtrls::Kitchen, button, block);
}

} // namespace zanto
