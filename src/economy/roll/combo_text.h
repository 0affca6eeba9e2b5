#pragma once

#include "engine/component.h"

#include <string>

namespace zanto {

// Pops the combo's multiplier up at a random spot.
class ComboText : public Component {
public:
    void DisplayText(const std::string& text);
    void RandomizePosition();

    Label* m_TextObj = nullptr;
    Node* m_Transform = nullptr;
    Animator* m_Anim = nullptr;
    float m_MinX = 0;
    float m_MaxX = 0;
    float m_MinY = 0;
    float m_MaxY = 0;
};

} // namespace zanto
