// The boost half of UIStoreManager: prices, cooldowns and the hand-over to the golden piñata.
#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/roll/taco_manager.h"
#include "engine/engine.h"
#include "progression/pinatas/pinata_manager.h"
#include "services/store/store_look.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/screen_button_controller.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// These two act on the chefs' happiness, which means nothing until the chefs have been introduced.
constexpr std::array ChefBoosts{Index(BoostPrize::NewDawn), Index(BoostPrize::Carnaval)};

std::string PriceText(int cost)
{
    return TacoBase::GetStringColorized(std::to_string(cost) + TacoBase::GetInlineStr(InlineGraphID::CHILICOIN),
                                        DorvoColor::YELLOW);
}

// An open overlay leaves the navigation bar without a current world, and closing it does not put the mark back.
void MarkCurrentWorld()
{
    // When neither the city nor the choza is displayed, the mark falls to the taco world.
    const UIDisplayController& worlds = *UIDisplayController::Instance;
    worlds.m_ScreenBtnCtrl->TryDisplayState(worlds.IsCityDisplayed()        ? ButtonState::City
                                                : worlds.IsChozaDisplayed() ? ButtonState::Choza
                                                                            : ButtonState::Taco);
}

} // namespace

void UIStoreManager::Initialize()
{
    // The plain prices come first, because ReadTicksSave then replaces those of boosts that are
    // still cooling with their countdown.
    SetupBoostItemsData();
    ReadTicksSave();
}

void UIStoreManager::SetupBoostItemsData()
{
    for (int i = 0; i < BoostCount; ++i) {
        // Until the chefs are unlocked, the two chef boosts keep whatever their button and price
        // say; only their description is filled in.
        if (IfHavePermissionToModifyInfo(i)) {
            m_BonusTextPurchaseBtn[i]->SetText(LanguageData::GetLanguage("Button", "purchase"));
            m_BonusTextCosts[i]->SetText(PriceText(m_BoostItemsCosts[i]));
        }
        m_BonusTextDescriptions[i]->SetText(LanguageData::GetLanguage("BoostItems", m_BoostSubgroups[i]));
    }
}

void UIStoreManager::ReadTicksSave()
{
    // For a cooldown of 300 ticks, a saved 500 is cut to 300, and 120 ticks away leave 180. After
    // 400 ticks away the result stops at 0 and the boost is ready.
    const StoredFields saved(SaveDataManager::Instance->GetBoostsTicks(), '#');
    const int offline = TimeManager::Instance->m_OfflineTicks;
    Log::Info("OFFLINE TCKS: {}", offline);

    // Enabling a button saves all four cooldowns, so all four are read first. One longer than a boost's own is damage,
    // which would hold its button for years.
    for (int i = 0; i < BoostCount; ++i)
        m_ButtonRemainingTicks[i] = std::max(std::clamp(saved.Int(i), 0, m_ButtonCooldownTicks[i]) - offline, 0);
    // Opens the gate in SaveCooldowns, and so must come after the whole array is read. A save
    // before that would overwrite the stored cooldowns with the initial zeros.
    m_CooldownsLoaded = true;
    for (int i = 0; i < BoostCount; ++i)
        RefreshBoostButton(i);
    // Disabling a button does not save, so when all four are still cooling this is the call that
    // stores them with the time away taken off.
    SaveCooldowns();
}

void UIStoreManager::StoreTick()
{
    const auto isCooling = [](int ticks) { return ticks > 0; };
    // Taken before the countdown, so the tick that brings the last cooldown from 1 to 0 is still
    // saved.
    const bool anyCooling = std::ranges::any_of(m_ButtonRemainingTicks, isCooling);
    for (int i = 0; i < BoostCount; ++i) {
        // The button's state decides whether a count moves at all. A chef boost that is still
        // withheld can count below zero, since enabling it is refused; RefreshBoostButton takes
        // that as ready, and loading clamps it to 0.
        if (!m_ButtonRefs[i]->interactable && --m_ButtonRemainingTicks[i] <= 0)
            EnableBoostButton(i);
    }
    // The checkout time is saved every tick; after a crash the cooldowns must be as fresh as it is.
    if (anyCooling)
        SaveCooldowns();
    // Comes after the countdown, so the screen shows the numbers of this tick.
    if (m_IsStoreVisible)
        RefreshCooldownTexts();
}

void UIStoreManager::SaveCooldowns() const
{
    if (m_CooldownsLoaded)
        SaveDataManager::Instance->SaveBoostsTicks(GetBoostsSaveStr());
}

void UIStoreManager::ClearBoostTick()
{
    // Changes no button. One that was cooling comes back at the next StoreTick, which takes its 0
    // to -1 and enables it.
    m_ButtonRemainingTicks.fill(0);
}

std::string UIStoreManager::GetBoostsSaveStr() const
{
    // Must keep the order and the separator that ReadTicksSave expects, as in 0#120#0#45.
    return Join(m_ButtonRemainingTicks, "#");
}

void UIStoreManager::BuyBoostClick(int idx)
{
    // When the boost can't be had, the store stays open and no cooldown starts.
    if (!SelectBoost(idx))
        return;
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Close);
    PinataManager::Instance->DisplayGoldenPinata(false);
    // A store that is still sliding in does not close, and keeps its belt.
    if (UIOverlayManager::Instance->M_isNoneState()) {
        UIContextualBeltsManager::Instance->ShowWorldBelt();
        MarkCurrentWorld();
    }
    // The count is set before the button is disabled, because disabling prints it at once. It
    // reaches the save with the next StoreTick or on exit.
    m_ButtonRemainingTicks[idx] = m_ButtonCooldownTicks[idx];
    DisableBoostButton(idx);
}

