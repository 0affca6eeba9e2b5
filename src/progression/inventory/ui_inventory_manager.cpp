/*
 * Runs the inventory screen. SetUpPermissionLevel picks the list and whether a slot is to be
 * filled, clears the selection and draws the first page; when a slot is to be filled, the
 * restaurant and slot must be stored before it. Clicks then change the shared selection, page or
 * amount and call the refresh methods, which redraw from those fields, Inventory and the
 * catalogue. Using an item checks the selection and the slot, takes the item out of Inventory,
 * hands it to CityBuilder and goes back to the restaurant overlay.
 */
#include "progression/inventory/ui_inventory_manager.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/inventory_button.h"
#include "progression/inventory/inventory_data.h"
#include "progression/perks/perk_manager.h"
#include "services/analytics/analytics_service.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

#include <algorithm>

namespace zanto {
namespace {

using List = InventoryItemType;

// Splits a permission level into the list to show and whether the chosen item goes into a slot.
// Level 3, for example, is the relic list opened for a slot.
struct Mode {
    List list;
    bool forSlot;
};
// By PermissionLevel.
constexpr std::array<Mode, 5> Modes{{{List::Ingredient, false},
                                     {List::Relic, false},
                                     {List::Ingredient, true},
                                     {List::Relic, true},
                                     {List::Perk, false}}};

// The last relic is a secret until it has been offered.
constexpr int LastRelicRevealed = 2;

} // namespace

// Call this before SetUpPermissionLevel, which reads m_BtnToRelicPermission when it draws the
// switch buttons. SetUpExternalInfo alone leaves that permission as it was.
void UIInventoryManager::SetupUsageData(int slotID, int restID)
{
    SetUpExternalInfo(restID, slotID);
    m_BtnToRelicPermission = !CityBuilder::Instance->At(restID).IsThereARelicHere();
}

void UIInventoryManager::SetUpExternalInfo(int restaurantIdx, int slotIdx)
{
    m_RestaurantSelected = restaurantIdx;
    m_SlotSelected = slotIdx;
}

void UIInventoryManager::SetUpPermissionLevel(PermissionLevel permissionLv)
{
    SetUpPermissionLevel(Index(permissionLv));
}

// A level outside Modes keeps the current list and mode but still clears the selection and
// redraws.
void UIInventoryManager::SetUpPermissionLevel(int permissionLv)
{
    if (InRange(Modes, permissionLv)) {
        m_DataType = Modes[permissionLv].list;
        m_CameFromRestEditOverlay = Modes[permissionLv].forSlot;
    }
    // An id has a meaning only within its list, so the selection must go before the refreshes:
    // ingredient 2 would otherwise be read as relic 2.
    m_SelectedItemIdx = m_BtnSelectedIdx = NoSelection;
    RefreshLayout();
    SetOverlaySwitchButtons();
    LoadFirstPage();
}

// Each button is left untouched until the tutorials have unlocked its list. The relic button also
// stays off while the restaurant being edited already has a relic.
void UIInventoryManager::EnableInventoryBtns(bool enable)
{
    const TutorialManager& lessons = *TutorialManager::Instance;
    const Restaurant& restaurant = CityBuilder::Instance->At(UIRestaurantEditManager::Instance->m_RestaurantSelected);
    if (lessons.RelicsDiscovered())
        UIMoreButtons::Instance()->EnableRelicsButton(enable && !restaurant.HAS_RESTAURANT_RELIC());
    if (lessons.CanPurchaseIngredients())
        UIMoreButtons::Instance()->EnableIngredientsButton(enable);
}

void UIInventoryManager::OpeningOverlay()
{
    ShowCanvas(m_OverlayCanvas, m_GraphRay, true);
    m_OverlayDisplayed = true;
}

// Clicks are cut off at once, while the canvas stays visible until the overlay's delay has passed.
void UIInventoryManager::ClosingOverlay()
{
    m_GraphRay->SetEnabled(false);
    m_OverlayDisplayed = false;
    Start(TryHideOverlay());
}

// The flag is checked again after the wait because the screen may have been reopened meanwhile;
// without the check, the old routine would hide it.
Routine UIInventoryManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    if (!m_OverlayDisplayed)
        m_OverlayCanvas->SetEnabled(false);
}

