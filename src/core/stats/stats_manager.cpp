/*
 * Gathers the figures of the statistics screen from the game state, the city, the clock, the
 * inventory and the perks, and turns each into text. Values that move all the time are copied at
 * every full tick, followed by a refresh of the screen. The others are copied only when
 * RefillStaticStats is called, which also reports the roll count to the leaderboard. The stats are
 * copies, so changing one does not affect the game.
 */
#include "core/stats/stats_manager.h"

#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/roll/taco_manager.h"
#include "engine/base/numbers.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "services/cloud/game_save_manager.h"
#include "ui/screens/ui_stats_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace zanto {

std::string Stat::GetText() const
{
    const std::string icon = TacoBase::GetInlineStr(m_Inline);
    switch (m_PrintType) {
    // Values are doubles, and converting one beyond the range of int is undefined, so it is
    // saturated first.
    case PrintType::TimeFormat: return icon + TacoBase::ToTimeFormat(SaturateToInt(m_Value));
    case PrintType::To4Digits: return icon + TacoBase::To4DFormat(m_Value);
    case PrintType::Percentage: return icon + ToPercent(m_Value);
    case PrintType::Limited: return icon + ToFixed(m_Value) + "/" + ToFixed(m_MaxValue);
    // An unhandled type shows up as readable text on the screen instead of failing.
    default: return fmt::format("Print type not found: {}", EnumName(m_PrintType));
    }
}

void StatsManager::Initialize()
{
    UIStatsManager::Instance->FakeStart();
}

void StatsManager::OnTick()
{
    const GameData& game = *GameData::Instance;
    m_CoinsFound.m_Value = game.m_PremiumCoinThisDay;
    // Copied anew each time because the chili cloner changes the daily maximum during play.
    m_CoinsFound.m_MaxValue = game.MaxChilicoinPerDay();
    m_TimeToNextDay.m_Value = game.m_TicksToNextDay;
    m_TacosSinceReset.m_Value = game.m_TacosThisReset;
    m_SwipesSinceReset.m_Value = game.m_SwipesThisReset;
    UIStatsManager::Instance->RefreshTickValues();
}

void StatsManager::RefillStaticStats()
{
    // Just below the largest 64-bit integer, about 9.22e18, so that the cast of a huge roll count
    // stays defined.
    constexpr double highestScore = 9e18;

    const GameData& game = *GameData::Instance;
    const bool wasReset = game.m_GameResets >= 1;
    RefillThisRun();
    // Before the first reset the run is the whole history, so the totals are left unfilled.
    if (wasReset)
        RefillAllTime();

    // Must follow RefillAllTime, which has just set this sum; without a reset it would be stale,
    // so the run's own count is used.
    const double rolls = wasReset ? m_SwipesSinceAlways.m_Value : game.m_SwipesThisReset;
    GameSaveManager::Instance->ReportScoreToLeaderBoard(GSLeaderBoardType::LB_SWIPES,
                                                        static_cast<std::int64_t>(std::min(rolls, highestScore)));
}

void StatsManager::RefillThisRun()
{
    const GameData& game = *GameData::Instance;
    const CityBuilder& city = *CityBuilder::Instance;
    m_CityBaseTPS.m_Value = city.m_CityMaxBaseProduction;
    m_TortillaBaseTPS.m_Value = TacoManager::Instance->GetSlideBaseProduction();
    m_PlayedTimeSinceReset.m_Value = TimeManager::Instance->GetPlayedTimeInSeconds();
    m_IngrUsedSinceReset.m_Value = game.m_IngrUsedThisReset;
    m_DropsCollectedSinceReset.m_Value = game.m_DropsCollectedThisReset;
    m_LeveledChefsSinceReset.m_Value = city.GetLeveledChefs();
    m_LuckyChanceTriggered.m_Value = game.m_LuckyChanceTriggered;
    m_PrestigeLevels.m_Value = city.GetPrestigeLevels();
    m_PrestigeLevels.m_MaxValue = city.GetMaxPrestigeLevels();
    m_PinatasOpened.m_Value = game.m_NormalPinatasOpened;
    m_SuperPinatasOpened.m_Value = game.m_SuperPinatasOpened;
    m_MaxBonusSalsa.m_Value = game.m_MaxBonusSalsaReached;
    m_QuestCompleted.m_Value = game.m_QuestsCompleted;
    m_ZantaSuertesDone.m_Value = game.m_ZantaSuertesTriggered;
}

// The all-time fields hold finished runs only, so the current run is added to each. The casts
// prevent int overflow: 2,000,000,000 and 500,000,000 drops make 2.5 billion, past the int limit.
void StatsManager::RefillAllTime()
{
    const GameData& game = *GameData::Instance;
    m_TotalPlayedTime.m_Value = TimeManager::Instance->GetPlayedTimeSinceAlwaysInSeconds();
    m_TacosSinceAlways.m_Value = game.m_TacosAllTime + game.m_TacosThisReset;
    m_SwipesSinceAlways.m_Value = game.m_SwipesAllTime + game.m_SwipesThisReset;
    m_IngrUsedSinceAlways.m_Value = static_cast<double>(game.m_IngrUsedAllTime) + game.m_IngrUsedThisReset;
    m_DropsCollectedSinceAlways.m_Value =
        static_cast<double>(game.m_DropsCollectedAllTime) + game.m_DropsCollectedThisReset;
    m_GameResets.m_Value = game.m_GameResets;
    m_CosmicSeedsSinceAlways.m_Value = game.m_CosmicSeedsGenerated;
    m_RelicUnlocked.m_Value = Inventory::Instance->GetRelicsUnlocked();
    m_PerksUnlocked.m_Value = PerkManager::Instance->m_PerksUnlocked;
}

} // namespace zanto
