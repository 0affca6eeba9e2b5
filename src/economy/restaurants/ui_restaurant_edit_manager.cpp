/*
 * Fills the kitchen overlay from the CityBuilder restaurant at index m_RestaurantSelected and
 * answers taps with level-ups, tab changes and hints. RestaurantClick sets that index and then
 * loads; LoadRestaurantData rewrites both tabs, and OnTick refreshes figures that move between
 * loads. m_Layout decides whether the chef and slot sections show their contents or an instruction
 * in their place. m_UpdatingRestaurant is true during a load and makes restaurant and level-up
 * clicks return at once.
 */
#include "economy/restaurants/ui_restaurant_edit_manager.h"

#include "core/effects/flashing_image.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/ingredient_fx.h"
#include "economy/restaurants/ui_kitchen_rest.h"
#include "engine/engine.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

constexpr int HintTicks = 8;

// A section's name, followed by its figure in brackets.
std::string Heading(std::string_view key, const std::string& figure)
{
    return TacoBase::GetStringColorized(LanguageData::GetLanguage("Label", key), DorvoColor::WHITE)
        + TacoBase::GetStringColorized(" (" + figure + ")", DorvoColor::GREENPASTEL);
}

} // namespace

// Looks the restaurant up anew on each call and returns a reference, so a change made through it
// reaches the city's own object. OnTick and LoadRestaurantData check that the city has a
// restaurant before they get here.
Restaurant& UIRestaurantEditManager::Selected() const
{
    return CityBuilder::Instance->At(m_RestaurantSelected);
}

void UIRestaurantEditManager::OnFirstFrame()
{
    LoadLanguage();
}

void UIRestaurantEditManager::LoadLanguage()
{
    if (!LanguageData::Instance()->IsInitialized()) {
        // Tries again until the language data is ready. LoadRestaurantData doesn't write these
        // three labels, so giving up here would leave them unset.
        After(1, [this] { LoadLanguage(); });
        return;
    }
    m_LuckyHeader->SetText(LanguageData::GetLanguage("Label", "lucky"));
    m_OpenTimeHeader->SetText(LanguageData::GetLanguage("Label", "opentime"));
    m_SlotInstructions->SetText(LanguageData::GetLanguage("Label", "slot_tut"));
}

// Opening and closing

void UIRestaurantEditManager::OpeningOverlay(bool clearAssignationFlags)
{
    // These marks choose the slots that ClosingOverlay reports to IngredientFX. Passing false
    // keeps marks made before this opening.
    if (clearAssignationFlags)
        m_SlotNewlyAdded = {};
    // A hide still waiting from a recent close would otherwise switch the canvas off again after
    // it has reopened.
    m_Hiding.Stop();
    ShowCanvas(m_OverlayCanvas, m_GraphRay, true);
    DisplayHintInfo(false);
    // The prestige screen and the inventory may have changed the restaurant meanwhile.
    LoadRestaurantData();
}

void UIRestaurantEditManager::ClosingOverlay(bool tryShowParticles)
{
    // Taps stop at once, while the canvas stays visible until TryHideOverlay has waited out its
    // delay.
    m_GraphRay->SetEnabled(false);
    if (tryShowParticles) {
        const int shown = m_RestaurantSelected;
        IngredientFX::Instance->DisplayAt(shown, GetRestaurantItemIdx(shown, 0), GetRestaurantItemIdx(shown, 1),
                                          GetRestaurantItemIdx(shown, 2));
    }
    DisplayHintInfo(false);
    // Stopping the earlier wait first keeps a single hide pending, the one that m_Hiding can still
    // cancel.
    m_Hiding.Stop();
    m_Hiding = Start(TryHideOverlay());
}

Routine UIRestaurantEditManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    m_OverlayCanvas->SetEnabled(false);
}

// Gives -1 for a slot that is empty or not newly filled. Ingredients and relics share one run of
// numbers, with relics placed after the last ingredient sprite: with 40 ingredient sprites,
// ingredient 2 stays 2 and relic 2 becomes 42.
int UIRestaurantEditManager::GetRestaurantItemIdx(int resIndex, int slotIdx) const
{
    const Restaurant& restaurant = CityBuilder::Instance->At(resIndex);
    if (!restaurant.IsSlotBusy(slotIdx) || !m_SlotNewlyAdded[slotIdx])
        return -1;
    const int firstRelic = static_cast<int>(SpriteResources::Instance->m_IngredientSprites.size());
    return restaurant.GetSlotItemSpriteID(slotIdx) + (restaurant.HasSlotARelic(slotIdx) ? firstRelic : 0);
}

