// GameData's protocols: loading, the tick dispatch, leaving the game and ending a run.
#include "core/state/game_data.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/stats/stats_manager.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/counters/score_display.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/restaurants/restaurant.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "economy/roll/taco_manager.h"
#include "economy/sky/background_controller.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper.h"
#include "engine/base/log.h"
#include "platform/prefs.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/events/event_manager.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/talisman_pinata.h"
#include "progression/quests/quest_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/cloud/game_save_manager.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/avisos/avisos_controller.h"

#include <algorithm>
#include <cmath>

namespace zanto {
namespace {

using platform::Prefs;

SaveDataManager& Save()
{
    return *SaveDataManager::Instance;
}

// Writes the cleared state to the save and leaves m_CurCarne in memory as it is; the new run
// starts from these values when the scene reloads.
void ClearCityAndCarnes()
{
    for (Restaurant* restaurant : CityBuilder::Instance->m_RestaurantRefs)
        restaurant->SaveClearedForReset();
    Save().SaveRestaurantCount(0);
    Save().SaveCurCarne(0);
    Save().ClearCarneLevels();
    // A full tick normally stamps this time, but ticks stop during a reset, so it is stamped here.
    Save().SaveCheckoutTime(TimeManager::Now().ToText());
}

// A relic that is acquired but not available sits in a slot. Relics never acquired must be
// skipped, or the reset would hand them out, and those already available must not be added a
// second time.
void ReturnRelicsFromSlots()
{
    Inventory& inventory = *Inventory::Instance;
    for (int relic = 0; relic < inventory.GetRelicsSize(); ++relic) {
        if (inventory.IsRelicAcquired(relic) && !inventory.IsRelicAvailable(relic))
            inventory.AddRelicToInventory(relic);
    }
}

// Timers, stocks and offers that do not carry over into the next run.
void ClearRunningFeatures()
{
    using namespace SaveKey;

    TacoStatueManager::Instance->ForgetExpedition();
    // Saved at once, as the run's zeros are: the scene reloads only when the planets have faded out.
    PinataManager::Instance->m_CurTimeToNextPinata = 0;
    // Saves the field zeroed just above, so the two lines must keep this order or the old
    // countdown would be written back.
    PinataManager::Instance->SaveTimeToNextPinata();
    UIStoreManager::Instance->ClearBoostTick();
    Save().ClearBoostsTicks();

    // Three treatments follow: these keys are always written as 0, the next group is zeroed only
    // where a key exists, so an absent one stays absent, and the last group is deleted, so that
    // reads fall back to their defaults.
    for (Name key : {PinataStock, MultiPinataPending, EventGoodChanceIDx, EventManagerState})
        Prefs().SetInt(key, 0);
    for (Name key : {TalismanPinataCooldown, AutoTapTicks, AutoTapCooldown}) {
        if (Prefs().HasKey(key))
            Prefs().SetInt(key, 0);
    }
    for (Name key : {PerksBoughtThisRun, RootPaidOnArrival, ExpeditionInfo, ActiveEvent, EventBonus, EventOfflineTime,
                     EventOnlineTime, EventCounterTime, QuestCurAmount, QuestIteration, LoyaltyCoins, LoyaltySlots,
                     LoyaltySlotsCoins, LoyaltyTacos, LoyaltyTacosCoins, LoyaltyRestaurants, LoyaltyCarnes})
        Prefs().DeleteKey(key);
}

} // namespace

// Copies the save into the fields and must run before anything saves, or the starting zeros would
// overwrite the player's progress. The tuning must be loaded already, since the seed divisor comes
// from it. The day's chili coin tally is not read here.
void GameData::GetSaveData(bool cheatFound)
{
    const SaveDataManager& save = Save();
    // The base line is a power of ten: 6 makes one million tacos the unit whose cube root gives
    // the seeds.
    m_SeedDivisor = std::pow(10.0, m_SeedsBaseLine);
    m_CheetosFound = cheatFound;

    // Both start equal, so the first half tick does not take the loaded balance for a change and
    // count up to it from 0.
    m_TacosAmount = m_PrevTacoAmount = save.GetTacos();
    m_PremiumCoinAmout = save.GetPremiumCoin();
    m_MedalsAmount = save.GetMedals();
    m_CosmicSeedAmount = save.GetCosmicSeedsAmount();

    m_TacosThisReset = save.GetTacosThisReset();
    m_SwipesThisReset = save.GetSwipesThisReset();
    m_IngrUsedThisReset = save.GetIngrUsedThisReset();
    m_DropsCollectedThisReset = save.GetDropsCollectedThisReset();
    m_TacosAllTime = save.GetTacosAllTime();
    m_SwipesAllTime = save.GetSwipesAllTime();
    m_IngrUsedAllTime = save.GetIngrUsedAllTime();
    m_DropsCollectedAllTime = save.GetDropsCollectedAllTime();
    m_NormalPinatasOpened = save.GetNormalPinatasOpened();
    m_SuperPinatasOpened = save.GetSuperPinatasOpened();
    m_MaxBonusSalsaReached = save.GetMaxBonusSalsaReached();
    m_QuestsCompleted = save.GetQuestsCompleted();
    m_ZantaSuertesTriggered = save.GetZantaSuertesTriggered();
    m_LuckyChanceTriggered = save.GetLuckyChanceTriggered();
    m_GameResets = save.GetGameResets();
    m_CosmicSeedsGenerated = save.GetCosmicSeedsGenerated();

    // Owned features are stored as numbers, and anything above 0 counts as owned.
    m_TalismanZantaSuertePlusActivated = save.GetTalismanZantaSuertePlusStatus() > 0;
    m_TalismanPinataActivated = save.GetTalismanPinataStatus() > 0;
    m_TalismanPlanetSeedActivated = save.GetTalismanPlanetSeedStatus() > 0;
    m_TacoClonerActivated = save.GetTacoClonerStatus() > 0;
    m_ChiliClonerActivated = save.GetChiliClonerStatus() > 0;
    m_AutoTapActivated = save.GetAutoTapStatus() > 0;
    m_TacoTapActivated = save.GetTacoTapActive() > 0;
    // Clamped because a saved level outside the known range, such as -1, would otherwise reach the
    // code that uses the level; -1 loads as 0.
    m_TacoTapLevel = std::clamp(save.GetTacoTapStatus(), 0, TopTacoTapLevel);

    m_CurCarne = save.GetCurCarne();
    TacoManager::Instance->UpdateCarne3D(m_CurCarne);
    m_IsLegacy = save.GetLoyaltyEnabled();
    // Takes the first restaurant without checking for one, so the city must have built its
    // restaurants before a legacy save is loaded.
    if (m_IsLegacy)
        CityBuilder::Instance->m_RestaurantRefs.front()->m_Controller->SetupLegacyWindow();
}

// The profits, the mark that their time is counted and the new balance have to be saved together.
// With the mark alone the player would lose the profits; with the balance alone the same absence
// would be paid twice.
void GameData::FakeStart()
{
    CityBuilder::Instance->CalcOfflineProfits();
    // The first tick is still seconds away, and the game may be closed before it.
    TimeManager::Instance->SaveOfflineTimeAsCounted();
    Save().SaveTacosAmount(m_TacosAmount);
    SaveRunCounters();
    ScoreDisplay::Instance->UpdateChilliAmount(m_PremiumCoinAmout);
}

void GameData::OnTick(bool firstTick)
{
    // While this is set, AddTacos and SpendTacos skip their own save, which spares a write for
    // each change within the tick. It must be cleared at the end, or later purchases would wait
    // for a full tick to be saved.
    m_IsTickTime = true;
    // True only for the first tick of this object. The call with one value sets the counter
    // directly, with no earlier amount to move from.
    if (std::exchange(m_firstTime, false))
        ScoreDisplay::Instance->UpdateValues(m_TacosAmount);
    if (firstTick)
        FullTick();
    else
        HalfTick();
    m_IsTickTime = false;
}

// Profits come first so that SaveRun stores them in the same tick, and the checkout time follows
// so that it matches the saved balance. The statistics come last and read the counters as this
// tick left them.
void GameData::FullTick()
{
    CityBuilder::Instance->UpdateTickProfits();
    SaveRun();
    Save().SaveCheckoutTime(TimeManager::Now().ToText());
    AvisosController::Instance->AvisosTick();
    RefreshTickFlags();
    StatsManager::Instance->OnTick();
}

void GameData::HalfTick()
{
    ScoreDisplay& score = *ScoreDisplay::Instance;

    TacoStatueManager::Instance->OnTickPassed();
    TalismanPinata::Instance->OnTick();
    AutoTapper::Instance->OnTick();
    // The exchange hands over the old amount and remembers the new one: going from 100 to 150
    // calls UpdateValues(150, 100) and leaves 150 for the next comparison. A change made further
    // down in this half tick shows in the next one.
    if (m_TacosAmount != m_PrevTacoAmount)
        score.UpdateValues(m_TacosAmount, std::exchange(m_PrevTacoAmount, m_TacosAmount));
    TacoDropManager::Instance->OnTick();
    BackgroundController::Instance->UpdateTick();
    UIRestaurantEditManager::Instance->OnTick();
    CityBuilder::Instance->UpdateUpgradeArrows();
    // Random events stand still during the intro sequence, so none can start in the middle of it.
    if (!TutorialManager::Instance->m_OnIntroSequence)
        EventManager::Instance->EventTick();
    // A free tapper that was running when the auto tapper was bought still has to run out.
    if (!m_AutoTapActivated || FreeTacoTapper::Instance->IsActive())
        FreeTacoTapper::Instance->FreeTacoTapperTick();
    PremiumStoreManager::Instance->CheckTemporaryItems();
    UIStoreManager::Instance->StoreTick();
    score.TryUpdateRate();
    score.UpdateEcoDisplay(m_PremiumCoinAmout, m_MedalsAmount, m_CosmicSeedAmount);
}

// The zero is saved here because SaveRun does not write this tally; without it, a restart would
// bring yesterday's count back.
void GameData::ResetNewDayFlags()
{
    Log::Info("ITS A NEW DAY, ALELUYA!!");
    m_PremiumCoinThisDay = 0;
    Save().SaveChilicoinThisDay(0);
}

// The countdown of the random events is saved only when closingApp is true; the rest is saved
// either way.
void GameData::ExitProtocol(bool closingApp)
{
    SaveRun();
    if (closingApp)
        EventManager::Instance->ExitProtocol();
}

// A desktop can end the game without a word (a crash, a power cut, the out-of-memory killer), so what leaving the game
// saves is saved at every full tick too, and a crash loses no more than the last second. The tick stops for a reset
// until the scene reloads, so that it never writes the run back over the keys that the reset cleared.
void GameData::SaveRun()
{
    TimeManager::Instance->SavePlayedTime();
    // Chili coins and medals are absent from this method because their setters save each change at
    // once, whereas tacos from rolls and ticks rely on this line.
    Save().SaveTacosAmount(m_TacosAmount);
    SaveRunCounters();

    PinataManager::Instance->SaveTimeToNextPinata();
    QuestManager::Instance->ExitProtocol();
    PremiumStoreManager::Instance->ExitProtocol();
    UIStoreManager::Instance->ExitProtocol();
    TacoStatueManager::Instance->TrySaveTicks();
}

// Covers the run's counters and those that no reset touches, except the resets and the generated
// seeds, which the reset protocol saves itself. A new counter needs a line here and one in
// GetSaveData, or it is lost at the next start.
void GameData::SaveRunCounters() const
{
    SaveDataManager& save = Save();
    save.SaveTacosThisReset(m_TacosThisReset);
    save.SaveSwipesThisReset(m_SwipesThisReset);
    save.SaveIngrUsedThisReset(m_IngrUsedThisReset);
    save.SaveDropsCollectedThisReset(m_DropsCollectedThisReset);
    save.SaveNormalPinatasOpened(m_NormalPinatasOpened);
    save.SaveSuperPinatasOpened(m_SuperPinatasOpened);
    save.SaveMaxBonusSalsaReached(m_MaxBonusSalsaReached);
    save.SaveQuestsCompleted(m_QuestsCompleted);
    save.SaveZantaSuertesTriggered(m_ZantaSuertesTriggered);
    save.SaveLuckyChanceTriggered(m_LuckyChanceTriggered);
}

// The order matters: totals, records and the report read what the run achieved, so they come
// before the clearing. ReportReset, for one, needs PerksBoughtThisRun, which ClearRunningFeatures
// deletes.
void GameData::DoResetProtocol()
{
    Save().SaveResetStatus(0);
    // Raised before the report, which recognises the first reset by a count of exactly 1.
    m_GameResets = SaturatingAdd(m_GameResets, 1);
    Save().SaveGameResets(m_GameResets);
    GameSaveManager::Instance->ReportScoreToLeaderBoard(GSLeaderBoardType::LB_GAME_RESETS, m_GameResets);
    AchievementManager::Instance->TryUnlockAchievement(AchievementType::MAKE_RITUALS, m_GameResets);

    FoldRunIntoAllTime();
    SaveBestRun();
    ReportReset();
    TutorialManager::Instance->ResetApplied();

    ClearCityAndCarnes();
    ReturnRelicsFromSlots();
    ClearRunningFeatures();
}

// The totals and the run's zeros are saved together, or a crash in the closing fade would count the run twice.
void GameData::FoldRunIntoAllTime()
{
    TimeManager::Instance->UpdateTotalPlayedTime();
    // Moves the value in one step: 500 of all time and 120 of this run become 620 and 0. The
    // integer counters below saturate as well, since their sum could overflow.
    m_TacosAllTime += std::exchange(m_TacosThisReset, 0);
    m_SwipesAllTime += std::exchange(m_SwipesThisReset, 0);
    m_IngrUsedAllTime = SaturatingAdd(m_IngrUsedAllTime, std::exchange(m_IngrUsedThisReset, 0));
    m_DropsCollectedAllTime = SaturatingAdd(m_DropsCollectedAllTime, std::exchange(m_DropsCollectedThisReset, 0));

    SaveDataManager& save = Save();
    TimeManager::Instance->SavePlayedTime();
    save.SaveTacosAllTime(m_TacosAllTime);
    save.SaveSwipesAllTime(m_SwipesAllTime);
    save.SaveIngrUsedAllTime(m_IngrUsedAllTime);
    save.SaveDropsCollectedAllTime(m_DropsCollectedAllTime);
    save.SaveCosmicSeedsGenerated(m_CosmicSeedsGenerated);
    // Writes the zeros that the exchanges left behind, which completes the pair of totals and
    // cleared run.
    SaveRunCounters();
}

// Records only ever rise, and an equal result writes nothing. Both are compared with the values in
// memory, so this has to run while those still describe the finished run.
void GameData::SaveBestRun() const
{
    const int restaurants = CityBuilder::Instance->m_RestaurantCount;
    if (Save().GetGlobalRestaurantCount() < restaurants)
        Save().SaveGlobalRestaurantCount(restaurants);
    if (Save().GetGlobalCarneCount() < m_CurCarne)
        Save().SaveGlobalCarneCount(m_CurCarne);
}

void GameData::ReportReset() const
{
    AnalyticParams params{
        {AnalyticParam::GAME_TIME, TimeManager::Instance->GetPlayedTime()},
        {AnalyticParam::REAL_TIME, GetDaysPassed(Save().GetInstallDate())},
    };
    // The first reset sends two events: this one with the two times only, then the general one,
    // which gets the perk and reset figures added below.
    if (m_GameResets == 1)
        AnalyticsService::Instance()->LogEvent("FIRST_RESET", params);

    params[AnalyticParam::PERK_PURCHASED] = std::to_string(Prefs().GetInt(SaveKey::PerksBoughtThisRun));
    params[AnalyticParam::RESETS] = ToAnalyticInterval(m_GameResets, 5);
    AnalyticsService::Instance()->LogEvent("RESET_ACTIVATED", params);
}

} // namespace zanto
