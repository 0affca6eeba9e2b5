#pragma once

#include "engine/base/geometry.h"
#include "engine/draw/art_library.h"

#include <array>

namespace zanto {

// Where a picture is not wholly transparent, as an octagon: the box around its pixels with the corners cut off at 45
// degrees. A software renderer fills every pixel of what it is given, so a round picture is drawn as its outline rather
// than its whole square. Inside the engine only.
class Outline {
public:
    // A convex polygon, of texture coordinates from the top left.
    struct Polygon {
        std::array<Vec2, 12> points;
        int size = 0;

        float Area() const;
    };

    // The whole picture, which cuts nothing.
    Outline() = default;
    // With room for the filtering that smears each pixel over its neighbours.
    static Outline Of(const Bitmap& bitmap);

    // Whether it spares enough to be worth the extra corners.
    bool Trims() const { return m_Trims; }
    // The part of a convex polygon inside the outline.
    Polygon Clip(const Polygon& polygon) const;

private:
    // Each keeps what has a * x + b * y <= c.
    struct Edge {
        float a, b, c;
    };
    std::array<Edge, 8> m_Edges{};
    bool m_Trims = false;
};

} // namespace zanto
