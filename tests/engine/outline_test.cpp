/*
 * Draws discs into small bitmaps, has an Outline made from them and checks the polygon that
 * clipping leaves. The polygon must hold the pixels that show, and stay well under the area of the
 * full square. Points are fractions of the picture's width and height, with y downwards, so pixel
 * positions are divided by the bitmap's size before they are compared.
 */
#include "engine/display/outline.h"

#include <gtest/gtest.h>

namespace zanto {
namespace {

// A disc on a transparent square, off centre, as many pictures are.
Bitmap Disc(int width, int height, Vec2 centre, float radius)
{
    // The vector starts as zeros, so pixels outside the disc stay fully transparent. The cast
    // comes before the product, which is then not worked out in int.
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A pixel counts by its centre. With radius 0 around {10, 10} the nearest centres are
            // half a pixel off on both axes, so nothing is coloured.
            const Vec2 offset = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre;
            if (offset.x * offset.x + offset.y * offset.y <= radius * radius)
                bitmap.pixels[static_cast<std::size_t>(y) * width + x] = 0x80402010;
        }
    }
    return bitmap;
}

// Holds for convex polygons only: a point is inside when it lies on the inner side of the edges,
// with a little slack for points on an edge.
bool Inside(const Outline::Polygon& polygon, Vec2 p)
{
    for (int i = 0; i < polygon.size; ++i) {
        const Vec2 a = polygon.points[i];
        const Vec2 b = polygon.points[(i + 1) % polygon.size];
        // Corners run clockwise on screen, with y downwards.
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -1e-6f)
            return false;
    }
    // With no corners the loop has nothing to reject, so an empty polygon must fail here.
    return polygon.size >= 3;
}

const Outline::Polygon Whole{{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, 4};

TEST(OutlineTest, KeepsEveryPixelThatShowsWithItsNeighboursAndLittleElse)
{
    for (const Bitmap& bitmap : {Disc(120, 80, {60, 40}, 39), Disc(64, 64, {20, 44}, 14), Disc(9, 30, {4, 25}, 3)}) {
        const Outline outline = Outline::Of(bitmap);
        ASSERT_TRUE(outline.Trims());
        const Outline::Polygon kept = outline.Clip(Whole);
        const auto w = static_cast<float>(bitmap.width);
        const auto h = static_cast<float>(bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] == 0)
                    continue;
                // The corners of the pixel grown by one pixel, which filtering may smear it over.
                for (const Vec2 corner : {Vec2{-1, -1}, Vec2{2, -1}, Vec2{2, 2}, Vec2{-1, 2}}) {
                    const Vec2 at{(static_cast<float>(x) + corner.x) / w, (static_cast<float>(y) + corner.y) / h};
                    if (at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1) {
                        ASSERT_TRUE(Inside(kept, at))
                            << bitmap.width << "x" << bitmap.height << " at " << x << "," << y;
                    }
                }
            }
        }
        // A disc fills 79% of its box, its octagon 83%.
        EXPECT_LT(kept.Area(), 0.9f);
    }
}

TEST(OutlineTest, AClippedPartStaysWithinItselfAndNothingShowingLeavesNothing)
{
    const Outline outline = Outline::Of(Disc(100, 100, {50, 50}, 49));
    const Outline::Polygon part =
        outline.Clip({{Vec2{0.1f, 0.6f}, Vec2{0.5f, 0.6f}, Vec2{0.5f, 0.9f}, Vec2{0.1f, 0.9f}}, 4});
    ASSERT_GE(part.size, 3);
    for (int i = 0; i < part.size; ++i) {
        EXPECT_GE(part.points[i].x, 0.1f - 1e-5f);
        EXPECT_LE(part.points[i].x, 0.5f + 1e-5f);
        EXPECT_GE(part.points[i].y, 0.6f - 1e-5f);
        EXPECT_LE(part.points[i].y, 0.9f + 1e-5f);
    }
    // The corner {0.1, 0.9} is 0.57 from the centre and the disc reaches 0.49, so some of the part
    // must be cut off.
    EXPECT_LT(part.Area(), 0.4f * 0.3f);

    EXPECT_EQ(Outline::Of(Disc(20, 20, {10, 10}, 0)).Clip(Whole).size, 0);
    // A picture that fills its square is drawn whole.
    EXPECT_FALSE(Outline::Of(Disc(20, 20, {10, 10}, 100)).Trims());
    EXPECT_EQ(Outline().Clip(Whole).size, 4);
}

} // namespace
} // namespace zanto