void UIRestaurantEditManager::RestaurantClick(int idx)
{
    if (m_UpdatingRestaurant || idx < 0 || idx >= RESTSIZE)
        return;
    TutorialManager::Instance->m_TUTOEdit->IncidentCheck(Incident::EditButtonPressed, 0);
    // Must come before the calls below, since LoadRestaurantData and UpdateUpgradeArrows both work
    // on m_RestaurantSelected.
    m_RestaurantSelected = idx;
    ShowRestInfo(RestInfo::RestEdit);
    LoadRestaurantData();
    UpdateUpgradeArrows();
    SetupInventoryBtns();
}

void UIRestaurantEditManager::ShowRestInfo(int tab)
{
    // The cast checks nothing, so tab must be 0 for RestEdit or 1 for SalsaEdit.
    ShowRestInfo(static_cast<RestInfo>(tab));
}

void UIRestaurantEditManager::ShowRestInfo(RestInfo tab)
{
    UIContextualBeltsManager::Instance->SelectBtn(SelectionCtrls::Kitchen, Index(tab));
    for (const RestInfo each : {RestInfo::RestEdit, RestInfo::SalsaEdit}) {
        CanvasGroup& page = *m_InfoCanvasGs[Index(each)];
        // Alpha changes only the look, so the hidden page is made unusable too. Both pages are
        // filled by each load, which is why changing tabs needs no reload.
        page.alpha = each == tab ? 1 : 0;
        page.SetUsable(each == tab);
    }
}

void UIRestaurantEditManager::OnTick()
{
    if (CityBuilder::Instance->m_RestaurantCount == 0)
        return;
    UpdateSlotsInfo();
    ShowLiveFigures();
    UpdateUpgradeArrows();
    UpdateHintInfo();
}

// Filling the pages

void UIRestaurantEditManager::LoadRestaurantData()
{
    if (CityBuilder::Instance->m_RestaurantCount == 0)
        return;
    // Set only after the early return above and cleared at the very end. Another return in between
    // would leave the flag up, and RestaurantClick and UpgradeClick would ignore taps from then
    // on.
    m_UpdatingRestaurant = true;
    const Restaurant& restaurant = Selected();
    const SpriteResources& sprites = *SpriteResources::Instance;
    const bool legacy = restaurant.m_ID == 0 && GameData::Instance->m_IsLegacy;

    m_Title->SetText(CityBuilder::Instance->GetRestaurantName(restaurant.m_ID) + " "
                     + GetBracesFormat(InlineGraphID::LEVEL, std::to_string(restaurant.m_RestaurantLevel)));
    m_Description->SetText(LanguageData::GetLanguage("FlavorRestaurants", std::to_string(restaurant.m_ID)));
    m_RestaurantIcon->sprite = legacy ? sprites.m_LegacyRestaurantIcon : sprites.m_RestaurantIcons[restaurant.m_ID];
    ShowLiveFigures();
    ShowLevelSection();
    ShowChefSection();
    ShowSalsaSection();
    m_UpdatingRestaurant = false;
}

// Called on each tick as well as by a full load, so these labels follow the restaurant while the
// overlay stays open.
void UIRestaurantEditManager::ShowLiveFigures()
{
    const Restaurant& restaurant = Selected();
    m_ProductionHeader->SetText(
        Heading("tps", GetInlineStr(InlineGraphID::TPSTACO) + To4DFormat(restaurant.GetTickProduction())));
    m_LuckyChance->SetText(GetLuckyChanceStr());
    m_OpenTime->SetText(GetInlineStr(InlineGraphID::OPENTIME) + ToTimeFormat(restaurant.GetMaxTicks()));
}

std::string UIRestaurantEditManager::GetLuckyChanceStr() const
{
    // Without the permission the label shows a chance of zero instead of disappearing.
    const float chance = Selected().GetRelicLuckyChancePermission() ? Selected().GetLuckyChanceValue() : 0;
    return GetInlineStr(InlineGraphID::LUCKY) + ToPercent(chance);
}

