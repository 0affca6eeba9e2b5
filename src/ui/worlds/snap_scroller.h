#pragma once

#include "core/base/taco_base.h"

#include <optional>
#include <vector>

namespace zanto {

// What the city strip and the carne list share: snap points along a scroll view, from 0 to 1, and a locked glide to
// one of them that ignores the player until it arrives.
class SnapScroller : public TacoBase {
public:
    void CalcPoints(int steps);
    // An index without a snap point changes nothing.
    void LockAndGoTo(int index);
    void InitGoalIndex(int index) { m_GoalIndex = index; }
    bool IsMovingToLookPosition() const { return m_LockMovement; }
    bool DestinationReached(float value) const { return BarValue() == value; }

    ScrollView* m_ScrollDependent = nullptr;
    std::vector<float> m_Points; // values of the scroll view
    int m_GoalIndex = 0;
    int m_LockTarget = 0;
    bool m_LockMovement = false;

protected:
    static constexpr float m_LockSnapSpeed = 2;
    static constexpr float m_DiffTolerance = 0.001f;

    float BarValue() const;
    void StepLockedGlide(float dt);
    void Approach(float progress);
    // The snap point that the bar is on, within the tolerance.
    std::optional<int> CenteredPoint() const;
    // Makes the nearest point the goal, with the distance to the one chosen last multiplied by the handicap.
    float ChooseGoal(float lastGoalHandicap);
    int PointCount() const { return static_cast<int>(m_Points.size()); }

    float m_Goal = 0;
    float m_LastGoal = 0;
    float m_LerpTime = 0;
};

} // namespace zanto
