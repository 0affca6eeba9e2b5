/*
 * Stacks a node's active children from its top edge, in a column or a grid. Invalidate puts the
 * layout on the scene's stale list, and Update later has the subclass place the children, then
 * fits the node's height to them.
 */
#include "engine/widgets/layout.h"

#include "engine/scene.h"

namespace zanto {

Layout::Layout()
{
    GetNode().roles.layout = this;
    Invalidate();
}

void Layout::Invalidate()
{
    // The flag keeps a layout from being listed twice, however many changes come before its
    // Update.
    if (!std::exchange(m_Stale, true))
        GetNode().GetScene().m_StaleLayouts.push_back(this);
}

void Layout::Update()
{
    Node& node = GetNode();
    std::vector<Node*> children;
    for (const auto& child : node.Children()) {
        if (child->IsActive())
            children.push_back(child.get());
    }
    const float height = paddingTop + Arrange(children) + paddingBottom;
    m_Stale = false;
    if (fitsHeight)
        node.SetSize({node.Size().x, height});
}

void Layout::Hang(Node& child, float x, float depth, Vec2 size) const
{
    const Vec2 pivot = child.GetPlace().pivot;
    // The place is that of the pivot, not the centre. With no padding, a child 40 high at depth 20
    // with its pivot at the top gets y = -20 + 0.5 * 40 = 0, flush with the node's top.
    child.SetPlace({Vec2{x, -paddingTop - depth} + (pivot - Vec2{0.5f, 0.5f}) * size, size, Anchor::Top, pivot});
}

float VerticalLayout::Arrange(const std::vector<Node*>& children)
{
    float depth = 0;
    for (Node* child : children) {
        const Vec2 size = child->Size();
        Hang(*child, 0, depth + size.y / 2, size);
        depth += size.y + spacing;
    }
    // The gap after the last child is taken off: two children of 40 with a spacing of 10 take 90,
    // not 100.
    return children.empty() ? 0 : depth - spacing;
}

float GridLayout::Arrange(const std::vector<Node*>& children)
{
    const Vec2 pitch = cellSize + spacing;
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Columns spread evenly about the middle: three stand at -1, 0 and 1 pitches, four at -1.5
        // to 1.5. A short last row still starts at the left.
        const float x = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * pitch.x;
        Hang(*children[i], x, static_cast<float>(row) * pitch.y + cellSize.y / 2, cellSize);
    }
    // Rounds up, so seven children in three columns take three rows.
    const int rows = (count + columns - 1) / columns;
    return rows == 0 ? 0 : static_cast<float>(rows) * pitch.y - spacing.y;
}

} // namespace zanto
