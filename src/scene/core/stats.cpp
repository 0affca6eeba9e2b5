// The figures of the statistics screen: their icons, captions and formats.
#include "core/save/save_data_utils.h"
#include "core/stats/stats_manager.h"
#include "scene/core/core.h"
#include "scene/stage.h"

namespace zanto::scene {
namespace {

// Fills each figure of StatsManager with an icon, a caption key and a print format; the key goes
// into m_Subgroup. OfAllTime extends OfThisRun, so both kinds of figure share one recipe and
// differ in a flag. The counted values themselves are not set here, only two upper limits.
Stat OfThisRun(std::string labelKey, InlineGraphID icon, PrintType form = PrintType::To4Digits)
{
    return {.m_Inline = icon, .m_Subgroup = std::move(labelKey), .m_PrintType = form};
}

// Until the first reset, a total over all time equals that of the current run, and the flag marks
// the figures for which this holds.
Stat OfAllTime(std::string labelKey, InlineGraphID icon, PrintType form = PrintType::To4Digits)
{
    Stat stat = OfThisRun(std::move(labelKey), icon, form);
    stat.m_AfterResetOnly = true;
    return stat;
}

} // namespace

void BuildStats(Stage& stage)
{
    using enum InlineGraphID;
    // The using enum above covers the icons alone, so the formats get short names of their own.
    constexpr PrintType TimeFormat = PrintType::TimeFormat;
    constexpr PrintType Percentage = PrintType::Percentage;
    constexpr PrintType Limited = PrintType::Limited;

    auto& stats = stage.Manager<StatsManager>("stats");
    stats.m_CoinsFound = OfThisRun("coins_found", CHILICOIN, Limited);
    stats.m_TimeToNextDay = OfThisRun("next_day", COUNTDOWN, TimeFormat);
    stats.m_TacosSinceReset = OfThisRun("tacos", TACO);
    stats.m_SwipesSinceReset = OfThisRun("rolls", SWIPE);
    stats.m_CityBaseTPS = OfThisRun("city_rate", TPSTACO);
    stats.m_TortillaBaseTPS = OfThisRun("roll_yield", TORTILLA);
    stats.m_PlayedTimeSinceReset = OfThisRun("time", CLOCK, TimeFormat);
    stats.m_IngrUsedSinceReset = OfThisRun("ingredients", INGREDIENT);
    stats.m_DropsCollectedSinceReset = OfThisRun("drops", TACODROP);
    stats.m_LeveledChefsSinceReset = OfThisRun("chefs", CHEFS);
    stats.m_LuckyChanceTriggered = OfThisRun("lucky", LUCKY);
    stats.m_PrestigeLevels = OfThisRun("prestige", PRESTIGE, Limited);
    stats.m_PinatasOpened = OfThisRun("pinatas", PINATA_1);
    stats.m_SuperPinatasOpened = OfThisRun("super_pinatas", PINATA_2);
    stats.m_MaxBonusSalsa = OfThisRun("salsa", SALSABONUS, Percentage);
    stats.m_QuestCompleted = OfThisRun("quests", QUEST);
    stats.m_ZantaSuertesDone = OfThisRun("events", SUERTE);

    // These reuse icons of the run's figures, such as CLOCK and TACO, so the caption key is what
    // tells the two apart.
    stats.m_TotalPlayedTime = OfAllTime("all_time", CLOCK, TimeFormat);
    stats.m_TacosSinceAlways = OfAllTime("all_tacos", TACO);
    stats.m_SwipesSinceAlways = OfAllTime("all_rolls", SWIPE);
    stats.m_IngrUsedSinceAlways = OfAllTime("all_ingredients", INGREDIENT);
    stats.m_DropsCollectedSinceAlways = OfAllTime("all_drops", TACODROP);
    stats.m_GameResets = OfAllTime("rituals", RITUAL);
    stats.m_CosmicSeedsSinceAlways = OfAllTime("seeds", SEED);
    stats.m_RelicUnlocked = OfAllTime("relics", RELIC, Limited);
    stats.m_PerksUnlocked = OfAllTime("perks", PERK, Limited);
    // The limits have to follow the assignments above, since each of those replaces the whole Stat
    // and would wipe a limit set earlier.
    stats.m_RelicUnlocked.m_MaxValue = Index(RelicType::MAX);
    stats.m_PerksUnlocked.m_MaxValue = SaveDataUtils::PlanetCount;
}

} // namespace zanto::scene
