/*
 * Finds an octagon around the visible pixels of a bitmap and cuts convex polygons down to it. Of
 * takes the extremes of each row's first and last visible pixel, makes eight half planes of them
 * in texture coordinates, and has Clip cut the whole picture to see whether trimming pays. If it
 * does not, Clip returns later polygons as they are.
 */
#include "engine/display/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zanto {
namespace {

// Filtering reaches about a pixel beyond a pixel; a copy is drawn at up to an octave above its size.
constexpr float Margin = 1.5f;
// Below this share of the whole, trimming is worth its corners.
constexpr float WorthTrimming = 0.9f;

} // namespace

// The sum of cross products gives twice the area, signed by the direction of the corners, which
// the abs removes. An empty polygon has area 0.
float Outline::Polygon::Area() const
{
    float twice = 0;
    for (int i = 0; i < size; ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % size];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

Outline Outline::Of(const Bitmap& bitmap)
{
    constexpr int none = std::numeric_limits<int>::max();
    int left = none, right = -none, top = none, bottom = -none;
    int lowSum = none, highSum = -none, lowDifference = none, highDifference = -none;
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint32_t* row = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        const auto shows = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
        const std::uint32_t* first = std::find_if(row, row + bitmap.width, shows);
        if (first == row + bitmap.width)
            continue;
        const int from = static_cast<int>(first - row);
        // Searches backwards, at the latest to first, so it finds something. The base lies one
        // past the pixel found, hence the 1 taken off.
        const int to =
            static_cast<int>(
                std::find_if(std::reverse_iterator(row + bitmap.width), std::reverse_iterator(first), shows).base()
                - row)
            - 1;
        left = std::min(left, from);
        right = std::max(right, to);
        top = std::min(top, y);
        bottom = y;
        lowSum = std::min(lowSum, from + y);
        highSum = std::max(highSum, to + y);
        lowDifference = std::min(lowDifference, from - y);
        highDifference = std::max(highDifference, to - y);
    }

    Outline outline;
    if (top == none) {
        // Nothing shows: an edge that keeps nothing.
        outline.m_Edges.fill({0, 0, -1});
        outline.m_Trims = true;
        return outline;
    }
    // In pixels, where pixel (x, y) covers x to x + 1 and y to y + 1; then scaled to texture coordinates.
    const float diagonal = Margin * std::sqrt(2.0f);
    const auto w = static_cast<float>(bitmap.width);
    const auto h = static_cast<float>(bitmap.height);
    const auto at = [](int pixel) { return static_cast<float>(pixel); };
    // Texture coordinates times w and h are pixels: with left at 10, the first edge keeps x from
    // 8.5 on. The far corner of a pixel adds 2 to x + y but 1 to x - y. Moving a diagonal outwards
    // by Margin changes those sums by Margin times the root of 2.
    outline.m_Edges = {{{-w, 0, Margin - at(left)},
                        {w, 0, at(right) + 1 + Margin},
                        {0, -h, Margin - at(top)},
                        {0, h, at(bottom) + 1 + Margin},
                        {-w, -h, diagonal - at(lowSum)},
                        {w, h, at(highSum) + 2 + diagonal},
                        {-w, h, diagonal + 1 - at(lowDifference)},
                        {w, -h, at(highDifference) + 1 + diagonal}}};
    const Polygon whole{{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, 4};
    // Set before measuring, as Clip would otherwise return the whole picture, with an area of 1.
    outline.m_Trims = true;
    outline.m_Trims = outline.Clip(whole).Area() < WorthTrimming;
    return outline;
}

Outline::Polygon Outline::Clip(const Polygon& polygon) const
{
    if (!m_Trims)
        return polygon;
    Polygon kept = polygon;
    for (const Edge& edge : m_Edges) {
        const Polygon in = kept;
        kept.size = 0;
        const auto beyond = [&](Vec2 p) { return edge.a * p.x + edge.b * p.y - edge.c; };
        // One step can add two corners, so the loop ends before they could overrun the array.
        for (int i = 0; i < in.size && kept.size + 2 <= static_cast<int>(kept.points.size()); ++i) {
            const Vec2 a = in.points[i];
            const Vec2 b = in.points[(i + 1) % in.size];
            const float da = beyond(a);
            const float db = beyond(b);
            if (da <= 0)
                kept.points[kept.size++] = a;
            // The side crosses the edge here: distances of -1 and 3 put the new corner a quarter
            // of the way from a to b.
            if ((da <= 0) != (db <= 0))
                kept.points[kept.size++] = a + (b - a) * (da / (da - db));
        }
        if (kept.size < 3)
            return {};
    }
    return kept;
}

} // namespace zanto
