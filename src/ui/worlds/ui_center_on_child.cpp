/*
 * Follows one of three courses each frame once loading is over: the locked glide, a finger's drag,
 * or centring. During a drag the goal is the marker Dragging; on release TryCenterToChild replaces
 * it with a real point, and Approach moves towards that until CheckIfCentered finds the bar on a
 * point. TimeTouch must run before this, as the length of the last touch tells a flick from a
 * drag.
 */
#include "ui/worlds/ui_center_on_child.h"

#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "engine/engine.h"

namespace zanto {

void UICenterOnChild::OnFrame(float dt)
{
    if (GameData::Instance->m_IsLoading)
        return;
    if (m_LockMovement) {
        StepLockedGlide(dt);
        return;
    }
    const bool touching = Input::TouchCount() > 0;
    TimeTouch(touching);
    // A flick being resolved carries on despite a new touch, until the bar is on a point.
    if (!touching || m_FixCooldown)
        TryCenterToChild(dt);
    else
        m_Goal = Dragging;
}

void UICenterOnChild::TimeTouch(bool touching)
{
    if (touching == m_CheckDrag)
        return;
    m_CheckDrag = touching;
    if (touching)
        m_InitialDragTime = Time::Now();
    else
        m_LastDragDeltaTime = Time::Now() - m_InitialDragTime;
}

void UICenterOnChild::TryCenterToChild(float dt)
{
    if (CityBuilder::Instance->m_RestaurantCount == 0 || m_Points.empty())
        return;
    if (float point = 0; CheckIfCentered(point)) {
        m_ScrollDependent->SetValue(point);
        m_LastGoal = point; // however the strip got here, the next flick must leave
        SetResolvingFlick(false);
        return;
    }
    if (m_Goal == Dragging) {
        m_Goal = GetNearestGoal();
        m_LerpTime = 0;
        UIMapManager::Instance->UpdateMapIcons();
    }
    Approach(dt * m_SnapSpeed);
}

bool UICenterOnChild::CheckIfCentered(float& val)
{
    const std::optional<int> point = CenteredPoint();
    val = point ? m_Points[*point] : 0;
    if (point && *point != m_GoalIndex) {
        m_GoalIndex = *point;
        UIMapManager::Instance->UpdateMapIcons();
    }
    return point.has_value();
}

// A flick rules out the block it started from, unless it pulled that block beyond an end of the strip.
float UICenterOnChild::GetNearestGoal()
{
    const bool flicked = m_LastDragDeltaTime < m_MinDragTime && !m_FixCooldown;
    const bool beyondEnd = (m_LastGoal == m_Points.front() && BarValue() <= m_LastGoal)
        || (m_LastGoal == m_Points.back() && BarValue() >= m_LastGoal);
    if (!flicked || beyondEnd)
        return ChooseGoal(1);
    SetResolvingFlick(true);
    // Among points 0.25 apart, a quick pull from 0.25 to 0.27 weighs the start at 0.02 * 50000 =
    // 1000, against 0.27 and 0.23 for its neighbours, so 0.5 wins.
    return ChooseGoal(m_TOOBIGDISTANCE);
}

void UICenterOnChild::SetResolvingFlick(bool resolving)
{
    m_FixCooldown = resolving;
    m_SliderImage->SetEnabled(!resolving);
}

void UICenterOnChild::SetBarValue(float value)
{
    // Setting the goal as well keeps the next Approach from pulling the bar back to the old one.
    m_Goal = value;
    m_ScrollDependent->SetValue(value);
}

// Between two blocks, the neighbour is that of the block the strip is heading for.
int UICenterOnChild::GoToAdjacentRestaurant(int side) const
{
    return std::max(0, CenteredPoint().value_or(m_GoalIndex) + side);
}

int UICenterOnChild::GetGoalIndex() const
{
    return std::min(m_GoalIndex, RESTSIZE - 1);
}

} // namespace zanto
