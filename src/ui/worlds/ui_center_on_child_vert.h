#pragma once

#include "ui/worlds/snap_scroller.h"

namespace zanto {

// Glides the carne list to a row on request; otherwise the list scrolls freely.
class UICenterOnChildVert : public SnapScroller {
public:
    void StopLookAndGoTo() { m_LockMovement = false; }
    int GetGoalIndex() const { return m_GoalIndex; }
    bool CheckIfCentered(float& val);
    float GetNearestGoal();

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_IgnoreFactor = 5;
};

} // namespace zanto
