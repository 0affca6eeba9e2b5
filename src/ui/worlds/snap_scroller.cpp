/*
 * Does the arithmetic of snapping on a scroll value from 0 to 1. CalcPoints has to come first,
 * because choosing a goal reads a point even when none is near. LockAndGoTo sets goal and lock
 * together, and StepLockedGlide, called once a frame, releases the lock when the value equals the
 * goal.
 */
#include "ui/worlds/snap_scroller.h"

#include "engine/engine.h"

namespace zanto {

void SnapScroller::CalcPoints(int steps)
{
    m_Points.assign(1, 0);
    for (int i = 1; i < steps - 1; ++i)
        m_Points.push_back(m_Points.back() + 1.0f / (steps - 1));
    // Written as a literal, since repeated adding may miss 1 by a rounding error. Five steps give
    // 0, 0.25, 0.5, 0.75 and 1; one step still gives both 0 and 1.
    m_Points.push_back(1);
    m_LastGoal = m_Points[std::clamp(m_GoalIndex, 0, PointCount() - 1)];
}

void SnapScroller::LockAndGoTo(int index)
{
    if (!InRange(m_Points, index))
        return;
    // Left at 1 by an earlier glide, this would make the next one jump to its goal in one step.
    m_LerpTime = 0;
    m_GoalIndex = m_LockTarget = index;
    m_Goal = m_Points[index];
    m_LockMovement = true;
}

float SnapScroller::BarValue() const
{
    return m_ScrollDependent->Value();
}

void SnapScroller::StepLockedGlide(float dt)
{
    if (!DestinationReached(m_Goal))
        Approach(dt * m_LockSnapSpeed);
    m_LockMovement = !DestinationReached(m_Goal);
}

// Each step covers a growing share of what is left, so the glide eases out and still lands exactly.
void SnapScroller::Approach(float progress)
{
    m_LerpTime = std::min(1.0f, m_LerpTime + progress);
    m_ScrollDependent->SetValue(Lerp(BarValue(), m_Goal, m_LerpTime));
}

std::optional<int> SnapScroller::CenteredPoint() const
{
    for (int i = 0; i < PointCount(); ++i) {
        if (std::abs(BarValue() - m_Points[i]) < m_DiffTolerance)
            return i;
    }
    return std::nullopt;
}

float SnapScroller::ChooseGoal(float lastGoalHandicap)
{
    float bestDistance = 1;
    m_GoalIndex = 0;
    for (int i = 0; i < PointCount(); ++i) {
        const float distance = std::abs(BarValue() - m_Points[i]) * (m_Points[i] == m_LastGoal ? lastGoalHandicap : 1);
        if (distance < bestDistance) {
            bestDistance = distance;
            m_GoalIndex = i;
        }
    }
    return m_LastGoal = m_Points[m_GoalIndex];
}

} // namespace zanto
