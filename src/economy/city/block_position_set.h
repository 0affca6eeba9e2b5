#pragma once

#include "engine/component.h"
#include "engine/node.h"

#include <string>
#include <vector>

namespace zanto {

// Evenly spaced blocks under one node, for the scene to lay things out with. They do nothing once the game runs.
class BlockSet : public Component {
public:
    // A new child, moved from `place` to the set's next free position.
    Node& AddBlock(Place place = {});

    std::vector<Node*> m_Blocks;
    // Blocks are named by their number, after the prefix if it is used.
    bool m_UsePrefixName = true;
    std::string m_Prefix;

private:
    virtual Vec2 PositionOf(int index) const = 0;
};

// A row.
class BlockPositionSet : public BlockSet {
public:
    int m_InitPos = 0;
    int m_Distance = 0;

private:
    Vec2 PositionOf(int index) const override;
};

// A column.
class BlockPositionSetVert : public BlockSet {
public:
    int m_InitPos = 0;
    int m_Distance = 0;
    int m_XVal = 0;

private:
    Vec2 PositionOf(int index) const override;
};

// A grid, filled row by row.
class BlockPositionMatrixSet : public BlockSet {
public:
    float m_InitPosX = 0;
    float m_DistanceX = 0;
    int m_MaxElementsX = 1;
    float m_InitPosY = 0;
    float m_DistanceY = 0;

private:
    Vec2 PositionOf(int index) const override;
};

} // namespace zanto
