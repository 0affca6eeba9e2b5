#pragma once

#include "ui/worlds/snap_scroller.h"

namespace zanto {

// Keeps the city strip centred on a restaurant whenever no finger is down; a flick always moves on to another one.
// Its goal index is the game's answer to which restaurant is in view.
class UICenterOnChild : public SnapScroller {
public:
    void SetBarValue(float value);
    // The index of the neighbour to the left (-1) or right (+1).
    int GoToAdjacentRestaurant(int side) const;
    int GetGoalIndex() const;
    int GetGoalIndexUnprotected() const { return m_GoalIndex; }

    // The image through which the strip is dragged; it is switched off while a flick resolves.
    Image* m_SliderImage = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float Dragging = -1; // the goal while a finger has the strip
    static constexpr float m_SnapSpeed = 5;
    static constexpr float m_MinDragTime = 0.5f;
    static constexpr float m_TOOBIGDISTANCE = 50000;

    void TimeTouch(bool touching);
    void TryCenterToChild(float dt);
    bool CheckIfCentered(float& val);
    float GetNearestGoal();
    void SetResolvingFlick(bool resolving);

    bool m_CheckDrag = false;
    double m_InitialDragTime = 0;
    double m_LastDragDeltaTime = 0;
    bool m_FixCooldown = false;
};

} // namespace zanto