void UIInventoryManager::LoadFirstPage()
{
    const int cells = static_cast<int>(m_ItemButtons.size());
    // The page size is a divisor below, so the scene must supply at least one cell and a debug
    // size must be above zero.
    m_MaxButtonsPerPage = m_UseDebug ? std::min(cells, m_DebugMaxPerPage) : cells;
    m_MaxButtonsToDisplay = CountItems();
    // This is the index of the last page, not the number of pages. With 8 cells, 16 items give 15
    // / 8 = 1, so pages 0 and 1, and 17 items give 16 / 8 = 2.
    m_MaxPossiblePages = (m_MaxButtonsToDisplay - 1) / m_MaxButtonsPerPage;
    m_PageNum = 0;
    RefreshVisualButtons();
    SetPageButtons(false, TutorialManager::Instance->CanPurchaseIngredients() && m_MaxPossiblePages > 0);
}

// Taking one off the relic count drops the final list position, so the secret relic must be the
// last one in list order.
int UIInventoryManager::CountItems() const
{
    if (m_DataType == List::Ingredient)
        return Inventory::IngredientCount;
    if (m_DataType == List::Relic)
        return Inventory::RelicCount
            - (GameData::Instance->GreenLightToDisplayLastRelic() == LastRelicRevealed ? 0 : 1);
    return static_cast<int>(InventoryData::Instance->m_Perks.size());
}

void UIInventoryManager::NextPageClick()
{
    TurnPage(1);
}

void UIInventoryManager::PreviousButtonClick()
{
    TurnPage(-1);
}

// The clamp makes a step past either end redraw the current page instead of leaving the range.
void UIInventoryManager::TurnPage(int step)
{
    m_PageNum = std::clamp(m_PageNum + step, 0, m_MaxPossiblePages);
    RefreshVisualButtons();
    SetPageButtons(m_PageNum > 0, m_PageNum < m_MaxPossiblePages);
}

// The arrow sprites come in pairs: 0 and 1 are next when usable and not, 2 and 3 the same for
// previous.
void UIInventoryManager::SetPageButtons(bool previous, bool next)
{
    const auto& arrows = SpriteResources::Instance->m_Arrows;
    m_NextPage.button->interactable = next;
    m_NextPage.icon->sprite = arrows[next ? 0 : 1];
    m_PreviousPage.button->interactable = previous;
    m_PreviousPage.icon->sprite = arrows[previous ? 2 : 3];
}

void UIInventoryManager::RefreshVisualButtons()
{
    m_PageLabel->SetText(fmt::format("{}/{}", m_PageNum + 1, m_MaxPossiblePages + 1));
    for (int cell = 0; cell < std::ssize(m_ItemButtons); ++cell) {
        // With 8 per page, cell 3 of page 1 shows list position 11. Cells beyond a shortened debug
        // page or past the end of the list are hidden.
        const int position = m_MaxButtonsPerPage * m_PageNum + cell;
        if (cell < m_MaxButtonsPerPage && position < m_MaxButtonsToDisplay)
            m_ItemButtons[cell]->SetupVisualInfo(m_DataType, position, cell);
        else
            m_ItemButtons[cell]->Hide();
    }
    // Must follow the loop, since the highlight compares the item ids that the cells have just
    // been given.
    RefreshSelectedStatus();
}

// Matches by item and not by cell, so the highlight goes away on another page and returns with the
// item's own page.
void UIInventoryManager::RefreshSelectedStatus()
{
    for (InventoryButton* cell : m_ItemButtons)
        cell->HighlightButton(cell->GetCurItemIdx() == m_SelectedItemIdx);
}

void UIInventoryManager::SetOverlaySwitchButtons()
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    const auto show = [&](const IconButton& to, bool usable, int face, Sprite icon) {
        // Switching lists is offered only when the screen was opened to fill a slot.
        to.button->GetNode().SetActive(m_CameFromRestEditOverlay);
        to.button->interactable = usable;
        to.face->sprite = sprites.m_ButtonColors[face];
        to.icon->sprite = icon;
    };

    // A lesson waits for one item of one list, and would not recognise another.
    const TutorialManager& lessons = *TutorialManager::Instance;
    const bool toIngredients = m_DataType == List::Relic && !lessons.IsLessonRunning();
    const bool toRelics = m_DataType == List::Ingredient && m_BtnToRelicPermission && !lessons.IsLessonRunning();
    show(m_ToIngredients, toIngredients, toIngredients ? 6 : 4, sprites.m_SalsaIcons[toIngredients ? 0 : 1]);
    // Until relics are discovered, the button shows a third icon and stays unusable, whatever
    // toRelics says.
    if (lessons.RelicsDiscovered())
        show(m_ToRelics, toRelics, toRelics ? 2 : 4, sprites.m_RelicIcons[toRelics ? 0 : 1]);
    else
        show(m_ToRelics, false, 5, sprites.m_RelicIcons[2]);
}

