#pragma once

#include "tutorials/guide/pointing_hand.h"

namespace zanto {

// The hand that drags the city from right to left.
class ManoSwipe : public PointingHand {
public:
    ManoSwipe();

    void Display(bool show);

    float m_InitialXPos = 100;
    float m_FinalXPos = -100;
    float m_FixedYPos = 0;

private:
    void Perform(Phase phase, float progress) override;
    void MoveTo(float x);
};

} // namespace zanto
