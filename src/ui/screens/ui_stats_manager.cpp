/*
 * Maps each row of the statistics page to a member of the stats manager and writes the texts into
 * the labels. Headers and descriptions are filled by one call, values by another, and the first
 * rows can be refreshed separately while the page is up. The number of prestige resets decides
 * whether the all-time part gets text or blanks.
 */
#include "ui/screens/ui_stats_manager.h"

#include "core/state/game_data.h"
#include "core/stats/stats_manager.h"
#include "core/text/language_data.h"
#include "engine/engine.h"

namespace zanto {
namespace {

// From index 4 on, these head the all-time section and stay blank before the first reset.
constexpr std::array<const char*, UIStatsManager::HeaderCount> HeaderKeys{
    "daily_coins", "current_prod", "tacos", "pinata_events", "tacos_all", "solar_ritual",
};

// In the order of UIStatsManager::Row.
constexpr std::array<Stat StatsManager::*, UIStatsManager::RowCount> StatsByRow{
    &StatsManager::m_CoinsFound,
    &StatsManager::m_TimeToNextDay,
    &StatsManager::m_PlayedTimeSinceReset,
    &StatsManager::m_TacosSinceReset,

    &StatsManager::m_CityBaseTPS,
    &StatsManager::m_TortillaBaseTPS,
    &StatsManager::m_SwipesSinceReset,
    &StatsManager::m_IngrUsedSinceReset,
    &StatsManager::m_LuckyChanceTriggered,
    &StatsManager::m_DropsCollectedSinceReset,
    &StatsManager::m_LeveledChefsSinceReset,
    &StatsManager::m_PrestigeLevels,
    &StatsManager::m_PinatasOpened,
    &StatsManager::m_SuperPinatasOpened,
    &StatsManager::m_MaxBonusSalsa,
    &StatsManager::m_QuestCompleted,
    &StatsManager::m_ZantaSuertesDone,

    &StatsManager::m_TotalPlayedTime,
    &StatsManager::m_TacosSinceAlways,
    &StatsManager::m_SwipesSinceAlways,
    &StatsManager::m_IngrUsedSinceAlways,
    &StatsManager::m_DropsCollectedSinceAlways,
    &StatsManager::m_GameResets,
    &StatsManager::m_CosmicSeedsSinceAlways,
    &StatsManager::m_RelicUnlocked,
    &StatsManager::m_PerksUnlocked,
};

// Applies the row's member pointer to the live stats manager, so the row must lie between 0 and
// RowCount - 1.
const Stat& StatOf(int row)
{
    return StatsManager::Instance->*StatsByRow[row];
}

bool HasReset()
{
    return GameData::Instance->m_GameResets > 0;
}

} // namespace

// Within this class only this method writes headers and descriptions, so after the first reset
// they appear once it runs again; refreshing the values is not enough.
void UIStatsManager::FakeStart()
{
    for (int header = 0; header < HeaderCount; ++header) {
        const bool shown = header < FirstAllTimeHeader || HasReset();
        m_Headers[header]->SetText(shown ? LanguageData::GetLanguage("Label", HeaderKeys[header]) : "");
    }
    for (int row = 0; row < RowCount; ++row) {
        const bool shown = row < FirstAllTimeRow || HasReset();
        m_Rows[row].description->SetText(shown ? LanguageData::GetLanguage("StatLabels", StatOf(row).m_Subgroup) : "");
    }
    for (Image* holder : m_AfterResetTextHolders)
        holder->SetEnabled(HasReset());
}

void UIStatsManager::RefreshTickValues()
{
    // The end is exclusive: FirstRunRow is 4, so rows 0 to 3 are rewritten.
    FillValues(0, FirstRunRow, true);
}

void UIStatsManager::LoadStaticData()
{
    FillValues(0, FirstAllTimeRow, true);
    // Before the first reset these rows, 17 to 25, are written as empty strings.
    FillValues(FirstAllTimeRow, RowCount, HasReset());
}

void UIStatsManager::FillValues(int first, int end, bool shown)
{
    for (int row = first; row < end; ++row)
        m_Rows[row].value->SetText(shown ? StatOf(row).GetText() : "");
}

void UIStatsManager::DisplayOverlay(bool display)
{
    if (display) {
        LoadStaticData();
        // With the all-time rows blank, the content is shrunk so that the player cannot scroll
        // down into empty space.
        if (!HasReset())
            m_SliderMovilCanvasRect->SetSize(m_SmallSize);
    }
    ShowCanvas(m_StaticCanvas, m_StaticGraphRay, display);
    ResetOverlaySlider();
    m_SliderCanvas->SetEnabled(display);
}

void UIStatsManager::ResetOverlaySlider()
{
    m_Scroll->SetValue(1);
}

} // namespace zanto