// Starts at cell 1, so the first cell keeps its state and can still be clicked while the others
// are disabled.
void UIInventoryManager::TutoBtnDisable(bool disable)
{
    for (std::size_t cell = 1; cell < m_ItemButtons.size(); ++cell)
        m_ItemButtons[cell]->DisableBtn(disable);
}

void UIInventoryManager::DisableNavInvBtns(bool disable)
{
    SetPageButtons(m_PageNum > 0, !disable);
}

void UIInventoryManager::ItemClick(int cell)
{
    const int item = m_ItemButtons[cell]->GetCurItemIdx();
    // Clicking the selected item again changes nothing, which keeps the amount already chosen.
    if (item == m_SelectedItemIdx)
        return;
    m_SelectedItemIdx = item;
    m_BtnSelectedIdx = cell;
    RefreshSelectedStatus();
    // The amount must be reset before RefreshLayout, which prints it and uses it to decide whether
    // the action button appears.
    RefreshItemAssigned();
    RefreshLayout();

    const TutorialManager& lessons = *TutorialManager::Instance;
    // The ingredient lesson hears of item 0 alone, while the relic lesson hears of each new
    // selection and is given the cell, not the item.
    if (item == 0)
        lessons.m_TUTOIngredients->IncidentCheck(Incident::SelectInventoryItem, 0);
    lessons.m_TUTORelics->IncidentCheck(Incident::SelectInventoryItem, cell);
}

// Starts the choice at one unit, or at 0 when there is no stock. For relics and perks the amount
// is left as it was.
void UIInventoryManager::RefreshItemAssigned()
{
    if (m_DataType == List::Ingredient)
        m_ItemsAssigned = std::min(Inventory::Instance->GetIngredientAmount(m_SelectedItemIdx), 1);
}

// The smaller of the stock and the slot's limit: with a limit of 3, a stock of 2 allows 2 and a
// stock of 7 allows 3.
int UIInventoryManager::MostAssignable() const
{
    return std::min(Inventory::Instance->GetIngredientAmount(m_SelectedItemIdx), m_MaxItemsPerSlot);
}

void UIInventoryManager::AddItemClick()
{
    if (m_ItemsAssigned < MostAssignable())
        ++m_ItemsAssigned;
    RefreshDataBox();
}

void UIInventoryManager::SubstractItemClick()
{
    // Stops at 1, and an amount of 0 stays 0 when there is no stock.
    if (m_ItemsAssigned > 1)
        --m_ItemsAssigned;
    RefreshDataBox();
}

// A relic that cannot be bought falls through both branches without a message. An ingredient that
// is full does nothing either, while one whose purchase fails opens the popup for more coins.
void UIInventoryManager::PurchaseClick()
{
    if (!HasSelection())
        return;
    if (m_DataType == List::Relic && GrantRelic(m_SelectedItemIdx, false)) {
        AudioManager::Instance->PlaySFXSpecific(SFXID::RelicPurchase0);
        // There may be fewer particle systems than cells, so a cell without one is bought without
        // the effect.
        if (InRange(m_RelicParticles, m_BtnSelectedIdx))
            m_RelicParticles[m_BtnSelectedIdx]->Play();
        RefreshAfterPurchase();
    } else if (m_DataType == List::Ingredient && !Inventory::Instance->IsIngredientFull(m_SelectedItemIdx)) {
        if (Inventory::Instance->TryPurchaseAnIngredient(m_SelectedItemIdx))
            RefreshAfterPurchase();
        else
            PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Chilicoins);
    }
}

// Puts the amount back to one unit, so 3 chosen before the purchase becomes 1, then redraws the
// stock in the panel and the cells.
void UIInventoryManager::RefreshAfterPurchase()
{
    RefreshItemAssigned();
    RefreshLayout();
    RefreshVisualButtons();
}

// Bought and free relics both pass through here, so each granted relic is logged once and a
// refused one is not logged.
bool UIInventoryManager::GrantRelic(int relicID, bool free)
{
    if (!Inventory::Instance->TryPurchaseARelic(relicID, free))
        return false;
    AnalyticsService::Instance()->LogEvent("RELIC_PURCHASED",
                                           {{AnalyticParam::CUSTOM_TYPE, std::to_string(relicID)},
                                            {AnalyticParam::GAME_TIME, TimeManager::Instance->GetPlayedTime()}});
    return true;
}

void UIInventoryManager::GiveFreeRelic(int indx)
{
    if (GrantRelic(indx, true))
        RefreshAfterPurchase();
}

// Unlike GiveFreeRelic, this does not redraw the screen and does not report a refusal.
void UIInventoryManager::PurchaseRelicForced(int relicID)
{
    GrantRelic(relicID, true);
}

