/*
 * Draws one particle system twice, in emission order and then in any order, into a painter that
 * only takes notes. The two lists must hold exactly the same quads, while the second must also be
 * grouped by sprite. No frame runs between the two drawings, so the particles themselves cannot
 * differ.
 */
#include "engine/sandbox.h"

#include <algorithm>
#include <tuple>

namespace zanto {
namespace {

// Notes each quad: its sprite, its width and its first corner.
class RecordingPainter final : public Painter {
public:
    struct Quad {
        const Drawing* drawing;
        float width;
        Vec2 corner;

        bool operator==(const Quad&) const = default;
        // Serves only to sort both lists into one common order before they are compared.
        bool operator<(const Quad& other) const
        {
            return std::tuple(drawing, width, corner.x, corner.y)
                < std::tuple(other.drawing, other.width, other.corner.x, other.corner.y);
        }
    };
    std::vector<Quad> quads;

    void Triangles(Sprite sprite, std::span<const Vertex> vertices, std::span<const int>, Ink, float) override
    {
        // Takes a call to be one quad, whose width is the distance between its first two corners,
        // which holds for turned quads too.
        quads.push_back(
            {sprite.GetDrawing(), (vertices[1].position - vertices[0].position).Length(), vertices[0].position});
    }
    const TextBlock* Text(const std::shared_ptr<const TextBlock>& block, Vec2, float, const TextBlock*, Vec2) override
    {
        return block.get();
    }
};

using ParticlesTest = Sandbox;

TEST_F(ParticlesTest, InAnyOrderTheSameParticlesAreDrawnAlikeOnesTogether)
{
    ParticleSystem* rain = nullptr;
    Load([&](Scene& scene) {
        rain = &scene.Root().AddChild("rain").Add<ParticleSystem>(ParticleSettings{
            .sprites = {Sprite("table/star"), Sprite("table/marigold"), Sprite("table/confetti")},
            .rate = 60,
            .life = {5},
            .size = {10, 30},
            .area = {300, 300},
            .fadeOut = 0,
        });
    });
    rain->Play();
    // Sixty frames of a sixtieth make one second, enough at this rate to pass the 40 quads wanted
    // below.
    Frames(60);

    const auto draw = [&](bool inAnyOrder) {
        rain->settings.inAnyOrder = inAnyOrder;
        RecordingPainter painter;
        rain->Draw(painter, {});
        return painter.quads;
    };
    const auto inOrder = draw(false);
    auto grouped = draw(true);
    ASSERT_GT(inOrder.size(), 40U);

    // Each sprite's quads come in one run, from the smallest up, so that each copy of a sprite is drawn once.
    int runs = 1;
    // A run ends where the sprite changes, so a sprite that came back later would push the count
    // above three.
    for (std::size_t i = 1; i < grouped.size(); ++i) {
        if (grouped[i].drawing != grouped[i - 1].drawing)
            ++runs;
        else
            EXPECT_LE(grouped[i - 1].width, grouped[i].width + 1e-3f);
    }
    EXPECT_EQ(runs, 3);

    auto expected = inOrder;
    std::sort(expected.begin(), expected.end());
    std::sort(grouped.begin(), grouped.end());
    EXPECT_EQ(grouped, expected);
}

} // namespace
} // namespace zanto
