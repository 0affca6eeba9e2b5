/*
 * Keeps a record of an automated playthrough by sampling the game's singletons after each step of
 * play. BeginVisit opens a visit record and must come before Observe, which adds the step to the
 * play time and lets the Note methods compare the game's counters with the values they saw last;
 * EndVisit then fills in the state at the close. Milestones are printed as they are reached, while
 * runs, visits and the first hour are gathered for WriteSummary and WriteVisits.
 */
#include "autoplay/diary.h"

#include "autoplay/habits.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/roll/taco_manager.h"
#include "engine/draw/canvas.h"
#include "progression/expedition/taco_statue_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/perks/perk_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "services/store/more_coins_popup.h"
#include "services/store/suggestable_item_popup.h"
#include "tutorials/tutorial_manager.h"
#include "ui/popups/pop_up_manager.h"

#include <fmt/ostream.h>

namespace zanto::autoplay {
namespace {

// The count is a template argument so that each instance is a plain function without parameters,
// which is what Milestone::isReached can point to.
template <int Count>
bool Owns()
{
    return CityBuilder::Instance->m_RestaurantCount >= Count;
}

bool HasLastCarne()
{
    return CarneManager::Instance->GetLastUnlockedCarne() == TacoBase::MAXCARNES;
}

bool HasAllPlanets()
{
    return PerkManager::Instance->GetPerksUnlocked() == std::ssize(PerkManager::Instance->m_Perks);
}

// True if a carne, a restaurant or an upgrade can be paid for, a restaurant can be woken or a
// pinata is ready. Observe measures the dry spells by it.
bool IsAnythingOnOffer()
{
    const CityBuilder& city = *CityBuilder::Instance;
    const CarneManager& carnes = *CarneManager::Instance;
    for (int carne = 1; carne <= std::min(carnes.GetLastUnlockedCarne(), TacoBase::MAXCARNES - 1); ++carne) {
        if (GameData::Instance->CanAfford(carnes.GetCarneCost2(carne)))
            return true;
    }
    return city.CanAffordNextRestaurantForSale() || city.GetCurSleepingRestaurants() > 0
        || PinataManager::Instance->IsPinataReady()
        || std::ranges::any_of(city.Owned(), [&](const Restaurant* each) { return city.CanAffordUpgrade(each->m_ID); });
}

struct Milestone {
    const char* name;
    bool (*isReached)();
};

// Each is tested by itself at every observation, so several can be reached in one step, and table
// order decides only the order of printing. "second-run" waits for three restaurants after a
// reset, so the reset alone does not reach it.
constexpr Milestone Milestones[] = {
    {"intro-over",
     [] { return !TutorialManager::Instance->IsInIntroSequece() && GameData::Instance->m_UserDrags > 0; }},
    {"restaurant-1", Owns<1>},
    {"restaurant-3", Owns<3>},
    {"restaurant-4", Owns<4>},
    {"restaurant-6", Owns<6>},
    {"first-ritual", [] { return ResetAnimManager::Instance->OnResetZone(); }},
    {"second-run",
     [] { return GameData::Instance->m_GameResets > 0 && Owns<3>() && !ResetAnimManager::Instance->OnResetZone(); }},
    {"restaurant-10", Owns<10>},
    {"restaurant-20", Owns<20>},
    // But for the one that is not in the shop.
    {"all-relics", [] { return Inventory::Instance->GetRelicsUnlocked() >= Inventory::RelicCount - 1; }},
    {"restaurant-30", Owns<30>},
    {"carne-30", HasLastCarne},
    {"all-planets", HasAllPlanets},
    // He sets out when there is nothing else left to buy.
    {"temple", [] { return TacoStatueManager::Instance->GetStage() == TacoStatueManager::Stage::Statue; }},
};

// Fractions are cut off and hours run on past a day: 3725.9 gives 1:02:05, and 90000 gives
// 25:00:00.
std::string ClockText(double seconds)
{
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace

std::vector<std::string> Diary::MilestoneNames()
{
    std::vector<std::string> names;
    for (const Milestone& milestone : Milestones)
        names.push_back(milestone.name);
    return names;
}

// Clearing m_HasLoaded makes the first observation after loading add what the restaurants made
// while away, once for each visit.
void Diary::BeginVisit()
{
    m_Visits.push_back({.began = m_Game.Elapsed()});
    m_HasLoaded = false;
}

void Diary::Observe(double seconds)
{
    // Loading counts as play time, but nothing else is read until it is over.
    m_Played += seconds;
    if (GameData::Instance->m_IsLoading)
        return;
    NoteMilestones();
    NoteRun();
    NoteIncome(seconds);
    NoteDeeds();
    NoteInterruptions();
    // While something is on offer m_LastOffer keeps up with m_Played and the gap is zero. If the
    // last offer was at 100 s and the next comes at 130 s, the gap grows to nearly 30 s.
    if (m_Visits.size() == 1) {
        if (IsAnythingOnOffer() || TutorialManager::Instance->IsInIntroSequece())
            m_LastOffer = m_Played;
        m_LongestDearth = std::max(m_LongestDearth, m_Played - m_LastOffer);
    }
}

// Call it once for each visit, while the city is still loaded: perSecond is added to, so a second
// call would count the restaurants twice.
void Diary::EndVisit()
{
    VisitRecord& visit = m_Visits.back();
    visit.run = static_cast<int>(m_Runs.size());
    visit.restaurants = CityBuilder::Instance->m_RestaurantCount;
    visit.perRoll = CarneManager::Instance->GetSwipeProduction();
    for (const Restaurant* restaurant : CityBuilder::Instance->Owned())
        visit.perSecond += restaurant->M_Production();
}

void Diary::NoteMilestones()
{
    for (const auto& [name, isReached] : Milestones) {
        // The emplace comes second so that a name is entered only once it is reached; it fails for
        // a name already there, which keeps a milestone from being printed again.
        if (isReached() && m_Reached.emplace(name, m_Played).second) {
            // NoteMilestones runs before NoteRun, so at the first observation m_Runs may still be
            // empty; the run is then given as 1.
            fmt::print(m_Out, "{:<14} day {:>3}  after {:>8} of play  in run {}\n", name,
                       static_cast<int>(m_Game.Elapsed() / Day) + 1, ClockText(m_Played),
                       std::max<std::size_t>(m_Runs.size(), 1));
            m_Out.flush();
        }
    }
}

void Diary::NoteRun()
{
    // The time between a ritual and leaving the reset zone belongs to no run.
    if (ResetAnimManager::Instance->OnResetZone())
        return;
    // With no resets the empty list gets its first run; after the first reset, 1 >= 1 adds the
    // second.
    if (GameData::Instance->m_GameResets >= std::ssize(m_Runs))
        m_Runs.push_back({.beganPlayed = m_Played});
    Run& run = m_Runs.back();
    // Entry i is the play time into the run at which restaurant i + 1 was seen. One entry is added
    // per observation, so a second purchase in the same step is noted a step later.
    if (CityBuilder::Instance->m_RestaurantCount > std::ssize(run.reached))
        run.reached.push_back(m_Played - run.beganPlayed);
}

void Diary::NoteIncome(double seconds)
{
    const GameData& game = *GameData::Instance;
    VisitRecord& visit = m_Visits.back();
    if (!std::exchange(m_HasLoaded, true)) {
        for (const Restaurant* restaurant : CityBuilder::Instance->Owned())
            visit.away += restaurant->m_OfflineProduction;
    }
    visit.city += CityBuilder::Instance->GetCityBaseProduction() * seconds;
    // The exchange stores the new count even when it has fallen: from 120 to 0 gives -120, which
    // is ignored, and counting goes on from 0.
    if (const double rolls = game.m_UserDrags - std::exchange(m_Rolls, game.m_UserDrags); rolls > 0) {
        visit.rolled += rolls * TacoManager::Instance->m_SlideProduction;
        m_LastActive = m_Played;
    }
    // Spending is not subtracted: 10 to 7 adds nothing, then 7 to 9 adds 2.
    visit.coins += std::max(0, game.m_PremiumCoinAmout - std::exchange(m_Coins, game.m_PremiumCoinAmout));
    m_MostTacos = std::max(m_MostTacos, game.m_TacosAmount);
}

void Diary::NoteDeeds()
{
    const GameData& game = *GameData::Instance;
    const CityBuilder& city = *CityBuilder::Instance;
    const std::array counters{city.GetLevelCount(),
                              CarneManager::Instance->GetLevelCount(),
                              game.m_NormalPinatasOpened,
                              game.m_QuestsCompleted,
                              game.m_DropsCollectedThisReset,
                              game.m_MedalsAmount,
                              PerkManager::Instance->GetPerksUnlocked()};
    const int sleeping = city.GetCurSleepingRestaurants();
    const bool wokeOne = sleeping < std::exchange(m_Sleeping, sleeping);
    // The exchange must stay on the left. After a wake-up the short circuit would otherwise skip
    // it, and the same change of counters would pass for a new deed at the next step.
    if (std::exchange(m_Counters, counters) == counters && !wokeOne)
        return;
    // A lull is measured by the deed that ends it, so one still running when play stops is not
    // included.
    if (m_Visits.size() == 1 && city.m_RestaurantCount > 0)
        m_LongestLull = std::max(m_LongestLull, m_Played - m_LastDeed);
    m_LastActive = m_LastDeed = m_Played;
}

void Diary::NoteInterruptions()
{
    const int events = GameData::Instance->m_ZantaSuertesTriggered;
    const bool suggestion = SuggestableItemPopup::Instance->m_CanvasFreeTacoTapperPopup->IsEnabled();
    const bool shortage = PopUpManager::Instance->m_MoreCoinsPP->m_MoreCoinsCanvas->IsEnabled();
    // Only the counting stops after the first hour. A pop-up counts on the step in which it
    // appears, not on those in which it stays open.
    if (m_Played <= Hour) {
        m_FirstHour.jars += std::max(0, events - std::max(m_EventsSeen, 0));
        if (suggestion && !m_SuggestionShown)
            ++(SuggestableItemPopup::Instance->m_SuggestedItem == PremiumItemType::TacoCloner
                   ? m_FirstHour.cloners
                   : m_FirstHour.suggestions);
        m_FirstHour.shortages += shortage && !m_ShortageShown;
    }
    m_EventsSeen = events;
    m_SuggestionShown = suggestion;
    m_ShortageShown = shortage;
}

void Diary::WriteSummary() const
{
    for (std::size_t run = 0; run < m_Runs.size(); ++run) {
        const std::vector<double>& reached = m_Runs[run].reached;
        if (reached.empty())
            continue;
        fmt::print(m_Out, "run {}: {} restaurants in {}", run + 1, reached.size(), ClockText(reached.back()));
        const std::vector<double>& before = m_Runs[run > 0 ? run - 1 : 0].reached;
        // Compares the times to the same number of restaurants. If the last run took 5000 s for 10
        // and this one had its tenth at 3000 s, it prints 60%, however many followed. The size
        // check keeps the index within this run.
        if (run > 0 && !before.empty() && reached.size() >= before.size())
            fmt::print(m_Out, ", the last run's {} in {:.0f}% of its time", before.size(),
                       100 * reached[before.size() - 1] / before.back());
        m_Out << "\n";
    }
    fmt::print(m_Out, "first sitting: at most {:.0f} s with nothing on offer, {:.0f} s with nothing taken\n",
               m_LongestDearth, m_LongestLull);
    fmt::print(m_Out, "first hour: {} jar games, {} suggestions, {} of the taco cloner, {} offers of more\n",
               m_FirstHour.jars, m_FirstHour.suggestions, m_FirstHour.cloners, m_FirstHour.shortages);
    fmt::print(m_Out, "most tacos held: {:.2g}\n", m_MostTacos);
}

// The values must follow the order of the header's columns. The day is a fraction counted from 0,
// unlike the milestones' whole days from 1.
void Diary::WriteVisits(std::ostream& out) const
{
    out << "day,run,restaurants,per_second,per_roll,away,city,rolled,coins\n";
    for (const VisitRecord& visit : m_Visits) {
        fmt::print(out, "{:.3f},{},{},{:.4g},{:.4g},{:.4g},{:.4g},{:.4g},{}\n", visit.began / Day, visit.run,
                   visit.restaurants, visit.perSecond, visit.perRoll, visit.away, visit.city, visit.rolled,
                   visit.coins);
    }
}

} // namespace zanto::autoplay
