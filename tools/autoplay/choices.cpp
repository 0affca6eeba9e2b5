#include "autoplay/choices.h"

#include "autoplay/habits.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/inventory_data.h"
#include "progression/perks/perk_manager.h"
#include "progression/planets/planet_controller.h"
#include "progression/planets/planets.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>

namespace zanto::autoplay {
namespace {

using Kind = Order::Kind;

// Two rolls a second at a full combo, and the prizes that are counted in rolls, less the time spent elsewhere.
constexpr double RollsPerSecond = 8;
// Shares of the income: a purchase that adds less is not worth the taps, nor a restaurant that makes less the walk.
constexpr double LeastGain = 0.005;
constexpr double LeastEarner = 0.02;
// The share of the purse that counts as next to nothing.
constexpr double SmallChange = 0.02;
constexpr int MostTapsForMedal = 50;
// The ritual is offered from this many restaurants on. It pays when it doubles the seeds made so far.
constexpr int RestaurantsForRitual = 6;

// Of the ids below `count` that pass the test, the one that ranks lowest.
template <class Test, class Rank>
std::optional<int> Lowest(int count, Test test, Rank rank)
{
    std::optional<int> best;
    for (int id = 0; id < count; ++id) {
        if (test(id) && (!best || rank(id) < rank(*best)))
            best = id;
    }
    return best;
}

// The price of bringing the order's item from the level below to its level.
double Price(const Order& item)
{
    if (item.kind == Kind::Restaurant) {
        const CityBuilder& city = *CityBuilder::Instance;
        return item.level == 1 ? city.GetRestaurantCost(item.index)
                               : city.At(item.index).GetLvUpPurchasePrice(item.level);
    }
    const CarneManager& carnes = *CarneManager::Instance;
    return item.level == 1 ? carnes.GetCarneCost2(item.index)
                           : carnes.GetLvUpPurchasePrice(item.index, item.level) * PerkManager::Instance->m_CarneCost;
}

// Tacos for each second of play at the order's level, with what a restaurant makes between visits spread over them.
double Income(const Order& item)
{
    if (item.level == 0)
        return 0;
    if (item.kind == Kind::Carne) {
        const CarneManager& carnes = *CarneManager::Instance;
        return carnes.GetProductionAtLv(item.index, item.level) * (1 + carnes.GetSunPower()) * RollsPerSecond;
    }
    const Restaurant& restaurant = CityBuilder::Instance->At(item.index);
    const PerkManager& perks = *PerkManager::Instance;
    const double salsa = perks.m_EmpireBonus + perks.m_SolarPower + restaurant.M_PrestigeProdAdd();
    const double openAway = std::clamp(restaurant.GetMaxTicks() - Visit, 0.0, BetweenVisits);
    const double shareAway =
        restaurant.IsBuilt() ? restaurant.GetCurOfflineProdMultiplier() : restaurant.GetMaxOfflineProdPercentage();
    return restaurant.GetProductionAtLv(item.level) * (1 + salsa) * (1 + openAway * shareAway / Visit);
}

Order NextLevel(Order item)
{
    ++item.level;
    return item;
}

// Everything that is owned or on offer, at its present level.
std::vector<Order> Holdings(bool mayExpand)
{
    std::vector<Order> items;
    const int restaurants =
        std::min(CityBuilder::Instance->m_RestaurantCount + (mayExpand ? 1 : 0), TacoBase::RESTSIZE);
    for (int index = 0; index < restaurants; ++index)
        items.push_back({Kind::Restaurant, index});
    const int lastCarne = std::min(CarneManager::Instance->GetLastUnlockedCarne(), TacoBase::MAXCARNES - 1);
    for (int index = 1; index <= lastCarne; ++index)
        items.push_back({Kind::Carne, index});
    for (Order& item : items)
        item.level = item.CurrentLevel();
    return items;
}

bool IsSmallChange(const Order& order)
{
    const double atMost = Price(order) * (order.level - order.CurrentLevel());
    return order.level <= TacoBase::MAXRESTAURANTLEVEL && atMost <= SmallChange * GameData::Instance->m_TacosAmount;
}

} // namespace

int Order::CurrentLevel() const
{
    return kind == Kind::Carne ? CarneManager::Instance->GetCarneLevel(index)
                               : CityBuilder::Instance->GetRestaurantLevel(index);
}

bool Order::IsAffordable() const
{
    return GameData::Instance->CanAfford(Price({kind, index, CurrentLevel() + 1}));
}

// Takes one level after another, always the one that is soonest saved up for and paid back, until that one is too dear.
std::vector<Order> ShoppingList(bool mayExpand)
{
    std::vector<Order> items = Holdings(mayExpand);
    double purse = GameData::Instance->m_TacosAmount;
    double income = 1;
    for (const Order& item : items)
        income += Income(item);

    const auto gain = [&](int id) { return Income(NextLevel(items[id])) - Income(items[id]); };
    const auto isWanted = [&](int id) {
        return items[id].level == 0
            || (items[id].level < TacoBase::MAXRESTAURANTLEVEL && gain(id) >= LeastGain * income);
    };
    const auto secondsToProfit = [&](int id) {
        const double price = Price(NextLevel(items[id]));
        return std::max(0.0, price - purse) / income + price / gain(id);
    };
    while (const auto best = Lowest(static_cast<int>(items.size()), isWanted, secondsToProfit)) {
        const Order next = NextLevel(items[*best]);
        if (Price(next) > purse)
            break;
        purse -= Price(next);
        income += gain(*best);
        items[*best] = next;
        // A purchase puts something new on offer, which may be better than further levels.
        if (next.level == 1)
            break;
    }
    std::erase_if(items, [](const Order& item) { return item.level == item.CurrentLevel(); });
    return items;
}

std::optional<Order> LevelsForQuest()
{
    const QuestManager& quests = *QuestManager::Instance;
    const CityBuilder& city = *CityBuilder::Instance;
    const auto cheapest = Lowest(
        city.m_RestaurantCount, [&](int id) { return !city.IsAtMaximumLevel(id); },
        [&](int id) { return city.GetRestaurantLvUpCost(id); });
    if (!cheapest || quests.m_CurStatus != QuestStatus::InProgress
        || quests.m_CurQuestType != QuestType::LevelUpRestaurant)
        return std::nullopt;
    const int level = city.GetRestaurantLevel(*cheapest) + quests.m_NeededAmount - quests.m_CurAmount;
    return Order{Kind::Restaurant, *cheapest, std::min(level, TacoBase::MAXRESTAURANTLEVEL)};
}

std::optional<Order> LevelsForMedal()
{
    // The first achievements are the restaurants' own, in the street's order.
    const auto nextGoal = [](int id) {
        const AchievementBase& medal = *AchievementManager::Instance->m_Achievements[id];
        return Order{Kind::Restaurant, id,
                     medal.m_IsCompleted ? 0 : static_cast<int>(medal.m_AmountForCompletion[medal.m_AchievementLevel])};
    };
    const auto taps = [&](int id) { return nextGoal(id).level - nextGoal(id).CurrentLevel(); };
    const auto nearest = Lowest(
        CityBuilder::Instance->m_RestaurantCount,
        [&](int id) { return taps(id) > 0 && taps(id) <= MostTapsForMedal && IsSmallChange(nextGoal(id)); }, taps);
    return nearest ? std::optional(nextGoal(*nearest)) : std::nullopt;
}

int BestRestaurant()
{
    const CityBuilder& city = *CityBuilder::Instance;
    return *Lowest(
        city.m_RestaurantCount, [](int) { return true; },
        [&](int id) { return -city.GetRestaurantTickProduction(id); });
}

std::optional<int> RestaurantToWake(bool any)
{
    const CityBuilder& city = *CityBuilder::Instance;
    const double least = any ? 0 : LeastEarner * city.GetMaxCityProduction();
    return Lowest(
        city.m_RestaurantCount,
        [&](int id) { return !city.At(id).m_IsAwake && city.GetRestaurantTickProduction(id) >= least; },
        [](int id) { return std::abs(id - CityBuilder::CentredIndex()); });
}

std::optional<int> IngredientToUse()
{
    const Inventory& pantry = *Inventory::Instance;
    return Lowest(
        Inventory::IngredientCount, [&](int id) { return pantry.GetIngredientAmount(id) > 0; },
        [&](int id) { return -pantry.GetIngredientCost(id) * pantry.GetIngredientAmount(id); });
}

std::optional<int> RelicToPlace()
{
    const Inventory& pantry = *Inventory::Instance;
    return Lowest(
        Inventory::RelicCount, [&](int id) { return pantry.IsRelicAvailable(id) && id != Index(RelicType::LessOpen); },
        [&](int id) { return -pantry.GetRelicCost(id); });
}

std::optional<int> RelicToBuy()
{
    const Inventory& pantry = *Inventory::Instance;
    // The last one is not in the shop.
    return Lowest(
        Inventory::RelicCount - 1,
        [&](int id) {
            return !pantry.IsRelicAcquired(id) && GameData::Instance->CanAffordMedals(pantry.GetRelicCost(id));
        },
        [&](int id) { return pantry.GetRelicCost(id); });
}

std::optional<int> PlanetToBuy()
{
    const std::vector<Planets*>& planets = PlanetController::Instance->m_AllPlanets;
    const auto cost = [](int id) { return PerkManager::Instance->m_Perks[id].m_PerkCost; };
    return Lowest(
        static_cast<int>(planets.size()),
        [&](int id) { return planets[id]->m_Available && cost(id) <= GameData::Instance->m_CosmicSeedAmount; }, cost);
}

bool RitualPays()
{
    const GameData& game = *GameData::Instance;
    const int restaurants = CityBuilder::Instance->m_RestaurantCount;
    if (restaurants < RestaurantsForRitual || PlanetController::Instance->CheckAchievementCompletion())
        return false;
    // At the end of the street there are no more seeds to wait for, and just before it the end is too near to give up.
    if (restaurants >= TacoBase::RESTSIZE - 2)
        return restaurants == TacoBase::RESTSIZE
            && CarneManager::Instance->GetLastUnlockedCarne() == TacoBase::MAXCARNES;
    const double seeds = game.m_PlanetSeedCalculated * PerkManager::Instance->GetCosmicSeedMultiplier();
    return seeds >= game.m_CosmicSeedsGenerated;
}

} // namespace zanto::autoplay
