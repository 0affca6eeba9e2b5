// The cinematic's last scene: the taco crosses space as a comet, and its astronaut has a new act for every ritual.
#include "scene/cosmos/cinematic.h"

namespace zanto::scene {
namespace {

// Picks the animator that a clip goes to. Comet, Stars, Worlds, Streaks and Curtain hold one clip
// named _Comet, while Astronaut and Extra hold numbered ones, _Comet0 onwards, because what they
// show depends on the variant.
enum Animators { Comet, Astronaut, Stars, Worlds, Streaks, Curtain, Extra };

constexpr float Length = 5.5f;
constexpr float Climb = 20; // degrees
constexpr Vec2 Seat{0, 29}; // the top of the taco
// Size of the pool of prop pictures. An act's `props` must not go beyond it, because BuildActs
// indexes the pool with that count.
constexpr int MostProps = 3;

struct Pose {
    Vec2 at; // from the seat
    float turn = 0;
    float scale = 1;
};

// An act is plain data plus functions of the clip's time, without state of their own. The lambdas
// below capture nothing, which lets them become function pointers and the table a constant. A null
// `prop` means that `propPose` is not called.
struct Act {
    float framesPerSecond;
    Pose (*astronaut)(float t);
    const char* prop = nullptr;
    int props = 0;
    Pose (*propPose)(float t, float share) = nullptr; // `share` spreads the copies of a prop over 0..1
};

Pose Stand(float t)
{
    return {{}, 4 * Wave(t, 0.6f)};
}

Pose Hop(float t)
{
    return {{0, 14 * std::abs(Wave(t, 1))}};
}

// In the order of the sprites cinematic/astronaut-N.
constexpr std::array<Act, ResetAnimManager::AstronautVariants> Acts{{
    // Plants a flag and waves
    {4, Stand, "flag", 1,
     [](float t, float) {
         // The flag waits 300 above its spot until 0.6 seconds, then drops, and stands at 18 from
         // 1.6 seconds on.
         return Pose{{60, 18 + 300 * Clamp01(1.6f - t)}, -10 + 4 * Wave(t, 2)};
     }},
    // Surfs the tail
    {3,
     [](float t) {
         return Pose{{-60 + 55 * Wave(t, 0.4f), 24 + 8 * Wave(t, 0.8f)}, 16 * Wave(t + 0.6f, 0.4f)};
     }},
    // Fishes for a star
    {1,
     [](float) {
         return Pose{{14, -6}};
     },
     "hooked-star", 1,
     [](float t, float) {
         return Pose{{74 + 8 * Wave(t, 1), 31}, 11 * Wave(t, 1)};
     }},
    // Plays a serenade
    {5, Stand, "note", 3,
     [](float t, float share) {
         // A note takes 1 / 0.7, about 1.4 seconds, to rise. Its scale is 0 at both ends of
         // `rise`, which hides the jump back to the start, and is capped at 1.2 in between.
         const float rise = Repeat(t * 0.7f + share, 1);
         return Pose{{44 + 30 * rise + 8 * Wave(rise, 2), 40 + 100 * rise},
                     20 * Wave(rise, 1.5f),
                     Clamp01(6 * rise * (1 - rise)) * 1.2f};
     }},
    // Loses his footing
    {8,
     [](float t) {
         return Pose{{-28 * t + 40, 90 + 24 * Wave(t, 0.5f)}, 200 * t};
     }},
    // Sleeps through it all, counting sheep
    {1,
     [](float t) {
         return Pose{{44, 18 + 2 * Wave(t, 0.5f)}, 84};
     },
     "sheep", 2,
     [](float t, float share) {
         // Two sheep run half a leap apart. At leap 0.5 a sheep is level at the peak, 50 + 280 / 4
         // = 120 above the seat; at 0 and 1 it shrinks to nothing, so its return to the left goes
         // unseen.
         const float leap = Repeat(t * 0.45f + share, 1);
         return Pose{
             {-110 + 200 * leap, 50 + 280 * leap * (1 - leap)}, 40 - 80 * leap, Clamp01(10 * leap * (1 - leap))};
     }},
    // Flees from a hungry saucer
    {9,
     [](float t) {
         return Pose{{16 + 10 * Wave(t, 0.7f), 5 * std::abs(Wave(t, 2.2f))}, -12};
     },
     "saucer", 1,
     [](float t, float) {
         return Pose{{-84 + 16 * Wave(t, 0.7f), 100 + 12 * Wave(t, 1.1f)}, -14 + 8 * Wave(t, 1.1f)};
     }},
    // Swings at a piñata
    {2, Stand, "pinata", 1,
     [](float t, float) {
         return Pose{{80, 74 + 36 * Wave(t - 0.25f, 1)}, 140 * t};
     }},
    // Ropes a planet
    {4,
     [](float t) {
         return Pose{{-16, 0}, 4 * Wave(t, 2)};
     },
     "lasso", 1,
     [](float t, float) {
         return Pose{{56, 88 + 2 * Wave(t, 2)}, 3 * Wave(t, 2)};
     }},
    // Juggles limes
    {4, Stand, "lime", 3,
     [](float t, float share) {
         // The limes keep 120 degrees apart and make 0.7 turns a second. The product with {46, 48}
         // stretches the unit circle into a slight ellipse around a point 80 above the seat.
         const float angle = 360 * (t * 0.7f + share);
         return Pose{Vec2{0, 80} + Vec2::FromDegrees(angle) * Vec2{46, 48}, 2 * angle};
     }},
    // Flies like a luchador
    {6,
     [](float t) {
         return Pose{{-50 + 24 * Wave(t, 0.35f), 62 + 12 * Wave(t, 0.8f)}, -68};
     }},
    // Floats down under a parasol
    {2,
     [](float t) {
         // He starts 42 * 4 = 168 up and lands at 4 seconds. The sideways sway starts to fade at
         // 3.2 seconds and is gone at 4.2, so he ends over the seat.
         return Pose{{30 * Wave(t, 0.45f) * Clamp01(4.2f - t), 42 * std::max(4 - t, 0.0f)}, 14 * Wave(t, 0.45f)};
     }},
    // Walks the dog
    {4, Hop, "dog", 1,
     [](float t, float) {
         return Pose{{78, 44 + 14 * Wave(t, 1)}, 14 * Wave(t + 0.25f, 1)};
     }},
}};

void Take(Node& node, const Pose& pose)
{
    node.SetPosition(Seat + pose.at);
    node.SetRotation(pose.turn);
    node.SetScale(pose.scale);
}

void BuildSpaceBackdrop(const CinematicSet& set)
{
    const Vec2 heading = Vec2::FromDegrees(Climb);
    MakePicture(set.node, "nebula", "space/nebula", FillParent);
    // An empty node that serves as a value to animate: the Stars clip moves it and the tiles read
    // its position as their scroll.
    Node& travelled = set.node.AddChild("travelled");
    MakeScrollingTiles(set.node, "stars", Sprite("cinematic/stars"), FillParent,
                       [&travelled] { return travelled.Position(); });
    set.AddClip(Stars, "_Comet", Length).Move(travelled, {{0, {}}, {Length, heading * 2.5f}});

    struct World {
        int picture;
        float level; // when it passes the comet
        float y;
        float size;
    };
    Clip& worlds = set.AddClip(Worlds, "_Comet", Length);
    for (const World world : {World{5, 0.8f, 200, 50},
                              {12, 1.8f, -190, 110},
                              {20, 3, 224, 70},
                              {27, 3.8f, -130, 44},
                              {33, 4.7f, -215, 84}}) {
        Node& node = MakePicture(set.node, "world", fmt::format("planets/planet-{}", world.picture),
                                 {{}, {world.size, world.size}})
                         .GetNode();
        // The large ones are near, and so pass faster.
        Follow(worlds, [&node, world, heading](float t) {
            // At its level the world is straight above or below the centre, and it moves against
            // the heading at twice its size per second. The first one, 50 wide, starts 0.8 * 50 *
            // 2 = 80 ahead.
            node.SetPosition(Vec2{0, world.y} + heading * (world.level - t) * world.size * 2);
        });
    }

    ParticleSystem& streaks = MakeParticles(set.node, "streaks",
                                            {.sprites = {Sprite("cinematic/streak")},
                                             .colors = {Palette::Cream.WithAlpha(0.5f)},
                                             .rate = 22,
                                             .duration = Length,
                                             .life = {0.8f},
                                             .size = {30, 90},
                                             .speed = {600, 900},
                                             .direction = {180 + Climb},
                                             .rotation = {90 + Climb},
                                             .area = {0, Screen::Size().y + 100}},
                                            {50, 60}, Anchor::Right);
    set.AddClip(Streaks, "_Comet", Length).At(0.01f, [&streaks] { streaks.Play(); });
}

Node& BuildComet(const CinematicSet& set)
{
    Node& comet = set.node.AddChild("comet");
    Node& fire = comet.AddChild("fire");
    fire.SetRotation(Climb);
    const auto tails = Sprites("cinematic/comet-tail", 4);
    Image& tail = MakePicture(fire, "tail", tails[0], {.pivot = {300.0f / 376, 0.5f}});
    MakeParticles(fire, "sparks",
                  {.sprites = {Sprite("cinematic/sparkle")},
                   .colors = {Palette::Maize, Palette::Cream, Palette::Turquoise},
                   .rate = 26,
                   .life = {0.8f},
                   .size = {8, 18},
                   .speed = {220, 380},
                   .direction = {168, 192},
                   .area = {40, 130},
                   .endScale = 0.3f,
                   .playsOnCreate = true},
                  {-30, 0});
    MakePicture(comet, "taco", "cinematic/taco");

    const Vec2 cruise{24, -34};
    // Enters from the lower left, drifts around `cruise` through (10, -22) and (2, -44), and
    // leaves at the upper right while shrinking to 0.5. The end signal fires when that move is
    // over.
    Clip& clip = set.AddClip(Comet, "_Comet", Length)
                     .Move(comet,
                           {{0, {-300, -170}},
                            {1, cruise, Ease::Out},
                            {2.6f, cruise + Vec2{-14, 12}, Ease::InOut},
                            {4.5f, cruise - Vec2{22, 10}, Ease::InOut},
                            {Length, {330, 170}, Ease::In}})
                     .Scale(comet, {{0, 1.3f}, {1, 1.1f, Ease::Out}, {4.5f, 1.1f}, {Length, 0.5f, Ease::In}})
                     .Signal(Length, "EndScene03");
    Follow(clip, [&tail, tails](float t) { tail.sprite = tails[static_cast<std::size_t>(t * 12) % tails.size()]; });
    return comet;
}

void BuildActs(const CinematicSet& set, Node& comet)
{
    Image& astronaut = MakePicture(comet, "astronaut", "cinematic/astronaut-0-0", {.pivot = {0.5f, 18.0f / 140}});
    std::array<Image*, MostProps> props{};
    // A numbered clip writes just the props its act uses. Clearing the pool in _Idle keeps, say,
    // two of three limes from staying beside a flag.
    Clip& noProps = set.AddClip(Extra, "_Idle", 1);
    for (Image*& prop : props) {
        prop = &MakePicture(comet, "prop", Sprite());
        noProps.Swap(*prop, {{0, Sprite()}});
    }

    for (std::size_t variant = 0; variant < Acts.size(); ++variant) {
        const Act& act = Acts[variant];
        const std::string name = fmt::format("_Comet{}", variant);
        const auto frames = Sprites(fmt::format("cinematic/astronaut-{}", variant), 2);
        // `act` refers to an element of the constant table, so it outlives this loop; `frames` is
        // local and is copied.
        Follow(set.AddClip(Astronaut, name, Length), [&astronaut, &act, frames](float t) {
            astronaut.sprite = frames[static_cast<std::size_t>(t * act.framesPerSecond) % frames.size()];
            Take(astronaut.GetNode(), act.astronaut(t));
        });
        if (!act.prop)
            continue;
        const Sprite sprite(fmt::format("cinematic/{}", act.prop));
        Follow(set.AddClip(Extra, name, Length), [props, &act, sprite](float t) {
            for (int i = 0; i < act.props; ++i) {
                props[i]->sprite = sprite;
                props[i]->SetNaturalSize();
                // Three copies get shares of 0, 1/3 and 2/3. Since 1 is not reached, the last copy
                // does not fall on top of the first in a repeating act.
                Take(props[i]->GetNode(), act.propPose(t, static_cast<float>(i) / static_cast<float>(act.props)));
            }
        });
    }
}

} // namespace

void BuildCometScene(const CinematicSet& set)
{
    BuildSpaceBackdrop(set);
    BuildActs(set, BuildComet(set));
    Image& curtain = MakeSolid(set.node, "curtain", Color::White());
    // At 5.1 seconds the invisible white gives way to Color::Clear in one step, so the last 0.4
    // seconds darken towards black without passing through grey.
    set.AddClip(Curtain, "_Comet", Length)
        .Tint(curtain,
              {{0, Color::White()},
               {0.3f, Color::White().WithAlpha(0)},
               {5.1f, Color::Clear(), Ease::Hold},
               {Length, Color::Black()}});
}

} // namespace zanto::scene
