/*
 * Turns rectangles, rotated quads, bordered pictures and tiled areas into vertex and index lists,
 * which all end in the virtual Triangles. Quad and Turned give two triangles, Sliced gives
 * eighteen in a single call, and Tiled goes through Quad once for each tile. Nothing is remembered
 * between calls.
 */
#include "engine/draw/painter.h"

#include "engine/draw/art_library.h"

#include <array>

namespace zanto {
namespace {

constexpr std::array QuadIndexes{0, 1, 2, 0, 2, 3};

// How much a sprite is enlarged when the part `uv` of it covers `size`. Of a picture stretched one way only, the milder
// stretch counts: such pictures are gradients and bars.
float Magnification(Sprite sprite, Vec2 size, const Rect& uv)
{
    // The empty sprite has no natural size, so this also keeps the division below away from zero.
    // A 100 by 20 sprite drawn at 300 by 20 stretches 3 and 1, and counts as 1.
    const Vec2 natural = sprite.Size() * uv.Size();
    if (natural.x == 0 || natural.y == 0)
        return 1;
    return std::min(std::abs(size.x / natural.x), std::abs(size.y / natural.y));
}

} // namespace

void Painter::Quad(Sprite sprite, const Rect& rect, Color color, Ink ink, const Rect& uv)
{
    // Corners run from min around to max and on, the order that QuadIndexes splits along the
    // diagonal from 0 to 2.
    const std::array<Vertex, 4> corners{{{rect.min, uv.min, color},
                                         {rect.At({1, 0}), uv.At({1, 0}), color},
                                         {rect.max, uv.max, color},
                                         {rect.At({0, 1}), uv.At({0, 1}), color}}};
    Triangles(sprite, corners, QuadIndexes, ink, Magnification(sprite, rect.Size(), uv));
}

void Painter::Turned(Sprite sprite, Vec2 centre, Vec2 size, float degrees, Color color, Ink ink)
{
    const Vec2 along = Vec2::FromDegrees(degrees);
    const Vec2 x = along * (size.x / 2);
    // The same direction turned a quarter: at 90 degrees `along` is (0, 1) and this axis points to
    // (-1, 0).
    const Vec2 y = Vec2{-along.y, along.x} * (size.y / 2);
    const std::array<Vertex, 4> corners{{{centre - x - y, {0, 0}, color},
                                         {centre + x - y, {1, 0}, color},
                                         {centre + x + y, {1, 1}, color},
                                         {centre - x + y, {0, 1}, color}}};
    Triangles(sprite, corners, QuadIndexes, ink, Magnification(sprite, size, WholeSprite));
}

void Painter::Sliced(Sprite sprite, const Rect& rect, Color color, Ink ink)
{
    if (!sprite || !sprite.GetDrawing()->IsSliced())
        return Quad(sprite, rect, color, ink);
    const Drawing& drawing = *sprite.GetDrawing();
    const Vec2 low = drawing.sliceMin;
    const Vec2 high = drawing.sliceMax;

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const auto room = [](float length, float borders) { return borders > 0 ? std::abs(length) / borders : 1; };
    // Borders of 20 + 20 in a width of 30 give 0.75, so each is drawn 15 wide. The cap of 1 keeps
    // borders from growing in a large rectangle.
    const float fit = std::min({1.0f, room(rect.Width(), low.x + high.x), room(rect.Height(), low.y + high.y)});
    // A rectangle with a negative width or height mirrors the picture; the sign makes the borders
    // still run inward from its edges.
    const Vec2 scale{std::copysign(fit, rect.Width()), std::copysign(fit, rect.Height())};
    const std::array<Vec2, 4> at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 perUnit{1 / drawing.size.x, 1 / drawing.size.y};
    // These cuts ignore `fit`: shrunken borders still show the whole of the border picture.
    const std::array<Vec2, 4> uv{Vec2{0, 0}, low * perUnit, Vec2{1, 1} - high * perUnit, Vec2{1, 1}};

    std::array<Vertex, 16> grid;
    for (int i = 0; i < 16; ++i)
        grid[i] = {{at[i % 4].x, at[i / 4].y}, {uv[i % 4].x, uv[i / 4].y}, color};
    // Row, column and corner of each of the nine cells in a grid four vertices wide. For i = 24
    // that is row 1, column 1, corner 0, so vertex 4 + 1 + 0 = 5.
    static constexpr auto indexes = [] {
        std::array<int, 54> all{};
        constexpr std::array cell{0, 1, 5, 0, 5, 4};
        for (int i = 0; i < 54; ++i)
            all[i] = i / 18 * 4 + i / 6 % 3 + cell[i % 6];
        return all;
    }();
    Triangles(sprite, grid, indexes, ink);
}

void Painter::Tiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Vec2 offset, Color color, Ink ink)
{
    // Also keeps a zero tile size from dividing by zero and from looping without end.
    if (tileSize.x < 1 || tileSize.y < 1)
        return;
    // Only the fraction of the offset counts: 0.25 with tiles 40 wide starts 10 units before the
    // rectangle.
    const Vec2 first = rect.min - Vec2{Repeat(offset.x, 1), Repeat(offset.y, 1)} * tileSize;
    const Vec2 perUnit{1 / tileSize.x, 1 / tileSize.y};
    for (float row = 0; first.y + row * tileSize.y < rect.max.y; ++row) {
        for (float column = 0; first.x + column * tileSize.x < rect.max.x; ++column) {
            const Vec2 corner = first + Vec2{column, row} * tileSize;
            // Tiles at the edges are cut, and their uv alike: one that loses its left 10 of 40
            // units starts at u = 0.25.
            const Rect part = rect.Intersection({corner, first + Vec2{column + 1, row + 1} * tileSize});
            Quad(sprite, part, color, ink, {(part.min - corner) * perUnit, (part.max - corner) * perUnit});
        }
    }
}

} // namespace zanto
