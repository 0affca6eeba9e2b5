#pragma once

#include "core/shared/sprite_resources.h"
#include "engine/widgets/image.h"

namespace zanto {

// What the entries of SpriteResources::m_ButtonColors mean in the store. A tab on the store belt shows which screen is
// on show, the others lead to theirs.
enum class StoreLook { Prestige = 0, SwitchedOff = 2, Unavailable = 4, Locked = 5, OtherTab = 9, TabOnShow = 11 };

inline void Wear(Image* face, StoreLook look)
{
    face->sprite = SpriteResources::Instance->m_ButtonColors[look];
}

} // namespace zanto