void UIRestaurantEditManager::ShowLevelSection()
{
    const Restaurant& restaurant = Selected();
    const SpriteResources& sprites = *SpriteResources::Instance;
    const bool atMaximum = CityBuilder::Instance->IsAtMaximumLevel(restaurant.m_ID);

    m_BaseLabel->SetText(LanguageData::GetLanguage("Label", "base:"));
    m_BaseProduction->SetText(
        WithIcon(InlineGraphID::TPSTACO, To4DFormat(restaurant.GetTickProduction()), DorvoColor::CREAM));
    m_UpgradeButton->interactable = !atMaximum;
    // Written in both cases, because the restaurant shown before may have been at its maximum and
    // left the other sprite here.
    m_UpgradeButtonImage->sprite = atMaximum ? sprites.m_MaxUpgradeButton : m_UpgradeLook;
    if (atMaximum) {
        // Blanked so that the price and gain of a restaurant shown earlier don't linger beside the
        // maximum button.
        for (Label* label : {m_UpgradePrice, m_UpgradeHeader, m_NextLevelLabel, m_NextLevelProduction})
            label->SetText("");
        return;
    }
    m_UpgradeHeader->SetText(LanguageData::GetLanguage("Button", "levelup"));
    m_UpgradePrice->SetText(GetStringColorized(To4DFormat(restaurant.GetLevelUpCost()), DorvoColor::CREAM)
                            + GetInlineStr(InlineGraphID::TACO));
    m_NextLevelLabel->SetText(LanguageData::GetLanguage("Label", "next_lv"));
    m_NextLevelProduction->SetText(
        WithIcon(InlineGraphID::TPSTACO, "+" + To4DFormat(restaurant.GetProductionPerLv()), DorvoColor::GREENPASTEL));
}

void UIRestaurantEditManager::ShowChefSection()
{
    const Restaurant& restaurant = Selected();
    // A layout of 0 shows the instruction, 1 opens the chef, and 2 keeps the chef open and opens
    // the slots as well.
    const bool open = m_Layout >= LayoutWithChef;
    for (Node* holder : {m_ChefArrow, m_HappinessHolder, m_OfflineHolder})
        holder->SetActive(open);
    m_ChefIcon->SetEnabled(open);
    m_ChefInstructionsHolder->SetActive(!open);
    m_ChefInstructions->SetText(open ? "" : LanguageData::GetLanguage("Label", "unlock_chefs"));

    const std::string header = GetStringColorized(LanguageData::GetLanguage("Label", "chef"), DorvoColor::WHITE);
    if (!open) {
        m_ChefHeader->SetText(header);
        // Each tab has its own chef picture, so both are switched together here and below.
        m_ChefKitchen->DisableChef();
        m_ChefKitchenSalsa->DisableChef();
        return;
    }
    m_ChefHeader->SetText(header + " " + GetBracesFormat(InlineGraphID::LEVEL, std::to_string(restaurant.m_ChefLevel)));
    m_ChefIcon->sprite = SpriteResources::Instance->m_RestChefs[restaurant.m_ID];
    m_ChefKitchen->SetChef(restaurant.m_ID);
    m_ChefKitchenSalsa->SetChef(restaurant.m_ID);

    // A current value of 3 with a maximum of 5 reads "3/5".
    const std::string happiness = fmt::format("{}/{}", restaurant.M_CurHappiness(), restaurant.M_MaxHappiness());
    m_HappinessHeader->SetText(LanguageData::GetLanguage("Label", "happiness"));
    m_Happiness->SetText(GetHappinessIcon() + GetStringColorized(happiness, DorvoColor::BLUESKY));
    m_OfflineHeader->SetText(LanguageData::GetLanguage("Label", "offline_tacos"));
    m_OfflineShare->SetText(ToPercent(restaurant.GetCurOfflineProdMultiplier()) + "/"
                            + ToPercent(restaurant.GetMaxOfflineProdPercentage()));
}

std::string UIRestaurantEditManager::GetHappinessIcon() const
{
    return GetInlineStr(Selected().HappinessIcon());
}

