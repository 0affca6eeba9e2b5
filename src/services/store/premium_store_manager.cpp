/*
 * Keeps the welcome pack's countdown and turns purchases into rewards. CountTimeAway takes the
 * time away off the saved countdown, InitializeManager then decides whether the offer still
 * stands, and CheckTemporaryItems lowers it tick by tick. A purchase goes through
 * ApplyTransactionComplete to Grant, which changes GameData and refills the entries affected,
 * before the success popup and the store layout follow. The saved welcome pack status is what
 * counts in the end, since RefreshManager reads it back.
 */
#include "services/store/premium_store_manager.h"

#include "core/audio/audio_manager.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/counters/score_display.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/pinatas/talisman_pinata.h"
#include "progression/ritual/ui_reset_manager.h"
#include "services/store/premium_item.h"
#include "services/store/ui_store_layout_ctrl.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorials.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

using Item = PremiumItemType;

constexpr float OfferAlertDelay = 2;

void PlayPurchaseSound()
{
    AudioManager::Instance->PlaySFXSpecific(SFXID::PremiumPurchase0);
}

} // namespace

// Has to run before InitializeManager, which looks only at m_WelcomePackTicks and would otherwise
// miss the time away.
void PremiumStoreManager::CountTimeAway()
{
    SaveDataManager& save = *SaveDataManager::Instance;
    if (save.GetWelcomePackStatus())
        return;
    // The pack is offered for a day: a longer offer is damage, which would never end.
    const int saved = std::clamp(save.GetWelcomPackTicks(), 0, TimeManager::m_TicksPerDay);
    // An absence longer than the rest of the offer stops at zero: 500 ticks left and 800 away
    // gives 0, and LoadWelcomePack then ends the offer.
    m_WelcomePackTicks = std::max(saved - TimeManager::Instance->m_OfflineTicks, 0);
    save.SaveWelcomePackTicks(m_WelcomePackTicks);
}

void PremiumStoreManager::InitializeManager()
{
    m_WelcomePackExpired = SaveDataManager::Instance->GetWelcomePackStatus();
    if (!m_WelcomePackExpired)
        LoadWelcomePack();
    m_Loaded = true;
    RefreshManager();
}

void PremiumStoreManager::LoadWelcomePack()
{
    // The alert is tried after a delay, and the callback checks the offer again because it may
    // have been bought or run out meanwhile.
    if (m_WelcomePackTicks > 0)
        After(OfferAlertDelay, [this] { TrySubscribeOfferLimitedAlert(); });
    else
        EndWelcomePack();
}

void PremiumStoreManager::CheckTemporaryItems()
{
    // Ticks that arrive before loading must not count down or save a value that isn't ready.
    if (!m_Loaded || m_WelcomePackExpired)
        return;
    // The checkout time is saved every tick; after a crash the countdown must be as fresh as it is.
    SaveDataManager::Instance->SaveWelcomePackTicks(--m_WelcomePackTicks);
    if (m_WelcomePackTicks <= 0) {
        // The offer must be ended before the refresh, because the entry hides itself by the status
        // saved there.
        EndWelcomePack();
        RefreshManager();
    } else if (UIStoreManager::Instance->m_OverlayDisplayed) {
        // The countdown label is only rewritten while the store overlay is open; the time itself
        // runs on regardless.
        ShowCountdown();
    }
}

void PremiumStoreManager::ExitProtocol()
{
    // Quitting before loading is done, or after the offer has ended, writes nothing.
    if (m_Loaded && !m_WelcomePackExpired)
        SaveDataManager::Instance->SaveWelcomePackTicks(m_WelcomePackTicks);
}

void PremiumStoreManager::RefreshManager()
{
    // Setting m_WelcomePackExpired without saving the status would be undone here.
    m_WelcomePackExpired = SaveDataManager::Instance->GetWelcomePackStatus();
    for (PremiumItem* item : m_PremiumItems)
        item->FillData();
    ScoreDisplay::Instance->UpdateTacoClonerUI();
}

