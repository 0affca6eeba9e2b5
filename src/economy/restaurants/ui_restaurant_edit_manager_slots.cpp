// The kitchen's bonus slots: how they look, and what their buttons do.
#include "economy/restaurants/ui_restaurant_edit_manager.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

constexpr int IngredientsBeltButton = 2;

// Places in the shared table of slot pictures
constexpr int LockedSlotPicture = 0;
constexpr int EmptySlotPicture = 1;

std::string Free()
{
    return TacoBase::GetStringColorized(LanguageData::GetLanguage("Button", "free"), DorvoColor::YELLOW);
}

// These stay in their slot until the period that they changed is over.
bool ChangesOpenTime(RelicType relic)
{
    return relic == RelicType::OpenMult || relic == RelicType::LessOpen || relic == RelicType::OpenPrestige
        || relic == RelicType::OpenChefLevel;
}

} // namespace

// What the slots' buttons stand for

int UIRestaurantEditManager::SlotButtonPrice(int idx) const
{
    // Works out what a press on the slot's button costs now. A locked slot has the builder's
    // price, and a relic costs m_RelicReleaseCost only while the restaurant is awake and the relic
    // is not one that holds its slot. The rest gives 0: an asleep restaurant returns its relic
    // free, and for empty slots and ingredients there is nothing to pay.
    const Restaurant& restaurant = Selected();
    if (!restaurant.m_BonusSlots[idx].m_IsUnlocked)
        return CityBuilder::Instance->GetSlotPrice(m_RestaurantSelected, idx);
    if (restaurant.HasSlotARelic(idx) && restaurant.m_IsAwake && !IsSlotAtWork(idx))
        return GameData::Instance->m_RelicReleaseCost;
    return 0;
}

bool UIRestaurantEditManager::IsSlotAtWork(int idx) const
{
    // An ingredient counts as at work even while it is on hold, so its slot has no usable button
    // until the ingredient is gone. A relic counts only in an awake restaurant and only if it
    // changes the open time. m_ContentID is read as a relic type after HasSlotARelic has confirmed
    // the kind, so keep that order.
    const Restaurant& restaurant = Selected();
    if (!restaurant.m_BonusSlots[idx].m_IsUnlocked)
        return false;
    return restaurant.HasSlotAnIngr(idx)
        || (restaurant.HasSlotARelic(idx) && restaurant.m_IsAwake
            && ChangesOpenTime(static_cast<RelicType>(restaurant.m_BonusSlots[idx].m_ContentID)));
}

// The slots' looks

void UIRestaurantEditManager::UpdateSlotsInfo()
{
    // Smaller layouts return before the slot widgets are touched.
    if (m_Layout < LayoutWithSlots)
        return;
    const Restaurant& restaurant = Selected();
    // Slots are offered one at a time.
    bool offered = true;
    // Each slot is offered only if the one before it is unlocked. With slot 0 bought and slot 1
    // locked, slot 1 gets a live purchase button and slot 2 is drawn grey. Once a slot is not
    // offered, the continue leaves the flag false for the rest of the loop.
    for (int i = 0; i < Restaurant::SlotCount; ++i) {
        const BonusSlot& slot = restaurant.m_BonusSlots[i];
        DisplaySlot(i, offered);
        if (!offered)
            continue;
        // The lock is tested before the content, in the same order as in SlotClick, so that the
        // button's look matches what a press does.
        if (!slot.m_IsUnlocked)
            DisplaySlotLocked(i);
        else if (restaurant.HasSlotARelic(i))
            DisplaySlotRelic(i);
        else if (restaurant.HasSlotAnIngr(i))
            DisplaySlotIngredient(i, restaurant.GetSlotItemSpriteID(i), slot.m_UseStatus == SlotStatus::Hold);
        else
            DisplaySlotEmpty(i);
        // Reached for offered slots only; DisplaySlot has already switched the plaque off for the
        // others.
        m_SlotPlaques[i]->SetEnabled(IsSlotAtWork(i));
        offered = slot.m_IsUnlocked;
    }
    // The instructions stay up until the first slot is bought.
    DisplayInstructions(!restaurant.m_BonusSlots[0].m_IsUnlocked);
    UpdateGlobalPercentage();
}