void UIInventoryManager::PurchaseRelicForced(RelicType relic)
{
    PurchaseRelicForced(Index(relic));
}

// The item leaves the inventory before the slot takes it, so everything the slot could refuse is checked here.
bool UIInventoryManager::CanUseSelection() const
{
    const CityBuilder& city = *CityBuilder::Instance;
    // The restaurant index is checked before At uses it, and likewise the slot index below before
    // the slot is read.
    if (!HasSelection() || !m_CameFromRestEditOverlay || !InRange(city.Owned(), m_RestaurantSelected))
        return false;
    const Restaurant& restaurant = city.At(m_RestaurantSelected);
    if (!InRange(restaurant.m_BonusSlots, m_SlotSelected) || !restaurant.m_BonusSlots[m_SlotSelected].m_IsUnlocked
        || restaurant.IsSlotBusy(m_SlotSelected))
        return false;
    // A restaurant takes one relic, so a free slot is not enough if another slot already holds a
    // relic.
    if (m_DataType == List::Relic)
        return Inventory::Instance->IsRelicAvailable(m_SelectedItemIdx) && !restaurant.IsThereARelicHere();
    // An amount may be left from before the stock ran out, so the stock is checked as well as the
    // amount.
    return m_DataType == List::Ingredient && m_ItemsAssigned > 0 && MostAssignable() > 0;
}

void UIInventoryManager::UseCLick()
{
    // During a slide the way back to the kitchen would be dropped.
    if (!CanUseSelection() || UIOverlayManager::Instance->m_transitioning)
        return;
    // Up to here nothing has changed. If the inventory refuses the item, the screen stays open
    // with its selection.
    if (!(m_DataType == List::Relic ? PlaceRelic() : PlaceIngredient()))
        return;
    m_ItemsAssigned = 0;

    UIRestaurantEditManager& kitchen = *UIRestaurantEditManager::Instance;
    // Runs after the slot has been filled, so the restaurant overlay opens on the new contents.
    kitchen.MarkSlotNewlyAdded(m_SlotSelected, true);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::RestaurantEdit);
    kitchen.RestaurantClick(m_RestaurantSelected);
    kitchen.ShowRestInfo(RestInfo::SalsaEdit);
}

bool UIInventoryManager::PlaceRelic()
{
    // The last point at which placing can fail. Once the relic is taken, the slot must be filled
    // or the relic is lost.
    if (!Inventory::Instance->TryTakeRelicFromInventory(m_SelectedItemIdx))
        return false;
    CityBuilder& city = *CityBuilder::Instance;
    city.SetupSlotInfo(SlotType::Relic, m_RestaurantSelected, m_SlotSelected, m_SelectedItemIdx, 1);
    city.ApplyItemInSlot(m_RestaurantSelected, m_SlotSelected, false);
    // A restaurant that is not awake gets its ingredient bonuses recalculated here, after the
    // relic is in its slot.
    if (!city.At(m_RestaurantSelected).m_IsAwake)
        city.RecalculateBonusesForIngredients(m_RestaurantSelected);
    TutorialManager::Instance->m_TUTORelics->IncidentCheck(Incident::UseRelic, -1);
    return true;
}

bool UIInventoryManager::PlaceIngredient()
{
    // The same amount is consumed and written to the slot, so the two must not be worked out
    // separately. With 3 assigned, a single-use ingredient still takes 1.
    const int amount = InventoryData::Instance->ItsSingleUse(m_SelectedItemIdx) ? 1 : m_ItemsAssigned;
    if (!Inventory::Instance->TryConsumeIngredients(m_SelectedItemIdx, amount))
        return false;
    CityBuilder& city = *CityBuilder::Instance;
    city.SetupSlotInfo(SlotType::Ingredient, m_RestaurantSelected, m_SlotSelected, m_SelectedItemIdx, amount);
    city.ApplyItemInSlot(m_RestaurantSelected, m_SlotSelected, true);
    TutorialManager::Instance->m_TUTOIngredients->IncidentCheck(Incident::UseIngredient, 0);
    return true;
}

// Redraws everything that depends on the selection apart from the cells, which have their own
// refresh.
void UIInventoryManager::RefreshLayout()
{
    RefreshListArea();
    RefreshActionButton();
    RefreshPurchaseButton();
    RefreshDataBox();
}

