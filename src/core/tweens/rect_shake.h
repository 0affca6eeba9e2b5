#pragma once

#include "core/tweens/rect_anim.h"

namespace zanto {

// Shakes a rectangle; a button's handler.
class RecTShake : public Component {
public:
    void DoShake() const
    {
        if (m_RecTAnim)
            m_RecTAnim->Play(0);
    }

    RecTAnim* m_RecTAnim = nullptr;
};

} // namespace zanto