// A slot that is not offered yet shows its lock and its price in grey, until the one before it is bought.
void UIRestaurantEditManager::DisplaySlot(int idx, bool offered)
{
    if (offered)
        return;
    // DisplaySlotLocked goes through DrawSlot, which sets the button's picture and enables it. The
    // grey picture and the disabled state must therefore be set after it, or the slot would look
    // and act as if it were for sale.
    DisplaySlotLocked(idx);
    m_SlotPlaques[idx]->SetEnabled(false);
    m_SlotButtonImages[idx]->sprite = SpriteResources::Instance->m_ButtonColors[UnusableButtonColor];
    m_SlotButtons[idx]->interactable = false;
}

// The one place that fills a slot's widgets. The button sprite also decides whether the button can
// be pressed: passing {} leaves it without a picture and not interactable, which is how slots at
// work are drawn.
void UIRestaurantEditManager::DrawSlot(int idx, Sprite picture, Sprite button, const std::string& title,
                                       const std::string& content)
{
    m_SlotIcons[idx]->sprite = picture;
    m_SlotButtonImages[idx]->sprite = button;
    m_SlotButtons[idx]->interactable = static_cast<bool>(button);
    m_SlotsTitle[idx]->SetText(title);
    m_SlotsContent[idx]->SetText(content);
}

void UIRestaurantEditManager::DisplaySlotLocked(int idx)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    // The same function sets the amount shown here and the amount charged in BuySlot, so the two
    // agree. A price of 0 is shown as the word for free.
    const int price = SlotButtonPrice(idx);
    const std::string cost =
        GetStringColorized(std::to_string(price), DorvoColor::YELLOW) + GetInlineStr(InlineGraphID::CHILICOIN);
    DrawSlot(idx, sprites.m_IngrSlotStatus[LockedSlotPicture], m_SlotPurchaseLook,
             LanguageData::GetLanguage("Button", "purchase"), price > 0 ? cost : Free());
}

void UIRestaurantEditManager::DisplaySlotEmpty(int idx)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    DrawSlot(idx, sprites.m_IngrSlotStatus[EmptySlotPicture], sprites.m_ButtonColors[UseButtonColor],
             LanguageData::GetLanguage("Button", "activate"), LanguageData::GetLanguage("Button", "bonus"));
}

void UIRestaurantEditManager::DisplaySlotIngredient(int idxSlot, int ingrIdx, bool onHold)
{
    const Sprite picture = SpriteResources::Instance->m_IngredientSprites[ingrIdx];
    // On hold there is no countdown to show, so the labels say that the slot waits for the opening
    // and the remaining ticks are not asked for.
    if (onHold) {
        DrawSlot(idxSlot, picture, {}, LanguageData::GetLanguage("Label", "waiting"),
                 GetStringColorized(LanguageData::GetLanguage("Label", "open"), DorvoColor::GREENPASTEL));
        return;
    }
    // An ingredient has its own countdown per slot, while a relic at work shows the time left for
    // the whole restaurant.
    const std::string left = CityBuilder::Instance->GetRemainingSlotTicksStr(m_RestaurantSelected, idxSlot);
    DrawSlot(idxSlot, picture, {}, LanguageData::GetLanguage("Label", "duration"),
             GetInlineStr(InlineGraphID::COUNTDOWN) + left);
}

void UIRestaurantEditManager::DisplaySlotRelic(int idxSlot)
{
    const Restaurant& restaurant = Selected();
    const SpriteResources& sprites = *SpriteResources::Instance;
    // The sprite ID indexes the relic pictures here but the ingredient pictures for an ingredient,
    // so call this only for a slot that holds a relic.
    const Sprite picture = sprites.m_RelicsSprites[restaurant.GetSlotItemSpriteID(idxSlot)];
    if (IsSlotAtWork(idxSlot)) {
        const std::string left = CityBuilder::Instance->GetRemainingTicks(restaurant.m_ID);
        DrawSlot(idxSlot, picture, {}, LanguageData::GetLanguage("Label", "duration"),
                 WithIcon(InlineGraphID::COUNTDOWN, left, DorvoColor::REDPASTEL));
        return;
    }
    // Past the early return the relic can be taken out, and the price is either the release cost,
    // when awake, or 0.
    const int price = SlotButtonPrice(idxSlot);
    DrawSlot(idxSlot, picture, sprites.m_ButtonColors[UseButtonColor], LanguageData::GetLanguage("Button", "remove"),
             price > 0 ? WithIcon(InlineGraphID::CHILICOIN, std::to_string(price), DorvoColor::YELLOW) : Free());
}

void UIRestaurantEditManager::DisplayInstructions(bool show)
{
    m_SlotInstructionsHolder->SetActive(show);
}

// The slots' buttons

