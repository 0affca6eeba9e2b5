#pragma once

#include "engine/component.h"

namespace zanto {

// Places its node's active children in sibling order, from the top, whenever they change.
class Layout : public Component {
public:
    Layout();

    float paddingTop = 0;
    float paddingBottom = 0;
    bool fitsHeight = true; // the node becomes as high as its children need

    // Call it after changing a field while the game runs.
    void Invalidate();

protected:
    // Places the children and answers the height they take.
    virtual float Arrange(const std::vector<Node*>& children) = 0;
    // Hangs a child's centre `depth` below the node's top edge, `x` from its middle.
    void Hang(Node& child, float x, float depth, Vec2 size) const;

private:
    friend class Scene;

    void Update();

    bool m_Stale = false;
};

// A centred column; the children keep their sizes.
class VerticalLayout : public Layout {
public:
    explicit VerticalLayout(float gap = 0) : spacing(gap) { }

    float spacing;

protected:
    float Arrange(const std::vector<Node*>& children) override;
};

// Centred rows of equal cells.
class GridLayout : public Layout {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = {}) : columns(columnCount), cellSize(cell), spacing(gap) { }

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

protected:
    float Arrange(const std::vector<Node*>& children) override;
};

} // namespace zanto
