/*
 * Swaps the shown picture by index, ignoring an index outside m_Sprites.
 */
#include "economy/roll/combo_part.h"

#include "engine/engine.h"

namespace zanto {

void ComboPart::ChangeSpriteTo(int index)
{
    if (InRange(m_Sprites, index))
        m_Renderer->sprite = m_Sprites[index];
}

} // namespace zanto
