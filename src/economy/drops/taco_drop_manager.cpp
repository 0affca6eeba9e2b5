/*
 * Chooses when, where and which drops appear, and takes each from a fixed pool of TacoDrop
 * objects. OnTick makes the timed drops for the restaurant in view, while OnFrame advances the
 * rain and burst sequences begun by ActivateEvent and WakeupEvent. These paths and the single-drop
 * calls meet in MakeDropAppearAt, which silently makes nothing when the pool is full or the
 * restaurant is not owned. FakeStart must run first, since it hands the drops their timings and
 * lets OnTick count.
 */
#include "economy/drops/taco_drop_manager.h"

#include "economy/city/city_builder.h"
#include "economy/crowd/crowd_manager.h"
#include "economy/drops/taco_drop.h"
#include "economy/restaurants/restaurant.h"
#include "engine/engine.h"
#include "progression/perks/perk_manager.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr float FirstInterval = 5;

bool IsOwned(int restaurant)
{
    return restaurant >= 0 && restaurant < TacoBase::RESTSIZE && !CityBuilder::Instance->At(restaurant).m_ForSale;
}

} // namespace

void TacoDropManager::FakeStart()
{
    m_SpawnTacoTime = FirstInterval;
    SetTacoParameters();
    FillProbs();
    m_Initialized = true;
}

void TacoDropManager::SetTacoParameters()
{
    const float layoutScale = CrowdManager::Instance->GetMultiplier();
    for (TacoDrop* drop : m_TacosToDrop) {
        drop->AssignTimedBehaviours(m_TacoDropTimeIdle, m_TacoDropTimeBlinking, m_TacoBlinkingInterval,
                                    m_TacoDropTimeDisappear);
        drop->AssignParabolaParameters(m_ParabolaHorizontalDisplacement * layoutScale, m_ParabolaDuration,
                                       m_ScalingDuration, m_TargetScale * layoutScale, m_BottomHeights);
        // Also clears the field: drops in flight or lying about vanish whenever the parameters are
        // set again.
        drop->SetToStandby();
    }
}

// Happiness is never drawn; it falls only when asked for.
void TacoDropManager::FillProbs()
{
    const int chili = PerkManager::Instance->m_ChiliDrop ? m_DropPoints[Index(DropType::Chilicoin)] : 0;
    // The order must match DropType, because GetRandomDropType casts the chosen position straight
    // back. With the perk the weights are 90, 5 and 0; without it they are 90, 0 and 0.
    m_DropProbs = {m_DropPoints[Index(DropType::Taco)], chili, 0};
}

void TacoDropManager::OnTick()
{
    // Ticks before FakeStart are not counted; afterwards the first attempt comes on the fifth
    // tick.
    if (!m_Initialized || ++m_ETASpawn < m_SpawnTacoTime)
        return;
    m_ETASpawn = 0;
    const float haste = m_SpawnTacoTime * PerkManager::Instance->m_TacoDropPlus;
    // Haste comes from the interval just finished: after 40 ticks with a perk value of 0.25, a
    // draw of 52.5 gives ceil(52.5 - 10) = 43.
    m_SpawnTacoTime = std::ceil(Random::Real(m_SpawnTimeInterval.x, m_SpawnTimeInterval.y) - haste);
    MakeDropAppearAt(m_CurrentlyViewing->GetGoalIndex(), GetRandomDropType(), true, false);
}

void TacoDropManager::ActivateEvent(int restaurant, bool altered)
{
    if (!BeginSequence(restaurant))
        return;
    m_EventID = altered ? 1 : 0;
    m_isEvent = true;
}

void TacoDropManager::WakeupEvent(int restaurant, int amount)
{
    if (!BeginSequence(restaurant))
        return;
    m_TacosForWakeup = amount;
    m_IsWakeUp = true;
}

bool TacoDropManager::BeginSequence(int restaurant)
{
    if (!IsOwned(restaurant))
        return false;
    m_ETAEventSpawn = 0;
    m_TacosMadeForEvent = 0;
    m_RestaurantIdx = restaurant;
    return true;
}

