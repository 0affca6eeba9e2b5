/*
 * Samples the node's world position as it moves and draws the samples that are still young as a
 * ribbon, which narrows and fades towards its oldest end.
 */
#include "engine/motion/trail.h"

#include "engine/node.h"
#include "engine/world.h"

namespace zanto {

void Trail::OnFrame(float)
{
    const double now = Time::Now();
    // Ageing comes before the check of emitting, so that a trail switched off still shrinks away
    // instead of freezing.
    std::erase_if(m_Points, [&](const Point& point) { return now - point.time > seconds; });
    if (!emitting)
        return;
    const Vec2 here = GetNode().WorldPosition();
    if (m_Points.empty() || Distance(m_Points.back().position, here) > 1)
        m_Points.push_back({here, now});
}

void Trail::Draw(Painter& painter, const Rect&) const
{
    const int count = static_cast<int>(m_Points.size());
    if (count < 2)
        return;
    const Transform toLocal = GetNode().ToWorld().Inverse();
    std::vector<Vertex> vertices;
    std::vector<int> indexes;
    for (int i = 0; i < count; ++i) {
        const Point& point = m_Points[i];
        const float fresh = Clamp01(1 - static_cast<float>(Time::Now() - point.time) / seconds);
        const Vec2 along =
            (m_Points[std::min(i + 1, count - 1)].position - m_Points[std::max(i - 1, 0)].position).Normalized();
        const Vec2 across = Vec2{-along.y, along.x} * (width * fresh / 2);
        for (const Vec2 side : {across, -across})
            vertices.push_back({toLocal(point.position + side), {}, color.WithAlpha(color.a * fresh)});
        // Point i owns vertices 2i and 2i + 1, so i = 1 joins 0 and 1 to 2 and 3 with the
        // triangles 0 1 2 and 1 3 2.
        if (const int v = 2 * i; i > 0)
            indexes.insert(indexes.end(), {v - 2, v - 1, v, v - 1, v + 1, v});
    }
    painter.Triangles({}, vertices, indexes, ink);
}

} // namespace zanto
