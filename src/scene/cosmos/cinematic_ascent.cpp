// The cinematic's second scene: the tortilla rides the beam up through the sky, and becomes a taco at its top.
#include "scene/cosmos/cinematic.h"

namespace zanto::scene {
namespace {

// Builds the scene from five animators, numbered in the order of this enum, which must match the
// count that BuildCinematic passes. Each gets one "_Loop" clip of the same length, so all of them
// run on a common clock and meet at the moment of folding. The sky's clip also signals the end of
// the scene. Nodes are added from back to front, with the white flash last so that it covers
// everything.
enum Animators { Sky, Traffic, Beam, Tortilla, Flash };

constexpr float Length = 5;
// The second at which the tortilla turns into the taco; beam, sparkles and flash are timed from
// it. Keys written as plain numbers, such as 3.6 and 4.3, do not move along and have to keep their
// order around it.
constexpr float Folds = 3.1f;

void BuildSky(const CinematicSet& set)
{
    const float height = Screen::Size().y;
    // Three screens tall and moved from one screen up to one screen down, the picture covers the
    // view all the way. On a screen 800 high it spans -400 to 2000 at first and -2000 to 400 at
    // the end, around a view of -400 to 400.
    Image& sky = MakePicture(set.node, "sky", "cinematic/altitude-sky", {{}, {Band::Width, 3 * height}});
    sky.keepAspect = false;
    // The offset is taken from the sky's position, so the stars scroll in step with it and need no
    // track of their own. A sky at -900 gives an offset of 1.
    Mesh& stars = MakeScrollingTiles(set.node, "stars", Sprite("cinematic/stars"), FillParent, [&sky] {
        return Vec2{0, -sky.GetNode().Position().y / 900};
    });
    Node& earth =
        MakePicture(set.node, "earth", "cinematic/earth", {.anchor = Anchor::Bottom, .pivot = {0.5f, 0}}).GetNode();
    // The signal sits at the very end of the clip, when the flash has reached full white.
    set.AddClip(Sky, "_Loop", Length)
        .MoveY(sky.GetNode(), {{0, height}, {3.6f, -height}})
        .Fade(stars, {{1.6f, 0}, {3, 1}})
        .MoveY(earth, {{2.5f, -330}, {3.7f, -4, Ease::Out}, {Length, -24}})
        .Scale(earth, {{2.5f, 1.9f}, {3.7f, 1.15f, Ease::Out}, {Length, 1.05f}})
        .Signal(Length, "EndScene02");
}

// Whatever lives at each height drops past.
void BuildTraffic(const CinematicSet& set)
{
    struct Passer {
        const char* sprite;
        float level; // when it is beside the tortilla
        float x;
        // The sideways way covered in half a crossing. Zero also means that the passer does not
        // rock.
        float drift;
        // The time from the top edge to the bottom edge.
        float seconds;
    };
    constexpr Passer Passers[] = {
        {"cloud", 0.3f, -100, 0, 1},      {"cloud", 0.6f, 110, 0, 1.2f},        {"cloud", 1.0f, -120, 0, 1.4f},
        {"cloud", 1.4f, 96, 0, 1},        {"cloud", 1.8f, -90, 0, 1.1f},        {"quetzal", 0.9f, -100, 40, 2.2f},
        {"balloon", 1.6f, 112, -8, 2.4f}, {"satellite", 2.8f, -104, -14, 2.8f},
    };
    // The extra 70 lets a picture leave the view fully before its crossing ends.
    const float edge = Screen::Size().y / 2 + 70;
    Clip& clip = set.AddClip(Traffic, "_Loop", Length);
    for (const Passer& passer : Passers) {
        Node& node = MakePicture(set.node, passer.sprite, fmt::format("cinematic/{}", passer.sprite)).GetNode();
        // The passer is copied because the table is gone by the time the clip plays.
        Follow(clip, [&node, passer, edge](float t) {
            // Runs from -1 at the top edge through 0 beside the tortilla to 1 at the bottom. The
            // satellite, with level 2.8 and 2.8 seconds, enters at 1.4 and leaves at 4.2. The
            // value is not clamped, so outside that time the picture simply lies beyond the edge.
            const float passed = (t - passer.level) / (passer.seconds / 2);
            node.SetPosition({passer.x + passer.drift * passed, -edge * passed});
            node.SetRotation(passer.drift == 0 ? 0 : 10 * Wave(t, 1.2f));
        });
    }
}

void BuildBeam(const CinematicSet& set)
{
    const float height = Screen::Size().y;
    Image& beam = MakePicture(set.node, "beam", "cinematic/beam", {{}, {150, height}});
    beam.keepAspect = false;
    Clip& clip = set.AddClip(Beam, "_Loop", Length).Fade(beam, {{Folds, 0.9f}, {Folds + 0.8f, 0.45f}});
    // After the fold the beam narrows to 0.4 of its width within a second, with a small flicker on
    // top: at 3.6 seconds it is at 0.7.
    Follow(clip, [&beam](float t) { beam.GetNode().SetScale({Lerp(1.0f, 0.4f, t - Folds) + 0.06f * Wave(t, 5), 1}); });
    for (int i = 0; i < 4; ++i) {
        Image& ring = MakePicture(set.node, "ring", "cinematic/ring");
        Follow(clip, [&ring, i, height](float t) {
            // The four rings are a quarter of a cycle apart and run downwards, each cycle taking
            // about 0.9 seconds. The extra 40 puts the jump back to the top 20 outside the view.
            ring.GetNode().SetY((0.5f - Repeat(t * 1.1f + static_cast<float>(i) / 4, 1)) * (height + 40));
            // Full strength of 0.8 until 2.6 seconds, 0.4 at the fold and nothing from 3.6 on.
            ring.color = Palette::Maize.WithAlpha(Clamp01(Folds + 0.5f - t) * 0.8f);
        });
    }
    set.director.m_BeamParticles = &MakeParticles(set.node, "streaks",
                                                  {.sprites = {Sprite("cinematic/streak")},
                                                   .colors = {Palette::Cream.WithAlpha(0.6f)},
                                                   .rate = 36,
                                                   .duration = Folds,
                                                   .life = {1},
                                                   .size = {40, 110},
                                                   .speed = {800, 1200},
                                                   .direction = {270},
                                                   .area = {Band::Width, 0}},
                                                  {0, 50}, Anchor::Top);
}

void BuildTortilla(const CinematicSet& set)
{
    // The path is keyed on this node alone, so the glow, tortilla, taco, sparkles and fillings
    // travel together while each part turns and scales by itself.
    Node& rider = set.node.AddChild("rider");
    set.director.m_GlowBehindSmall = &MakeParticles(rider, "glow",
                                                    {.sprites = {Sprite("cinematic/rays")},
                                                     .colors = {Palette::Maize},
                                                     .rate = 2.5f,
                                                     .duration = Length,
                                                     .life = {1},
                                                     .size = {150},
                                                     .speed = {0},
                                                     .rotation = {0, 360},
                                                     .spin = {30},
                                                     .endScale = 2,
                                                     .fadeIn = 0.3f});
    Node& tortilla = MakePicture(rider, "tortilla", "cinematic/tortilla").GetNode();
    Node& taco = MakePicture(rider, "taco", "cinematic/taco").GetNode();
    ParticleSettings burst = SparkleBurst(36);
    burst.speed = {120, 300};
    ParticleSystem& sparkles = MakeParticles(rider, "sparkles", burst);

    const float edge = Screen::Size().y / 2 + 90;
    // The taco begins to grow 0.05 seconds before the tortilla has shrunk to nothing, so one takes
    // over from the other without a gap.
    Clip& clip =
        set.AddClip(Tortilla, "_Loop", Length)
            .MoveY(rider,
                   {{0, -edge}, {0.8f, -20, Ease::Out}, {Folds, 50}, {4.3f, 36, Ease::InOut}, {Length, edge, Ease::In}})
            .MoveX(rider, {{4.3f, 0}, {Length, 130, Ease::In}})
            .Rotate(tortilla, {{0, 0}, {Folds, -1400, Ease::In}})
            .Scale(tortilla, {{Folds - 0.6f, 1}, {Folds - 0.15f, 1.3f, Ease::Out}, {Folds, 0, Ease::In}})
            .Scale(taco, {{Folds - 0.05f, 0}, {Folds + 0.7f, 1.2f, Ease::Elastic}})
            .Rotate(taco, {{4.1f, 0}, {4.5f, -22, Ease::Out}})
            .At(Folds, [&sparkles] { sparkles.Play(); });

    // The filling spirals in from all sides.
    constexpr int Fillings = 8;
    for (int i = 0; i < Fillings; ++i) {
        Node& piece = MakePicture(rider, "filling", i % 2 ? "icons/meat" : "cinematic/lime", {{}, {26, 26}}).GetNode();
        Follow(clip, [&piece, i](float t) {
            // Falls from 1 at 1.6 seconds to 0 at the fold and is held at those values outside
            // that span.
            const float left = Clamp01((Folds - t) / 1.5f);
            // The pieces start 45 degrees apart at a distance of 190, and both distance and turn
            // shrink with the time left. At 2.35 seconds half is left, so piece 0 is 95 away at
            // 130 degrees.
            piece.SetPosition(Vec2::FromDegrees(360.0f / Fillings * static_cast<float>(i) + 260 * left) * 190 * left);
            // Zero at both ends, which hides a piece before it sets out and after it arrives. In
            // between the clamp holds it at full size, from about 0.85 down to 0.15 left.
            piece.SetScale(Clamp01(8 * left * (1 - left)));
        });
    }
}

} // namespace

void BuildAscentScene(const CinematicSet& set)
{
    BuildSky(set);
    BuildTraffic(set);
    BuildBeam(set);
    BuildTortilla(set);
    Image& flash = MakeSolid(set.node, "flash", Color::White());
    // Opens and closes the scene on full white and hides the swap at the fold behind a shorter
    // flash. The repeated zeros just before the fold and at 4.8 hold the view clear; without them
    // the white would creep in slowly from the key before.
    set.AddClip(Flash, "_Loop", Length)
        .Fade(flash, {{0, 1}, {0.4f, 0}, {Folds - 0.05f, 0}, {Folds, 0.6f}, {Folds + 0.3f, 0}, {4.8f, 0}, {Length, 1}});
}

} // namespace zanto::scene
