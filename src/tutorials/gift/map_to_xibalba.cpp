/*
 * Shows the first `amount` pieces of the map; hiding switches the background off last, because
 * DisplayPieces switches it on.
 */
#include "tutorials/gift/map_to_xibalba.h"

#include "engine/engine.h"

namespace zanto {

void MapToXibalba::HideMap()
{
    DisplayPieces(0);
    m_MapBG->SetEnabled(false);
}

void MapToXibalba::DisplayPieces(int amount)
{
    m_MapBG->SetEnabled(true);
    for (int i = 0; i < std::ssize(m_MapPieces); ++i)
        m_MapPieces[i]->SetEnabled(i < amount);
}

} // namespace zanto
