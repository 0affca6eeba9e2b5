// The random events and their balance.
#include "scene/events/events.h"

#include "core/shared/sprite_resources.h"
#include "economy/tappers/free_taco_tapper.h"
#include "progression/events/event_manager.h"
#include "scene/build_scene.h"
#include "scene/kit/kit.h"
#include "scene/stage.h"

namespace zanto::scene {
namespace {

// Fills the sprite lists and balance numbers that the event code reads, then has the jar stage and
// the result pop-up built. BuildEvents loads icons and ribbons into the shared SpriteResources,
// copies the "events" table into the EventManager and stores the pop-up it gets back.
// SpriteResources must exist before the call. One link to the taco tapper waits in a Later
// callback.
constexpr int EventCount = Index(TacoEventType::MULTIPINATAS);
constexpr Limits UpToADay{1, 86400};

std::vector<int> ReadSome(const Table& table, std::string_view key, Limits limits)
{
    auto list = table.Ints(key, Table::AnyCount, limits);
    if (list.empty())
        table.Reject(key, "needs at least one entry");
    return list;
}

template <class T>
void ReadWeighted(const Table& table, Limits limits, std::vector<T>& values, std::vector<int>& weights)
{
    // The weights come first because their length fixes how many values must follow: three weights
    // call for exactly three values. The limits passed in apply to the values alone.
    weights = ReadSome(table, "weights", NotNegative);
    const int count = static_cast<int>(weights.size());
    if constexpr (std::is_same_v<T, int>)
        values = table.Ints("values", count, limits);
    else
        values = table.Floats("values", count, limits);
}

void ReadBalance(EventManager& events)
{
    const Table balance = Balance("events");
    events.m_EventTimes = ReadSome(balance, "countdowns", UpToADay);
    events.m_GoodLuckChances = ReadSome(balance, "good_luck", {0, 100});
    // One weight per entry of m_PositiveIdxs, so lengthening that list means lengthening
    // "good_weights" in the table too; the next line does the same for the bad events.
    events.m_PositiveProbs = balance.Ints("good_weights", EventManager::m_PositiveIdxs.size());
    events.m_NegativeProbs = balance.Ints("bad_weights", EventManager::m_NegativeIdxs.size());
    events.m_ExtraZantaSuerteProb = balance.Float("retry_chance", Share);
    events.m_gourmetExtraHappiness = balance.Int("gourmet_happiness", Positive);
    events.m_TacoTapperTime = balance.Float("tapper_seconds", UpToADay);
    events.m_PinatasAmount = balance.Int("pinatas", Positive);
    ReadWeighted(balance.Sub("zanto_taco"), Limits{1, 10000}, events.m_ZantoTacoMultipliers,
                 events.m_ZantoTacoMultiProbs);
    ReadWeighted(balance.Sub("chili_coins"), Positive, events.m_ChiliCoinsAmounts, events.m_ChiliCoinsProbs);
    ReadWeighted(balance.Sub("taxes"), Share, events.m_Taxes, events.m_TaxesProbs);
    ReadWeighted(balance.Sub("bandit"), Share, events.m_Bandido2Percentage, events.m_Bandido2Probs);
    ReadWeighted(balance.Sub("eclipse"), UpToADay, events.m_EclipseDuration, events.m_EclipseProbs);
}

} // namespace

void BuildEvents(Stage& stage)
{
    SpriteResources& sprites = *SpriteResources::Instance;
    sprites.m_EventIcons = sprites.m_AlternativeEventIcons = Sprites("events/icon", EventCount, 1);
    // Types count from 1 but labels are appended from index 0, so type 1 has label 0.
    for (int type = 1; type <= EventCount; ++type)
        sprites.m_EventLabels.push_back(Sprite(
            EventManager::ItsAPositiveEvent(static_cast<TacoEventType>(type)) ? "kit/ribbon" : "kit/ribbon-gloomy"));

    auto& events = stage.Manager<EventManager>("events");
    ReadBalance(events);
    events.m_Popup = &BuildEventResult(stage);
    BuildJars(stage);
    // The callback reads through FreeTacoTapper::Instance, so the tapper and its counter must be
    // in place by the time it runs.
    stage.Later([&events] { events.m_TacoTapperScreenCounter = FreeTacoTapper::Instance->m_TacoTapperScreenCounter; });
}

} // namespace zanto::scene
