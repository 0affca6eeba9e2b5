#pragma once

#include "engine/component.h"

namespace zanto {

// The look of an on/off switch: one sprite for each state, and optionally a second pair inside it.
class UIToggleButton : public Component {
public:
    void DoToggle(bool value);
    void ToggleButton() { DoToggle(!m_IsOn); }

    Image* m_Image = nullptr;
    Sprite m_OnSprite;
    Sprite m_OffSprite;
    Image* m_InnerImage = nullptr;
    Sprite m_OnSpriteInner;
    Sprite m_OffSpriteInner;
    bool m_IsOn = false;
};

} // namespace zanto
