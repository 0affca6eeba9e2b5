/*
 * Leads the player through buying a slot in the newest restaurant's kitchen, opening the relics,
 * choosing one, using it and going back to the city. IncidentCheck moves the stage on when the
 * expected incident arrives, and LoadTutoPart sets up the locks, hands and popups for the stage
 * reached. Coming back from offline midway returns to the kitchen step, while a slot already in
 * use or one the player cannot afford ends the lesson early. Paths that may have locked buttons go
 * through RestClosed, which releases them.
 */
#include "tutorials/steps/tuto_relics.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/overlay_id.h"

namespace zanto {
namespace {

using enum TUTORelics::LocalStage;

constexpr int Popup = 8;
// Compared with a zero-based restaurant index, so 9 is the tenth.
constexpr int TenthRestaurant = 9;

int NewestRestaurant()
{
    // Gives -1 when there are no restaurants, for example after a reset, so callers check for a
    // negative index before they use At.
    return CityBuilder::Instance->m_RestaurantCount - 1;
}

} // namespace

TUTORelics::TUTORelics() : KitchenLesson({&SaveDataManager::SaveTutoRelics, &SaveDataManager::GetTutoRelics}) { }

void TUTORelics::LoadTutoPart(bool cameFromOffline)
{
    const LocalStage stage = GetCurStageTutoPart();
    Log::Info("cur relic tuto stage: {}", EnumName(stage));
    // Must come first: on true the stage has already been moved, and going on would apply locks
    // for the old one.
    if (SkipIfSlotIsBusy())
        return;
    // WaitForRelicsOpen is left out because PointAtRelicsButton enables this very button in that
    // stage.
    if (stage <= WaitSlotBuy || stage == WaitForRelicSelect || stage == WaitForRelicActivate) {
        Director().m_MenuButtons->EnableRelicsButton(false);
        if (stage >= WaitSlotBuy)
            Director().m_ButtonOptions->interactable = false;
    }
    // WaitSlotBuy is exempt because ReturnToKitchen moves there itself; it goes on to the switch
    // and reopens the kitchen.
    if (cameFromOffline && IsUnderWay() && stage != WaitSlotBuy)
        return ReturnToKitchen();

    switch (stage) {
    case WaitRestBuy:
    case Finished: return;
    case DisplayPopup:
        // The main lesson decides which currencies show, and medals matter from now on.
        Director().m_TUTOMainMecs->LoadTutoPart(cameFromOffline);
        return Director().DisplayGuidePopup(Popup, this, GiftType::relic, false, true);
    case WaitSlotBuy:
        if (!CanBeFinished())
            return GiveUp();
        // A step back or a return from offline uses the default Pace instead of the 0.2 values
        // given on the ordinary way in.
        return OpenKitchen(NewestRestaurant(), m_StepBack || cameFromOffline ? Pace{} : Pace{0.2f, 0.2f});
    case WaitForRelicsOpen: return PointAtRelicsButton();
    case WaitForRelicSelect: return PointAtRelic();
    case WaitForRelicActivate: return PointAtUseButton();
    case WaitForRestClose: BlockBelt(RestaurantTab, false); return PointAtCity();
    case RestClosed:
        UnlockEverything();
        // Undoes the block that PointAtRelicsButton put on the ingredients button.
        BlockBelt(IngredientsButton, false);
        Director().m_MenuButtons->EnableRelicsButton(true);
        Director().m_MenuButtons->EnableRelicsAlert(false);
        return MoveToStagePart(Finished);
    }
}

bool TUTORelics::SkipIfSlotIsBusy()
{
    const LocalStage stage = GetCurStageTutoPart();
    // The negative index is tested first, so At is not reached without a restaurant. Stages after
    // the relic's activation are left alone, since by then the slot is meant to be busy.
    if (NewestRestaurant() < 0 || stage > WaitForRelicActivate || stage == Finished
        || !CityBuilder::Instance->At(NewestRestaurant()).IsSlotBusy(0))
        return false;
    Log::Info("Already has a busy slot, moving tuto to the end");
    // From WaitSlotBuy on, buttons may be locked, so the lesson ends through RestClosed, which
    // unlocks them. Earlier stages can go straight to Finished.
    MoveToStagePart(stage >= WaitSlotBuy ? RestClosed : Finished);
    return true;
}

// False when the gift waited until after a reset, or until the player could not pay for the newest kitchen's slot.
bool TUTORelics::CanBeFinished()
{
    if (NewestRestaurant() < 0)
        return false;
    const Restaurant& restaurant = CityBuilder::Instance->At(NewestRestaurant());
    // A slot that is already available needs no coins; otherwise having exactly its cost is
    // enough.
    return restaurant.IsAvailableSlot() || GameData::Instance->m_PremiumCoinAmout >= restaurant.GetSlotCost(0);
}

// The player still receives the relic, but without the guided steps.
void TUTORelics::GiveUp()
{
    UIInventoryManager::Instance->PurchaseRelicForced(RelicType::OpenMult);
    MoveToStagePart(RestClosed);
}

void TUTORelics::OnKitchenOpened()
{
    // A slot bought before a restart cannot be bought again.
    if (CityBuilder::Instance->At(NewestRestaurant()).IsAvailableSlot())
        MoveToStagePart(WaitForRelicsOpen);
}

void TUTORelics::PointAtRelicsButton()
{
    UIInventoryManager::Instance->PurchaseRelicForced(RelicType::OpenMult);
    UIRestaurantEditManager::Instance->LockEditButtons(true, true, true, true);
    Director().m_MenuButtons->EnableRelicsButton(true);
    Director().m_MenuButtons->EnableRelicsAlert(true);
    BlockBelt(IngredientsButton, true);
    BlockBelt(RelicsButton, false);
    // Earlier hands are cleared before the new one is shown; the other way round, the new hand
    // could be hidden as well.
    HideHands();
    Director().m_RelicsOpen_ManoTap->Display(true);
}

void TUTORelics::PointAtRelic()
{
    Director().m_MenuButtons->EnableRelicsAlert(false);
    PointAtFirstItem(NewestRestaurant(), PermissionLevel::Relics_Slot);
    UIInventoryManager::Instance->DisableNavInvBtns(true);
    UIInventoryManager::Instance->TutoBtnDisable(true);
}

void TUTORelics::ReturnToKitchen()
{
    // Set before the move, because loading WaitSlotBuy reads it to choose the pace.
    m_StepBack = true;
    // At WaitForRestClose the relic has been used, so only the clean-up is left. Earlier stages
    // start again from the kitchen.
    MoveToStagePart(GetCurStageTutoPart() == WaitForRestClose ? RestClosed : WaitSlotBuy);
}

void TUTORelics::IncidentCheck(Incident incident, int aux)
{
    // The match is stored before the move, since the stage is different afterwards. Callers can
    // then tell whether this incident was the one awaited, as the gift log does.
    const auto advance = [this](LocalStage from, LocalStage to) {
        const bool fits = GetCurStageTutoPart() == from;
        if (fits)
            MoveToStagePart(to);
        return fits;
    };
    if (incident == Incident::BuyRestaurant && aux == TenthRestaurant) {
        advance(WaitRestBuy, DisplayPopup);
    } else if (incident == Incident::PopupFinished) {
        if (advance(DisplayPopup, WaitSlotBuy))
            LogGiftEvent("GIFT_RELICS");
    } else if (incident == Incident::SlotClick) {
        Log::Info("slot clicked, aux int: {}, cur tuto: {}", aux, EnumName(GetCurStageTutoPart()));
        advance(WaitSlotBuy, WaitForRelicsOpen);
    } else if (incident == Incident::InventoryStateRefresh && GetCurStageTutoPart() == WaitForRelicsOpen) {
        LoadTutoPart(false); // the kitchen has just redone the buttons that this part locks
    } else if (incident == Incident::OverlayOpened && aux == Index(OverlayID::Inventory)) {
        // Other overlays send the same incident, so only the inventory counts as opening the
        // relics.
        advance(WaitForRelicsOpen, WaitForRelicSelect);
    } else if (incident == Incident::SelectInventoryItem && aux == 0) {
        // Only item 0 is accepted, the first one, which PointAtRelic points at.
        advance(WaitForRelicSelect, WaitForRelicActivate);
    } else if (incident == Incident::UseRelic) {
        advance(WaitForRelicActivate, WaitForRestClose);
    } else if (incident == Incident::SceneChange && aux == 0) {
        advance(WaitForRestClose, RestClosed);
    }
}

void TUTORelics::MoveToStagePart(LocalStage stage)
{
    Log::Info("moved to stage: {}", EnumName(stage));
    // The stage is kept as the base's part number, and GetCurStageTutoPart casts it back, so the
    // enum's values have to stay stable for existing saves.
    MoveToPart(Index(stage));
}

TUTORelics::LocalStage TUTORelics::GetCurStageTutoPart() const
{
    return static_cast<LocalStage>(GetCurTutoPart());
}

bool TUTORelics::HasBegun() const
{
    return GetCurStageTutoPart() > WaitRestBuy;
}

bool TUTORelics::RelicsDiscovered() const
{
    return GetCurStageTutoPart() > WaitForRelicsOpen;
}

bool TUTORelics::NeedTheMenuAlert() const
{
    return GetCurStageTutoPart() == WaitSlotBuy;
}

bool TUTORelics::ItsAPopupPart() const
{
    return GetCurStageTutoPart() == DisplayPopup;
}

bool TUTORelics::IsUnderWay() const
{
    const LocalStage stage = GetCurStageTutoPart();
    // Finished is excluded by name, so the range test does not depend on where its value lies in
    // the enum.
    return stage >= WaitSlotBuy && stage <= WaitForRestClose && stage != Finished;
}

} // namespace zanto
