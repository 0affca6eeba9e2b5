/*
 * Packs plain bitmaps into the atlas and checks where they land, when a place is used again, when
 * none is given and what surrounds each bitmap. A lease keeps its place while it lives; clearing
 * or overwriting it gives the place back, and one that tests false holds no place. Tests that need
 * room to stay taken therefore keep their leases in a vector.
 */
#include "engine/display/atlas.h"

#include <gtest/gtest.h>

namespace zanto {
namespace {

Bitmap Filled(int width, int height, std::uint32_t pixel = 0xff000000)
{
    // The width is widened before the multiplication, so the product is not computed in int. A
    // size of 0 by 0 gives an empty pixel list.
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

// In pixels of the page.
SDL_Rect PixelsOf(const Atlas::Lease& lease)
{
    const Rect area = lease.Area();
    // Rounds instead of cutting off: a share that comes back as 11.9999 pixels must count as 12
    // and not 11.
    const auto pixel = [](float share) { return static_cast<int>(std::lround(share * Atlas::PageSize)); };
    return {pixel(area.min.x), pixel(area.min.y), pixel(area.Width()), pixel(area.Height())};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

// The atlas on a software renderer, which needs no window.
class AtlasTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so the atlas goes before its renderer, and the
    // renderer before the surface it draws on. Reordering these declarations would break that.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    Atlas atlas{renderer.get()};
};

TEST_F(AtlasTest, PlacesDoNotOverlapAndThoseGivenBackAreUsedAgain)
{
    std::vector<Atlas::Lease> leases;
    for (const auto& [width, height] : {std::pair{40, 30}, {30, 30}, {250, 28}, {12, 100}, {40, 31}, {256, 256}})
        leases.push_back(atlas.Place(Filled(width, height)));
    for (std::size_t i = 0; i < leases.size(); ++i) {
        ASSERT_TRUE(leases[i]);
        // Positions can only be compared within one page, so all leases must be on the same
        // texture before the overlap check means anything.
        EXPECT_EQ(leases[i].Texture(), leases[0].Texture());
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(PixelsOf(leases[i]), PixelsOf(leases[j]))) << i << " and " << j;
    }
    // The area covers the bitmap's own 12 by 100 pixels, without the frame around it.
    EXPECT_EQ(PixelsOf(leases[3]).w, 12);
    EXPECT_EQ(PixelsOf(leases[3]).h, 100);

    // The gap that the second leaves is taken by the next that fits it, beside the first.
    const SDL_Rect second = PixelsOf(leases[1]);
    // Overwriting the lease frees the 30 by 30 place, and a bitmap of 20 by 29 must land on
    // exactly the same corner. Its own lease ends with the block, so that the later clearing
    // really leaves the page empty.
    leases[1] = {};
    {
        const Atlas::Lease again = atlas.Place(Filled(20, 29));
        EXPECT_EQ(PixelsOf(again).x, second.x);
        EXPECT_EQ(PixelsOf(again).y, second.y);
    }

    // Once all are back, a bitmap of any height starts the page afresh.
    const SDL_Rect first = PixelsOf(leases[0]);
    leases.clear();
    EXPECT_EQ(PixelsOf(atlas.Place(Filled(8, 200))).y, first.y);
}

TEST_F(AtlasTest, TooLargeOrFullGivesNoPlace)
{
    EXPECT_FALSE(atlas.Place(Filled(Atlas::MaxSide + 1, 10)));
    EXPECT_FALSE(atlas.Place(Filled(0, 0)));
    // The largest fill the pages with little lost between them.
    std::vector<Atlas::Lease> leases;
    // Each lease is moved into the vector to keep its place taken. If it were dropped at the end
    // of the pass, the same place would be free again and the loop would not end.
    while (auto lease = atlas.Place(Filled(Atlas::MaxSide, Atlas::MaxSide)))
        leases.push_back(std::move(lease));
    // Allows 8 pixels of loss per bitmap in each direction. With a page of 1024 and a side of 256,
    // for example, 1024 / 264 gives 3, so at least 9 bitmaps per page.
    const int perPage = Atlas::PageSize / (Atlas::MaxSide + 8);
    EXPECT_GE(leases.size(), perPage * perPage * Atlas::MaxPages);
    EXPECT_EQ(atlas.Pages(), Atlas::MaxPages);
    EXPECT_FALSE(atlas.Place(Filled(Atlas::MaxSide, Atlas::MaxSide)));
    leases.pop_back();
    EXPECT_TRUE(atlas.Place(Filled(Atlas::MaxSide, Atlas::MaxSide)));
}

TEST_F(AtlasTest, ABitmapIsFramedByItsOwnEdgePixels)
{
    // Two by two, in the order that the renderer reads.
    const Bitmap bitmap{2, 2, {0xff0000ff, 0xff00ff00, 0xffff0000, 0xffffffff}};
    const Atlas::Lease lease = atlas.Place(bitmap);
    ASSERT_TRUE(lease);
    SDL_Rect framed = PixelsOf(lease);
    // Widened by one pixel on each side, the 2 by 2 area becomes 4 by 4, the size of the target,
    // so the pixels are copied without scaling.
    framed = {framed.x - 1, framed.y - 1, framed.w + 2, framed.h + 2};
    const SDL_Rect target{0, 0, 4, 4};
    SDL_SetTextureBlendMode(lease.Texture(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), lease.Texture(), &framed, &target);
    // SDL may queue its drawing commands, so they must be carried out before the surface is read
    // directly.
    SDL_RenderFlush(renderer.get());

    // The surface is 8 pixels wide with 4 bytes each, so a row is 8 entries: the pixel at x 3 and
    // y 1 is entry 11.
    const auto at = [&](int x, int y) { return static_cast<const std::uint32_t*>(surface->pixels)[y * 8 + x]; };
    const std::uint32_t expected[4][4] = {{bitmap.pixels[0], bitmap.pixels[0], bitmap.pixels[1], bitmap.pixels[1]},
                                          {bitmap.pixels[0], bitmap.pixels[0], bitmap.pixels[1], bitmap.pixels[1]},
                                          {bitmap.pixels[2], bitmap.pixels[2], bitmap.pixels[3], bitmap.pixels[3]},
                                          {bitmap.pixels[2], bitmap.pixels[2], bitmap.pixels[3], bitmap.pixels[3]}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(at(x, y), expected[y][x]) << x << "," << y;
    }
}

} // namespace
} // namespace zanto
