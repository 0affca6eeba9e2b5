/*
 * Records the state and shows its sprite on the outer image, and on the inner one if it is set.
 */
#include "ui/widgets/ui_toggle_button.h"

#include "engine/engine.h"

namespace zanto {

void UIToggleButton::DoToggle(bool value)
{
    m_IsOn = value;
    m_Image->sprite = value ? m_OnSprite : m_OffSprite;
    if (m_InnerImage)
        m_InnerImage->sprite = value ? m_OnSpriteInner : m_OffSpriteInner;
}

} // namespace zanto
