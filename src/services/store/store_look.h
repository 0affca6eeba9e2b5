#pragma once

#include "core/shared/sprite_resources.h"
#include "engine/widgets/image.h"

namespace zanto {

// What the entries of SpriteResources::m_ButtonColors mean in the store. What cannot be pressed now, the tab of the
// screen on show among them, wears Unavailable; the other tabs lead to theirs.
enum class StoreLook {
    Prestige = 0,
    SwitchedOff = 2,
    ToBoosts = 3,
    Unavailable = 4,
    Locked = 5,
    ToPremium = 6,
};

inline void Wear(Image* face, StoreLook look)
{
    face->sprite = SpriteResources::Instance->m_ButtonColors[look];
}

} // namespace zanto