void UIRestaurantEditManager::ShowSalsaSection()
{
    const bool open = m_Layout >= LayoutWithSlots;
    m_SalsaInstructionsHolder->SetActive(!open);
    m_SalsaInstructions->SetText(open ? "" : LanguageData::GetLanguage("Label", "unlock_slots"));
    if (open) {
        UpdateSlotsInfo();
        return;
    }
    for (int i = 0; i < Restaurant::SlotCount; ++i)
        DisplaySlot(i, false);
    DisplayInstructions(false);
    m_SalsaBonus->SetText(GetStringColorized(LanguageData::GetLanguage("Label", "salsa_bonus"), DorvoColor::WHITE));
    // The bare heading has just replaced the one with a figure. Forgetting the last figure makes
    // UpdateGlobalPercentage write it again, even if the bonus hasn't changed since.
    m_LastGlobalIngrBonus = -1;
}

void UIRestaurantEditManager::UpdateGlobalPercentage()
{
    // Adding 1 turns the bonus into a whole multiplier: 0.25 is kept and shown as 1.25.
    m_GlobalIngrBonus = CityBuilder::Instance->GetGlobalBonusForRestaurant(m_RestaurantSelected, false) + 1;
    // The heading is rebuilt only when the figure differs from the one last drawn.
    if (m_GlobalIngrBonus == m_LastGlobalIngrBonus)
        return;
    m_LastGlobalIngrBonus = m_GlobalIngrBonus;
    m_SalsaBonus->SetText(Heading("salsa_bonus", GetInlineStr(InlineGraphID::TPSTACO) + ToPercent(m_GlobalIngrBonus)));
}

// Levelling up

void UIRestaurantEditManager::UpgradeClick()
{
    if (m_UpdatingRestaurant)
        return;
    // Any refusal is answered with the offer of more tacos.
    if (!CityBuilder::Instance->TryUpgradeRestaurant(m_RestaurantSelected)) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Tacos);
        return;
    }
    CityBuilder::Instance->UpdateAccidenteProbsFor(m_RestaurantSelected);
    LoadRestaurantData();
    // The load doesn't touch the arrow, and paying for this level may have put the next one out of
    // reach.
    UpdateUpgradeArrows();
}

void UIRestaurantEditManager::UpdateUpgradeArrows()
{
    const CityBuilder& city = *CityBuilder::Instance;
    // Without m_ArrowsPermission the arrow stays hidden, even when the level is affordable.
    UpdateUpgradeArrow(city.m_ArrowsPermission && city.CanAffordUpgrade(m_RestaurantSelected));
}

void UIRestaurantEditManager::UpdateUpgradeArrow(bool enabled)
{
    m_UpgradeArrow->SetEnabled(enabled);
    m_ArrowFlash->Flash(enabled);
}

// True locks a button, hence the negations. ShowLevelSection writes the same interactable flag, so
// the level-up lock lasts only until the next LoadRestaurantData; lock after loading.
void UIRestaurantEditManager::LockEditButtons(bool upgradeBtn, bool slot0, bool slot1, bool slot2)
{
    m_UpgradeButton->interactable = !upgradeBtn;
    m_SlotButtons[0]->SetEnabled(!slot0);
    m_SlotButtons[1]->SetEnabled(!slot1);
    m_SlotButtons[2]->SetEnabled(!slot2);
}

// The happiness hint

void UIRestaurantEditManager::HappyHintClick()
{
    // Taps do nothing until the chefs are unlocked; after that each tap turns the hint on or off.
    if (TutorialManager::Instance->ChefsUnlocked())
        DisplayHintInfo(!m_isHappyHintVisible);
}

void UIRestaurantEditManager::DisplayHintInfo(bool setVisible)
{
    m_isHappyHintVisible = setVisible;
    // Showing the hint starts a full count, however much of an earlier one was left.
    m_HintCooldown = setVisible ? HintTicks : 0;
    m_HappyHintHolder->SetActive(setVisible);
    m_HappyHint->SetText(setVisible ? LanguageData::GetLanguage("MiscPopups", "chef_happy") : "");
}

void UIRestaurantEditManager::UpdateHintInfo()
{
    // The visibility test comes first, so the count doesn't run below zero while the hint is
    // hidden. A hint shown with 8 reaches 0 on the eighth tick and closes itself.
    if (m_isHappyHintVisible && --m_HintCooldown == 0)
        DisplayHintInfo(false);
}

} // namespace zanto
