/*
 * Sets the text, moves it to a random spot within the bounds, then plays the pop from there.
 */
#include "economy/roll/combo_text.h"

#include "engine/engine.h"

namespace zanto {

void ComboText::DisplayText(const std::string& text)
{
    m_TextObj->SetText(text);
    RandomizePosition();
    m_Anim->Play("Pop");
}

void ComboText::RandomizePosition()
{
    m_Transform->SetPosition({Random::Real(m_MinX, m_MaxX), Random::Real(m_MinY, m_MaxY)});
}

} // namespace zanto
