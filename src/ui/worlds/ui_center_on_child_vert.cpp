/*
 * Moves the list only during a locked glide and outside loading. The choice of a nearest goal
 * counts the distance to the last goal five times, and answers 0 without snap points.
 */
#include "ui/worlds/ui_center_on_child_vert.h"

#include "core/state/game_data.h"

namespace zanto {

void UICenterOnChildVert::OnFrame(float dt)
{
    if (m_LockMovement && !GameData::Instance->m_IsLoading)
        StepLockedGlide(dt);
}

bool UICenterOnChildVert::CheckIfCentered(float& val)
{
    const std::optional<int> point = CenteredPoint();
    val = point ? m_Points[*point] : 0;
    m_GoalIndex = point.value_or(m_GoalIndex);
    return point.has_value();
}

float UICenterOnChildVert::GetNearestGoal()
{
    return m_Points.empty() ? 0 : ChooseGoal(m_IgnoreFactor);
}

} // namespace zanto