void PremiumStoreManager::RefreshData()
{
    // Once the offer has ended its entry stays hidden, so only the basic pack is filled again.
    if (!m_WelcomePackExpired) {
        Widget(Item::WelcomePack).FillData();
        ShowCountdown();
    }
    Widget(Item::BasicPack).FillData();
}

void PremiumStoreManager::ShowCountdown()
{
    Widget(Item::WelcomePack).m_ItemBtnLabel->SetText(ToTimeFormat(m_WelcomePackTicks));
}

void PremiumStoreManager::TrySubscribeOfferLimitedAlert()
{
    // The alert is for the last stretch: with more ticks left than the threshold, nothing is
    // subscribed.
    if (!m_WelcomePackExpired && m_WelcomePackTicks <= m_MinWelcomePacksToDisplayAviso)
        AvisosController::Instance->TrySubscribeAviso(AvisoID::OfferLimited, 0);
}

void PremiumStoreManager::EndWelcomePack()
{
    m_WelcomePackExpired = true;
    // Both the member and the save are set, the first to stop the countdown at once and the second
    // to keep the pack from returning in the next session.
    SaveDataManager::Instance->SaveWelcomePack(true);
    AvisosController::Instance->TryUnsuscribeAviso(AvisoID::OfferLimited);
}

void PremiumStoreManager::ApplyTransactionComplete(std::string_view itemID)
{
    // Finds the type whose enum name matches the ID, the reverse of what
    // PremiumItem::PurchaseClick sends. An unknown ID is logged and grants nothing.
    for (int kind = 0; kind < PremiumItemCount; ++kind) {
        if (const auto item = static_cast<PremiumItemType>(kind); EnumName(item) == itemID) {
            ApplyTransactionComplete(item);
            return;
        }
    }
    Log::Error("The store has no item called {}", itemID);
}

void PremiumStoreManager::ApplyTransactionComplete(PremiumItemType item)
{
    // The reward comes first, since the popup needs the value that Grant returns: coins for packs
    // and heaps, a rung counted from zero for tappers, and 0 for the rest.
    const int value = Grant(item);
    PopUpManager::Instance->DisplayZantoShopPopupSuccess(item, static_cast<float>(value), true);

    if (item == Item::TacoTap || item == Item::TacoTap2 || item == Item::TacoTap3)
        FreeTacoTapper::Instance->UpdateIcon();
    else if (item == Item::AutoTap)
        TutorialManager::Instance->m_TUTO_FreeTacoTapper->MoveToStagePart(TUTOFreeTacoTapper::LocalStage::Deactivate);
    // A purchase can hide its entry or reveal the next one, so the layout is built again after the
    // entries were refilled.
    UIStoreLayoutCtrl::Instance()->InitializeStoreLayout();
}

int PremiumStoreManager::Grant(PremiumItemType item)
{
    switch (item) {
    case Item::WelcomePack: PurchaseWelcomePack(); return m_WelcomePackChilicoins;
    case Item::BasicPack: PurchaseBasicPack(); return m_WelcomePackChilicoins;
    case Item::ChiliCoin0:
    case Item::ChiliCoin1:
    case Item::ChiliCoin2:
    case Item::ChiliCoin3: {
        // The four heaps must follow each other in the enum: ChiliCoin2 is two past ChiliCoin0 and
        // takes the third value.
        const int coins = m_ChilicoinsValues[Index(item) - Index(Item::ChiliCoin0)];
        PurchaseChilicoins(coins);
        return coins;
    }
    case Item::TacoTap:
    case Item::TacoTap2:
    case Item::TacoTap3: {
        // The rung counts from zero but levels from one, so TacoTap2 buys level 2 and reports 1 to
        // the popup.
        const int rung = Index(item) - Index(Item::TacoTap);
        PurchaseTacoTap(rung + 1);
        return rung;
    }
    case Item::TacoCloner: PurchaseTacoCloner(); break;
    case Item::AutoTap: PurchaseAutoTap(); break;
    case Item::ChiliCoinCloner: PurchaseChiliCloner(); break;
    case Item::TalismanPinata: PurchaseTalismanPinata(); break;
    case Item::TalismanSuerte: PurchaseTalismanSuerte(); break;
    case Item::TalismanSeed: PurchaseTalismanSeed(); break;
    }
    return 0;
}