void UIInventoryManager::RefreshListArea()
{
    // Indexed by InventoryItemType, so the order must follow that enum; the prompts in
    // RefreshDataBox rely on the same order.
    static constexpr std::array Titles{"ingredients", "relics", "perks"};
    const GameData& game = *GameData::Instance;
    m_Title->SetText(LanguageData::GetLanguage("Inventory", Titles[Index(m_DataType)]));
    m_ListBG->sprite = SpriteResources::Instance->m_InventoryBGs[m_DataType];

    // Stays empty for ingredients, which clears the amount left by another list.
    std::string currency;
    if (m_DataType == List::Relic) {
        currency = WithIcon(InlineGraphID::MEDAL, To4DFormat(game.m_MedalsAmount), DorvoColor::SILVER);
    } else if (m_DataType == List::Perk) {
        currency = GetInlineStr(game.m_TalismanPlanetSeedActivated ? InlineGraphID::SEEDDOUBLE : InlineGraphID::SEED)
            + GetStringColorized(To4DFormat(game.m_CosmicSeedAmount), DorvoColor::MUSTARD);
    }
    m_CurrencyText->SetText(currency);
}

void UIInventoryManager::RefreshActionButton()
{
    // The same check guards UseCLick, so the button is hidden whenever a click would be refused
    // for the selection or the slot.
    const bool usable = CanUseSelection();
    m_ActionBtn->GetNode().SetActive(usable);
    m_ActionText->SetText(usable ? LanguageData::GetLanguage("Button", "activate") : "");
}

void UIInventoryManager::RefreshPurchaseButton()
{
    const Inventory& inventory = *Inventory::Instance;
    const int item = m_SelectedItemIdx;
    const bool relic = m_DataType == List::Relic;
    // An ingredient that pays chili coins would be a money press.
    const bool ingredientOnSale = m_DataType == List::Ingredient && TutorialManager::Instance->CanPurchaseIngredients()
        && InventoryData::Instance->GetIngredientType(item) != IngredientType::MoreCoins;
    // With no selection the type above is that of a blank item, so HasSelection has to decide
    // here. A relic already acquired is no longer on sale.
    const bool onSale = HasSelection() && (relic ? !inventory.IsRelicAcquired(item) : ingredientOnSale);
    m_PurchaseBtn->GetNode().SetActive(onSale);
    if (!onSale)
        return;

    const int price = relic ? inventory.GetRelicCost(item) : inventory.GetIngredientCost(item);
    const std::string coin = GetInlineStr(relic ? InlineGraphID::MEDAL : InlineGraphID::CHILICOIN);
    // A relic that costs too many medals disables the button. An ingredient is disabled only when
    // full, so that a click without enough coins can reach the popup in PurchaseClick.
    m_PurchaseBtn->interactable =
        relic ? GameData::Instance->CanAffordMedals(price) : !inventory.IsIngredientFull(item);
    m_PurchaseLabel->SetText(LanguageData::GetLanguage("Button", "purchase"));
    m_PurchaseCost->SetText(price > 0 ? coin + std::to_string(price) : LanguageData::GetLanguage("Button", "free"));
}

void UIInventoryManager::RefreshDataBox()
{
    static constexpr std::array Prompts{"select_ingr", "select_relic", "select_perk"};
    const int item = m_SelectedItemIdx;
    std::string header;
    std::string description;
    bool shortDescription = false;
    if (!HasSelection()) {
        description = LanguageData::GetLanguage("Label", Prompts[Index(m_DataType)]);
    } else if (m_DataType == List::Perk) {
        header = PerkManager::Instance->GetPerkTitle(item);
        description = PerkManager::Instance->GetPerkDescription(item);
    } else if (m_DataType == List::Relic) {
        header = LanguageData::GetLanguage("Relics", item);
        description = Inventory::Instance->GetDescription(SlotType::Relic, item);
    } else {
        header = LanguageData::GetLanguage("Ingredients", item);
        description = Inventory::Instance->GetDescription(SlotType::Ingredient, item);
        // Single-use ingredients get the long description and no amount controls, since one unit
        // is used in any case.
        shortDescription = !InventoryData::Instance->ItsSingleUse(item);
    }

    // The short description leaves room for the amount, which is chosen only for a slot.
    const bool comesInAmounts = shortDescription && m_CameFromRestEditOverlay;
    m_Header->SetText(header);
    m_ShortDescription->SetText(shortDescription ? description : "");
    m_LongDescription->SetText(shortDescription ? "" : description);
    m_AmountControls->SetActive(comesInAmounts);
    m_MinusBtn->interactable = m_ItemsAssigned > 1;
    // With a stock of 2 and 2 assigned, plus is off and minus is on; with 1 assigned it is the
    // other way round.
    m_PlusBtn->interactable = m_ItemsAssigned < MostAssignable();
    m_AmountText->SetText(std::to_string(m_ItemsAssigned));
}

} // namespace zanto