void TacoDropManager::OnFrame(float dt)
{
    if (m_isEvent)
        m_isEvent = AdvanceSequence(dt, m_TacosForEvent[m_EventID] + PerkManager::Instance->m_TacoStorm, true);
    if (m_IsWakeUp)
        m_IsWakeUp = AdvanceSequence(dt, m_TacosForWakeup, false);
}

bool TacoDropManager::AdvanceSequence(float dt, int drops, bool rain)
{
    m_ETAEventSpawn += dt;
    if (m_ETAEventSpawn < m_EventSpawnTime)
        return true;
    m_ETAEventSpawn = 0;
    // The end is noticed one interval after the last drop: three drops at 0.5 second intervals
    // fall at 0.5, 1 and 1.5 seconds, and the sequence ends at 2.
    if (m_TacosMadeForEvent >= drops)
        return false;
    // Counts attempts, not successes, so with a full pool fewer drops fall but the sequence still
    // ends on time.
    ++m_TacosMadeForEvent;
    MakeDropAppearAt(m_RestaurantIdx, GetRandomDropType(), false, rain);
    return true;
}

// A lucky chance comes as the restaurant wakes, while it still counts as asleep.
void TacoDropManager::DropChilicoin(int restaurant)
{
    MakeDropAppearAt(restaurant, DropType::Chilicoin, false, false);
}

void TacoDropManager::DropHappiness(int restaurant)
{
    MakeDropAppearAt(restaurant, DropType::Happiness, false, false);
}

void TacoDropManager::DropTaco(int restaurant)
{
    MakeDropAppearAt(restaurant, DropType::Taco, false, false);
}

void TacoDropManager::MakeDropAppearAt(int restaurant, DropType type, bool ignoreIfAsleep, bool rainTaco)
{
    const int slot = GetLiveTaco();
    if (slot < 0 || !IsOwned(restaurant) || (ignoreIfAsleep && !CityBuilder::Instance->At(restaurant).m_IsAwake))
        return;
    m_TacosToDrop[slot]->AppearAt(GetPosition(restaurant), m_SpawnHolders[restaurant], type, restaurant, rainTaco);
}

int TacoDropManager::GetLiveTaco() const
{
    const auto free = std::ranges::find_if_not(m_TacosToDrop, &TacoDrop::ALIVE);
    return free == m_TacosToDrop.end() ? -1 : static_cast<int>(free - m_TacosToDrop.begin());
}

Vec2 TacoDropManager::GetPosition(int restaurant) const
{
    const auto& points = m_SpawnPoints[restaurant].m_SpawnPoint;
    // Random::Int must leave out its upper bound here, or index 3 would run past the three points.
    return points[Random::Int(0, static_cast<int>(points.size()))]->Position();
}

Vec2 TacoDropManager::GetPosition() const
{
    return GetPosition(m_CurrentlyViewing->GetGoalIndex());
}

DropType TacoDropManager::GetRandomDropType() const
{
    return static_cast<DropType>(Choose(m_DropProbs));
}

void TacoDropManager::DisplayCanvas(int centered)
{
    const bool inCity = UIDisplayController::Instance->IsCityDisplayed();
    for (int restaurant = 0; restaurant < RESTSIZE; ++restaurant) {
        // This hides a neighbour's drops along with its info canvas, so the neighbour's drops are
        // shown again afterwards. With 3 centred in the city, 2, 3 and 4 show drops but only 3
        // shows its info.
        SetCanvasEnabled(restaurant == centered && inCity, restaurant);
        // Without the test for -1, restaurant 0 would count as a neighbour of no restaurant.
        if (centered >= 0 && std::abs(restaurant - centered) == 1)
            ShowDrops(true, restaurant);
    }
}

void TacoDropManager::SetCanvasEnabled(bool enabled, int restaurant)
{
    if (InRange(m_TacoDropCanvases, restaurant))
        ShowDrops(enabled, restaurant);
    UIDisplayController::Instance->ShowCityInfoCanvas(restaurant, enabled);
}

void TacoDropManager::ShowDrops(bool shown, int restaurant)
{
    ShowCanvas(m_TacoDropCanvases[restaurant], m_TacoDropGraphRays[restaurant], shown);
}

} // namespace zanto
