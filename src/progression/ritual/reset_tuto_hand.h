#pragma once

#include "engine/component.h"

namespace zanto {

// The hand that points at the jade when the player stops tapping.
class ResetTutoHand : public Component {
public:
    void ShowHand();
    void PlayIdle();
    void EnableAnimator(bool enable);

    Animator* m_Anim = nullptr;
};

} // namespace zanto
