#pragma once

#include "engine/component.h"

namespace zanto {

// Blinks a button between white and grey to draw the eye.
class UIButtonFlash : public Component {
public:
    bool m_IsFlashing = false;
    Image* m_BtnImage = nullptr;
    bool m_OverrideValue = false; // use m_NewIntermittent as the period
    float m_NewIntermittent = 0;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_Intermittent = 0.15f;

    float m_Timer = 0;
    bool m_GrayNext = true;
};

} // namespace zanto
