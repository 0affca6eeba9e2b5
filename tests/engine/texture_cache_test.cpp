#include "engine/display/texture_cache.h"
#include "engine/sandbox.h"

#include <algorithm>
#include <thread>

namespace zanto {
namespace {

using namespace std::chrono_literals;

// The cache on a software renderer, which needs no window.
class TextureCacheTest : public Sandbox {
protected:
    TextureCacheTest()
    {
        Load();
        cache.BeginFrame(2);
    }

    // Lets the workers finish what was asked for, as the next frames would.
    void Settle()
    {
        cache.WaitForUrgent(TextureCache::Clock::now() + 10s, true);
        cache.BeginFrame(2);
    }

    static std::shared_ptr<const TextBlock> Block(std::string text)
    {
        return std::make_shared<const TextBlock>(TextRequest{.text = std::move(text), .style = {.outline = 4}});
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    TextureCache cache{renderer.get()};
};

// Small pictures share a texture, so a picture is a texture and a place on it.
bool SamePicture(const TextureCache::TextTexture& a, const TextureCache::TextTexture& b)
{
    return a.texture == b.texture && a.area == b.area;
}

TEST_F(TextureCacheTest, EqualTextsShareOneCopyAndAChangedTextShowsTheOldOneUntilItsOwnIsReady)
{
    const auto first = Block("3.561W");
    EXPECT_EQ(cache.Get(first, 1, nullptr).texture, nullptr);
    EXPECT_TRUE(cache.LacksSprites());
    Settle();
    const auto shown = cache.Get(first, 1, nullptr);
    ASSERT_NE(shown.texture, nullptr);
    EXPECT_EQ(shown.shown, first.get());
    EXPECT_NEAR(shown.size.x, first->Size().x + 2 * first->Margin(), 1);

    // Another label with the same text, or a taller one, needs nothing new.
    EXPECT_TRUE(SamePicture(cache.Get(Block("3.561W"), 1, nullptr), shown));
    EXPECT_FALSE(cache.LacksSharpness());

    const auto next = Block("3.562W");
    const auto meanwhile = cache.Get(next, 1, first.get());
    EXPECT_TRUE(SamePicture(meanwhile, shown));
    EXPECT_EQ(meanwhile.shown, first.get());
    EXPECT_FALSE(cache.LacksSprites());
    EXPECT_TRUE(cache.LacksSharpness());
    Settle();
    const auto own = cache.Get(next, 1, first.get());
    EXPECT_EQ(own.shown, next.get());
    EXPECT_FALSE(SamePicture(own, shown));

    // A colour of its own makes another picture.
    EXPECT_EQ(cache
                  .Get(std::make_shared<const TextBlock>(TextRequest{.text = "3.561W", .color = Color::Hex(0xff0000)}),
                       1, nullptr)
                  .texture,
              nullptr);
}

TEST_F(TextureCacheTest, ABlockIsDestroyedOnTheMainThreadEvenWhenOnlyAWorkerHeldIt)
{
    std::optional<std::thread::id> destroyedOn;
    std::shared_ptr<const TextBlock> block(new TextBlock({.text = "Palacio del Maíz", .style = {.outline = 4}}),
                                           [&](const TextBlock* made) {
                                               destroyedOn = std::this_thread::get_id();
                                               delete made;
                                           });
    cache.Get(block, 1, nullptr);
    block.reset();
    // Frames that do not wait leave the work to the workers, however long they take to come to it on a busy machine;
    // the deadline only keeps a lost block from hanging the test.
    for (const auto until = TextureCache::Clock::now() + 60s; !destroyedOn && TextureCache::Clock::now() < until;) {
        std::this_thread::sleep_for(1ms);
        cache.BeginFrame(2);
    }
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

TEST_F(TextureCacheTest, ATextWithAMissingGlyphIsMadeAtOnceOnTheMainThread)
{
    // Pango draws the box of a missing glyph with a font that it loads then, which only the main thread may do.
    const auto missing = Block("a\U000F0000b");
    EXPECT_FALSE(missing->RasterisesOffThread());
    EXPECT_NE(cache.Get(missing, 1, nullptr).texture, nullptr);
    EXPECT_FALSE(cache.LacksSharpness());
    EXPECT_TRUE(Block("トルティーヤ")->RasterisesOffThread());
}

TEST_F(TextureCacheTest, APictureThatIsSeenToGrowIsMadeAnOctaveLargerAtOnce)
{
    // As a filling that lands with a plop: a small copy first, then one that serves the rest of the way.
    const Sprite sprite("icons/taco");
    for (const float magnify : {0.5f, 0.75f}) {
        cache.Get(sprite, Ink::Plain, magnify);
        Settle();
    }
    const auto grown = cache.Get(sprite, Ink::Plain, 1).texture;
    EXPECT_NE(grown, nullptr);
    EXPECT_FALSE(cache.LacksSharpness());
    EXPECT_EQ(cache.Get(sprite, Ink::Plain, 0.75f).texture, grown);
}

TEST_F(TextureCacheTest, PicturesShownInTurnStayEvenWhenTheyAreMoreThanTheBudget)
{
    // Turbo throwing shows each carne's pictures for a few frames, round after round, in well under three seconds; and
    // all of them are more than the cache holds beside its kept copies.
    std::vector<const Drawing*> drawings = AllDrawings();
    const auto area = [](const Drawing* drawing) { return drawing->size.x * drawing->size.y; };
    std::ranges::sort(drawings, std::greater{}, area);
    double total = 0;
    const auto enough =
        std::ranges::find_if(drawings, [&](const Drawing* drawing) { return (total += area(drawing)) > 4e6; });
    ASSERT_NE(enough, drawings.end());
    drawings.erase(enough + 1, drawings.end());
    constexpr int Frames = 4;
    const int round = Frames * static_cast<int>(drawings.size());
    // Longer than the second that the cache once kept, shorter than the three that it keeps.
    ASSERT_GT(round, 60 + Frames);
    ASSERT_LT(round, 150);

    int missing = 0;
    for (int frame = 0; frame < 4 * round; ++frame) {
        // Few pixels, for speed: the budget counts units.
        cache.BeginFrame(0.1f);
        if (!cache.Get(Sprite(drawings[frame / Frames % drawings.size()]->name), Ink::Plain, 1).texture) {
            missing += frame >= round;
            cache.WaitForUrgent(TextureCache::Clock::now() + 10s, true);
        }
    }
    EXPECT_EQ(missing, 0);
}

} // namespace
} // namespace zanto