void UIStoreManager::BuyBoostNoStore(int idx)
{
    // Unlike a purchase in the store, this one leaves the button and its cooldown as they are.
    if (SelectBoost(idx))
        PinataManager::Instance->DisplayGoldenPinata(true);
}

void UIStoreManager::GiveABoostItemForFree(int idx)
{
    // The golden piñata charges the remembered cost, so the price of an earlier purchase must not
    // remain here.
    m_SelectedCost = 0;
    SetUpItem(idx);
    PinataManager::Instance->DisplayGoldenPinata(false);
}

bool UIStoreManager::SelectBoost(int idx)
{
    if (!InRange(m_BoostItemsCosts, idx))
        return false;
    // Only checks the balance; no coins leave here. A refusal comes before anything is remembered,
    // so the earlier boost and its cost stay paired.
    if (!GameData::Instance->CanAffordPremium(static_cast<float>(m_BoostItemsCosts[idx]))) {
        PopUpManager::Instance->DisplayMoreCoinsPopup(PopUpLayer::Bot, CoinType::Chilicoins);
        return false;
    }
    m_SelectedCost = m_BoostItemsCosts[idx];
    SetUpItem(idx);
    return true;
}

void UIStoreManager::SetUpItem(int idx)
{
    // GiveABoostItemForFree comes here without a check of its own; an index out of range keeps the
    // earlier prize.
    if (InRange(m_BoostItemsCosts, idx))
        m_PrizeType = static_cast<BoostPrize>(idx);
}

// The chefs' lesson calls this again at every start, which must not cut a running cooldown short.
void UIStoreManager::EnableHappinessDependentItems(bool enable)
{
    for (const int idx : ChefBoosts) {
        if (enable)
            RefreshBoostButton(idx);
        else
            ShowBoostUnavailable(idx);
    }
}

bool UIStoreManager::IfHavePermissionToModifyInfo(int idx) const
{
    return std::ranges::find(ChefBoosts, idx) == ChefBoosts.end() || TutorialManager::Instance->ChefsUnlocked();
}

double UIStoreManager::GetZantoTacoAmount() const
{
    return TacoManager::Instance->GetSlideBaseProduction() * m_ZantoTacoBoostMult;
}

double UIStoreManager::GetBasicPackTacoAmount() const
{
    // With the defaults this is 0.2 * 6000 = 1200 ticks of city production. A slide production of
    // 10 gives 60000 and a city production of 40 gives 48000, so the pack is worth the larger,
    // 60000.
    const float cityTicks = m_BasicPackRestMult * static_cast<float>(m_BasicPackMult);
    return std::max(TacoManager::Instance->GetSlideBaseProduction() * m_BasicPackMult,
                    CityBuilder::Instance->m_CityBaseProduction * cityTicks);
}

void UIStoreManager::RefreshBoostButton(int idx)
{
    // Below 1 rather than equal to 0, because counts can have gone negative.
    if (m_ButtonRemainingTicks[idx] < 1)
        EnableBoostButton(idx);
    else
        DisableBoostButton(idx);
}

void UIStoreManager::EnableBoostButton(int idx)
{
    if (!IfHavePermissionToModifyInfo(idx))
        return;
    SaveCooldowns();
    m_ButtonRefs[idx]->interactable = true;
    m_ButtonVisualRefs[idx]->sprite = m_BoostOnSaleLook;
    m_BonusTextPurchaseBtn[idx]->SetText(LanguageData::GetLanguage("Button", "purchase"));
    m_BonusTextCosts[idx]->SetText(PriceText(m_BoostItemsCosts[idx]));
}

void UIStoreManager::DisableBoostButton(int idx)
{
    if (!IfHavePermissionToModifyInfo(idx))
        return;
    // This also starts the countdown, since StoreTick moves the counts of buttons that are off.
    m_ButtonRefs[idx]->interactable = false;
    Wear(m_ButtonVisualRefs[idx], StoreLook::Unavailable);
    m_BonusTextPurchaseBtn[idx]->SetText(LanguageData::GetLanguage("Label", "waiting"));
    ShowCooldown(idx);
}

void UIStoreManager::ShowBoostUnavailable(int idx)
{
    // Asks for no permission, as it serves the very boosts that are withheld, and leaves their
    // count alone.
    m_ButtonRefs[idx]->interactable = false;
    Wear(m_ButtonVisualRefs[idx], StoreLook::Unavailable);
    m_BonusTextPurchaseBtn[idx]->SetText(LanguageData::GetLanguage("Button", "not"));
    m_BonusTextCosts[idx]->SetText(LanguageData::GetLanguage("Button", "available"));
}

void UIStoreManager::ShowCooldown(int idx)
{
    m_BonusTextCosts[idx]->SetText(
        WithIcon(InlineGraphID::COUNTDOWN, ToTimeFormat(m_ButtonRemainingTicks[idx]), DorvoColor::REDPASTEL));
}

void UIStoreManager::RefreshCooldownTexts()
{
    for (int i = 0; i < BoostCount; ++i) {
        // Withheld boosts are passed over so that a countdown does not replace their "not
        // available" words.
        if (IfHavePermissionToModifyInfo(i) && !m_ButtonRefs[i]->interactable)
            ShowCooldown(i);
    }
}

} // namespace zanto
