/*
 * Adds numbered child nodes and spaces them out in a row, a column or a grid, each set computing
 * the position from the block's index.
 */
#include "economy/city/block_position_set.h"

#include "engine/engine.h"

namespace zanto {

Node& BlockSet::AddBlock(Place place)
{
    // Taken before the push, so the first block has index 0 and lands on the initial position.
    const int index = static_cast<int>(m_Blocks.size());
    place.at += PositionOf(index);
    m_Blocks.push_back(&GetNode().AddChild(fmt::format("{}{}", m_UsePrefixName ? m_Prefix : "", index), place));
    return *m_Blocks.back();
}

Vec2 BlockPositionSet::PositionOf(int index) const
{
    return {static_cast<float>(m_InitPos + index * m_Distance), 0};
}

Vec2 BlockPositionSetVert::PositionOf(int index) const
{
    return {static_cast<float>(m_XVal), static_cast<float>(m_InitPos + index * m_Distance)};
}

Vec2 BlockPositionMatrixSet::PositionOf(int index) const
{
    // With 3 per row, index 7 falls in column 1 of row 2. m_MaxElementsX must not be 0, as it
    // divides here.
    const int column = index % m_MaxElementsX;
    const int row = index / m_MaxElementsX;
    return {m_InitPosX + static_cast<float>(column) * m_DistanceX, m_InitPosY + static_cast<float>(row) * m_DistanceY};
}

} // namespace zanto
