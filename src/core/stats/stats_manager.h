#pragma once

#include "core/base/taco_base.h"

#include <string>

namespace zanto {

struct Stat {
    // The icon and the value, as rich text.
    std::string GetText() const;

    bool m_AfterResetOnly = false;
    InlineGraphID m_Inline = InlineGraphID::TACO;
    std::string m_Subgroup{}; // the key of its label
    PrintType m_PrintType = PrintType::To4Digits;
    double m_Value = 0;
    double m_MaxValue = 0; // shown by the Limited form
};

// The figures behind the statistics screen. Four follow the clock; the rest are gathered when the screen opens.
class StatsManager : public TacoBase, public Single<StatsManager> {
public:
    using Stat = zanto::Stat;

    void Initialize();
    void OnTick();
    void RefillStaticStats();

    // Refreshed at every tick
    Stat m_CoinsFound;
    Stat m_TimeToNextDay;
    Stat m_TacosSinceReset;
    Stat m_SwipesSinceReset;

    // Refilled on demand
    Stat m_CityBaseTPS;
    Stat m_TortillaBaseTPS;
    Stat m_PlayedTimeSinceReset;
    Stat m_IngrUsedSinceReset;
    Stat m_DropsCollectedSinceReset;
    Stat m_LeveledChefsSinceReset;
    Stat m_LuckyChanceTriggered;
    Stat m_PrestigeLevels;
    Stat m_PinatasOpened;
    Stat m_SuperPinatasOpened;
    Stat m_MaxBonusSalsa;
    Stat m_QuestCompleted;
    Stat m_ZantaSuertesDone;

    // Refilled on demand, once the game has been reset
    Stat m_TotalPlayedTime;
    Stat m_TacosSinceAlways;
    Stat m_SwipesSinceAlways;
    Stat m_IngrUsedSinceAlways;
    Stat m_DropsCollectedSinceAlways;
    Stat m_GameResets;
    Stat m_CosmicSeedsSinceAlways;
    Stat m_RelicUnlocked;
    Stat m_PerksUnlocked;

private:
    void RefillThisRun();
    void RefillAllTime();
};

} // namespace zanto