void UIRestaurantEditManager::SlotClick(int idx)
{
    const Restaurant& restaurant = Selected();
    // A slot at work has no button to answer.
    if (!IsSlotAtWork(idx)) {
        // The slot's state alone picks the action: locked buys, a relic is released, and what
        // remains is an empty slot, since ingredients were ruled out as being at work.
        if (!restaurant.m_BonusSlots[idx].m_IsUnlocked)
            BuySlot(idx);
        else if (restaurant.HasSlotARelic(idx))
            ReleaseRelic(idx);
        else
            OpenInventoryFor(idx);
    }
    // Runs after whatever the click did, even nothing, so that the inventory's buttons follow the
    // slots' new state.
    SetupInventoryBtns();
}

void UIRestaurantEditManager::PlateClick(int idx)
{
    const Restaurant& restaurant = Selected();
    // The plate answers only for an empty, unlocked slot, so a tap on it can't spend coins. As the
    // tap bypasses the button, the button's own usability is checked too.
    const bool empty = restaurant.m_BonusSlots[idx].m_IsUnlocked && !restaurant.IsSlotBusy(idx);
    if (empty && m_SlotButtons[idx]->IsUsable()) {
        AudioManager::Instance->PlaySFXFromGroup(SFXGroups::SlotPurchase);
        SlotClick(idx);
    }
}

void UIRestaurantEditManager::BuySlot(int idx)
{
    // The price must be read before UnlockSlot, because an unlocked empty slot is priced at 0. If
    // the coins don't suffice, the pop-up opens and the slot stays locked.
    if (!GameData::Instance->SpendPremiumCoin(SlotButtonPrice(idx))) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Chilicoins);
        return;
    }
    CityBuilder::Instance->UnlockSlot(m_RestaurantSelected, idx);
    // Redraws all the slots, not just this one, because the purchase also puts the next slot on
    // offer.
    UpdateSlotsInfo();
    // A purchase reports SlotClick with 0, opening the inventory reports it with 1.
    TutorialManager::Instance->m_TUTORelics->IncidentCheck(Incident::SlotClick, 0);
    TutorialManager::Instance->m_TUTOIngredients->IncidentCheck(Incident::SlotClick, 0);
}

void UIRestaurantEditManager::OpenInventoryFor(int idx)
{
    // The inventory gets its target slot and permission level before the overlay's button is
    // triggered.
    UIInventoryManager::Instance->SetupUsageData(idx, m_RestaurantSelected);
    UIInventoryManager::Instance->SetUpPermissionLevel(PermissionLevel::Ingredients_Slot);
    UIContextualBeltsManager::Instance->SelectBtn(SelectionCtrls::Kitchen, IngredientsBeltButton);
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Inventory);
    TutorialManager::Instance->m_TUTOIngredients->IncidentCheck(Incident::SlotClick, 1);
}

void UIRestaurantEditManager::ReleaseRelic(int idx)
{
    Restaurant& restaurant = Selected();
    // A free release skips the spending step, so it can't be refused for lack of coins.
    if (const int price = SlotButtonPrice(idx); price > 0 && !GameData::Instance->SpendPremiumCoin(price)) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Chilicoins);
        return;
    }
    CityBuilder::Instance->RemoveAnItemFromSlot(m_RestaurantSelected, idx);
    MarkSlotNewlyAdded(idx, false);
    // Relics that change the open time can be released only while the restaurant sleeps, so only
    // then are there flags of theirs to reset. An awake restaurant keeps its flags.
    if (!restaurant.m_IsAwake)
        restaurant.ResetRelicOTFlags();
    LoadRestaurantData();
}

void UIRestaurantEditManager::MarkSlotNewlyAdded(int indx, bool isNew)
{
    // An index outside the list is ignored.
    if (InRange(m_SlotNewlyAdded, indx))
        m_SlotNewlyAdded[indx] = isNew;
}

void UIRestaurantEditManager::SetupInventoryBtns()
{
    UIInventoryManager& inventory = *UIInventoryManager::Instance;
    // Points the inventory at the slot that GetFreeSlotIndx picks, and enables its buttons only if
    // a slot is available.
    inventory.SetupUsageData(Selected().GetFreeSlotIndx(), m_RestaurantSelected);
    inventory.EnableInventoryBtns(Selected().IsAvailableSlot());
    inventory.SetUpPermissionLevel(PermissionLevel::Ingredients_Slot);
    TutorialManager::Instance->m_TUTORelics->IncidentCheck(Incident::InventoryStateRefresh, -1);
}

} // namespace zanto
