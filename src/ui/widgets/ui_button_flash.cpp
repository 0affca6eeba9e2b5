/*
 * Swaps the button's colour each time the period runs out, and forces white whenever flashing is
 * off.
 */
#include "ui/widgets/ui_button_flash.h"

#include "engine/engine.h"

namespace zanto {

void UIButtonFlash::OnFrame(float dt)
{
    static constexpr Color m_ColorMultiplied{0.75f, 0.75f, 0.75f, 1};
    if (!m_IsFlashing) {
        m_BtnImage->color = Color::White();
        return;
    }
    m_Timer += dt;
    if (m_Timer < (m_OverrideValue ? m_NewIntermittent : m_Intermittent))
        return;
    // The excess is dropped: with 0.1 s frames, the 0.15 s period really lasts 0.2 s.
    m_Timer = 0;
    m_BtnImage->color = m_GrayNext ? m_ColorMultiplied : Color::White();
    m_GrayNext = !m_GrayNext;
}

} // namespace zanto