void PremiumStoreManager::ToggleTacoTap()
{
    GameData::Instance->SetTacoTapActive(!GameData::Instance->m_TacoTapActivated);
}

void PremiumStoreManager::PurchaseWelcomePack()
{
    // The contents are those of the basic pack; ending the offer afterwards is what makes it a
    // single purchase, and the refresh then hides the entry.
    PurchaseBasicPack();
    EndWelcomePack();
    RefreshManager();
}

void PremiumStoreManager::PurchaseBasicPack()
{
    PurchaseChilicoins(m_WelcomePackChilicoins);
    GameData::Instance->AddTacos(UIStoreManager::Instance->GetBasicPackTacoAmount(), true);
}

void PremiumStoreManager::PurchaseChilicoins(int amount)
{
    PlayPurchaseSound();
    GameData::Instance->AddPremiumCoins(amount, false, {});
}

void PremiumStoreManager::PurchaseTacoCloner()
{
    PlayPurchaseSound();
    GameData::Instance->SetTacoClonerActive(true);
    // The packs' offers show their tacos as the cloner pays them, so they change with it, the store open or not.
    RefreshManager();
}

void PremiumStoreManager::PurchaseTacoTap(int lvl)
{
    GameData& game = *GameData::Instance;
    // Keeps the level from going down: with level 3 owned, a call for 2 returns before any sound
    // or change.
    if (lvl < game.m_TacoTapLevel)
        return;
    PlayPurchaseSound();
    game.SetTacoTapStatus(lvl);
    game.SetTacoTapActive(true);
    EventManager::Instance->TryStopTacoTapperEvent();
    // All entries are refilled because the level also decides whether the next rung and the auto
    // tapper are shown.
    RefreshManager();
}

void PremiumStoreManager::PurchaseAutoTap()
{
    PlayPurchaseSound();
    GameData::Instance->SetAutoTapActive(true);
    // The flag is set first, since FillData reads it to mark the entry as owned.
    Widget(Item::AutoTap).FillData();
    AutoTapper::Instance->FakeStart(0);
}

void PremiumStoreManager::PurchaseChiliCloner()
{
    PlayPurchaseSound();
    GameData::Instance->SetChiliClonerActive(true);
    Widget(Item::ChiliCoinCloner).FillData();
}

void PremiumStoreManager::PurchaseTalismanPinata()
{
    PlayPurchaseSound();
    GameData::Instance->SetTalismanPinataActive(true);
    TutorialManager::Instance->m_TUTOPinata->IncidentCheck(Incident::TalismanBought, 0);
    Widget(Item::TalismanPinata).FillData();
    TalismanPinata::Instance->FakeStart();
}

void PremiumStoreManager::PurchaseTalismanSuerte()
{
    PlayPurchaseSound();
    GameData::Instance->SetTalismanZantaSuertePlusActive(true);
    TutorialManager::Instance->m_TUTOZantaSuerte->IncidentCheck(Incident::TalismanBought, 0);
    Widget(Item::TalismanSuerte).FillData();
}

void PremiumStoreManager::PurchaseTalismanSeed()
{
    PlayPurchaseSound();
    GameData::Instance->SetTalismanPlanetSeedActive(true);
    Widget(Item::TalismanSeed).FillData();
    // It is suggested over the open ritual, whose seed icon it doubles.
    UIResetManager::Instance->ShowHideReset(true);
}

} // namespace zanto
