// The cinematic's first scene: the jade rises from the altar, is tapped to pieces, and a storm sends its tortilla
// aloft.
#include "scene/cosmos/cinematic.h"

#include "core/effects/particle_rotator.h"
#include "progression/ritual/lightning_to_anim_manager.h"
#include "progression/ritual/reset_tuto_hand.h"
#include "scene/tutorials/guide_figure.h"

namespace zanto::scene {
namespace {

// Picks the animator for one part of the scene. Clips that share a name on different animators
// belong to one stage: _Beam exists for the beam, the jade, the sun stone, the dancers and the
// flash, and their key times have to agree.
enum Animators { Jade, View, Lid, Storm, Beam, Flash, SunStone, Dancers };

constexpr float Summit = -110;
constexpr float AltarTop = Summit + 56;
constexpr Vec2 Hover{0, 52};

constexpr float IntroSeconds = 4.2f;
// The moment the lid leaves, shared by the Lid and Jade clips: the jade must not start upwards
// while the lid is still on.
constexpr float LidFlies = 2.8f;
constexpr float StormSeconds = 2.2f;
constexpr float BeamSeconds = 2.1f;

// The view opens on the whole pyramid and pushes in to its summit. Answers the world that it moves.
Node& BuildLandscape(const CinematicSet& set)
{
    MakePicture(set.node, "sky", "cinematic/night-sky", FillParent);
    MakePicture(set.node, "moon", "cinematic/moon", {{-62, -70}, {}, Anchor::TopRight});
    Node& volcanoes =
        MakePicture(set.node, "volcanoes", "cinematic/volcanoes", {.anchor = Anchor::Bottom, .pivot = {0.5f, 0}})
            .GetNode();
    // Whatever is hung on this node zooms with the pyramid. The sky and the moon stay still and
    // the volcanoes shift by just 40, which gives depth.
    Node& world = set.node.AddChild("world");
    Node& jungle =
        MakePicture(set.node, "jungle", "cinematic/jungle", {.anchor = Anchor::Bottom, .pivot = {0.5f, 0}}).GetNode();

    // Half of what the screen has beyond the reference height. On a screen 100 taller, the
    // shrunken world starts 50 lower and is back at 0 when the zoom ends.
    const float spareHeight = (Screen::Size().y - Screen::ReferenceSize.y) / 2;
    set.AddClip(View, "_Intro", IntroSeconds)
        .Scale(world, {{0.5f, 0.6f}, {2.4f, 1, Ease::InOut}})
        .MoveY(world, {{0.5f, -spareHeight}, {2.4f, 0, Ease::InOut}})
        .MoveY(volcanoes, {{0.5f, -70}, {2.4f, -30, Ease::InOut}})
        .Scale(jungle, {{0.5f, 1}, {2.4f, 1.9f, Ease::InOut}})
        .MoveY(jungle, {{0.5f, 0}, {2.4f, -96, Ease::InOut}})
        .Signal(IntroSeconds, "Scene01IntroFinished");
    return world;
}

void BuildSunStone(const CinematicSet& set, Node& world)
{
    Node& stone = MakePicture(world, "sun-stone", "cinematic/sun-stone", {Hover}).GetNode();
    set.AddClip(SunStone, "_Idle", 40).Rotate(stone, {{0, 0}, {40, -360}}).Loop();
    set.AddClip(SunStone, "_Beam", BeamSeconds)
        .Rotate(stone, {{0, 0}, {BeamSeconds, -900, Ease::In}})
        .Scale(stone, {{0, 1}, {0.4f, 1.2f, Ease::Back}});
}

void BuildBeam(const CinematicSet& set, Node& world)
{
    // The pivot is at the foot, so the vertical squash makes the beam grow upwards out of the
    // altar.
    Image& beam =
        MakePicture(world, "beam", "cinematic/beam", {{0, AltarTop - 6}, {150, Screen::Size().y}, {}, {0.5f, 0}});
    beam.keepAspect = false;
    set.AddClip(Beam, "_Idle", 1).Squash(beam.GetNode(), {{0, {0, 0}}});
    set.AddClip(Beam, "_Beam", BeamSeconds)
        .Squash(
            beam.GetNode(),
            {{0.2f, {0.15f, 0}}, {0.5f, {0.15f, 1}, Ease::In}, {0.9f, {1, 1}, Ease::Back}, {BeamSeconds, {1.5f, 1}}})
        .Signal(0.5f, "Scene01BeamUp");
}

// Hands the director a pulsing glow and three spinning arms of sparks. Entry i of `m_Rotators` and
// entry i of `m_EnergyTrails` belong to the same arm, so they have to be filled together.
void BuildEnergy(ResetAnimManager& director, Node& jade)
{
    const Sprite spark("cinematic/sparkle");
    director.m_GainEnergy = &MakeParticles(jade, "energy",
                                           {.sprites = {Sprite("cinematic/glow")},
                                            .colors = {Palette::Turquoise, Palette::Maize},
                                            .rate = 6,
                                            .life = {0.6f},
                                            .size = {300},
                                            .speed = {0},
                                            .endScale = 0.2f,
                                            .fadeIn = 0.6f,
                                            .ink = Ink::Glow});
    for (const auto& [radius, speed, color] : {std::tuple{72.0f, 420.0f, Palette::Turquoise},
                                               {90.0f, -330.0f, Palette::Maize},
                                               {108.0f, 270.0f, Palette::Rosa}}) {
        Node& arm = jade.AddChild("orbit");
        auto& rotator = arm.Add<ParticleRotator>();
        rotator.m_RotSpeed = speed;
        director.m_Rotators.push_back(&rotator);
        // The sparks stream backwards, which on a turning arm reads as a tail.
        const float behind = speed > 0 ? 255 : 105;
        // An arm's sparks start at (radius, 0). Turning counterclockwise they move towards 90
        // degrees, so straight back would be 270; 255 leans 15 degrees inwards, to follow the
        // curve. For the arm that turns the other way, 105 does the same from 90.
        director.m_EnergyTrails.push_back(&MakeParticles(arm, "sparks",
                                                         {.sprites = {spark},
                                                          .colors = {color, Palette::Cream},
                                                          .rate = 40,
                                                          .life = {0.4f},
                                                          .size = {12, 22},
                                                          .speed = {120, 150},
                                                          .direction = {behind - 8, behind + 8},
                                                          .endScale = 0.2f},
                                                         {radius, 0}));
    }
}

void AddJadeClips(const CinematicSet& set, Node& jade)
{
    // Waits at about a third of its size at y -82, under the altar top at -54, until the lid goes,
    // then turns once while rising to 52 by 3.9 seconds.
    set.AddClip(Jade, "_Intro", IntroSeconds)
        .MoveY(jade, {{LidFlies, Summit + 28}, {3.9f, Hover.y, Ease::Back}})
        .Scale(jade, {{LidFlies, 0.35f}, {3.9f, 1, Ease::Out}})
        .Rotate(jade, {{LidFlies, -360}, {3.9f, 0, Ease::Out}});
    // Sets the rotation too, so that a shake cut short leaves no tilt behind.
    Follow(set.AddClip(Jade, "_Tapping", 2), [&jade](float t) {
        jade.SetPosition(Hover + Vec2{0, 5 * Wave(t, 0.5f)});
        jade.SetRotation(0);
    }).Loop();
    // Four lines at 0, 45, 90 and 135 degrees suffice for eight directions, since the swing goes
    // both ways along each.
    for (int shake = 0; shake < 4; ++shake) {
        constexpr float Length = 0.45f;
        const Vec2 way = Vec2::FromDegrees(45.0f * static_cast<float>(shake));
        Follow(set.AddClip(Jade, fmt::format("_Shake{}", shake), Length), [&jade, way](float t) {
            // The second factor falls to 0 at the end of the clip, so the jade is back at Hover
            // when it hands over to _Tapping, which starts there as well. At half time the shake
            // is at most 7 units and 5 degrees.
            const float swing = Wave(t, 9) * (1 - t / Length);
            jade.SetPosition(Hover + way * 14 * swing);
            jade.SetRotation(10 * swing);
        }).Signal(Length, "Scene01BackToTapping");
    }
    // Ducks 34 units and flattens, then stretches and leaves over the top by 1.7 seconds, before
    // the flash is fully white at 2.1.
    set.AddClip(Jade, "_Beam", BeamSeconds)
        .MoveY(jade, {{0.5f, Hover.y}, {1.1f, Hover.y - 34, Ease::Out}, {1.7f, Screen::Size().y, Ease::In}})
        .Squash(jade, {{0.5f, {1, 1}}, {1.1f, {1.2f, 0.8f}, Ease::Out}, {1.5f, {0.75f, 1.4f}}});
}

// Children are made from back to front: flare, rays and tortilla lie behind the stone. The
// particle systems are stored in the director's fields and not started here.
void BuildJade(const CinematicSet& set, Node& world)
{
    ResetAnimManager& director = set.director;
    Node& jade = world.AddChild("jade", {Hover});
    director.m_GlowBehind = &MakeParticles(jade, "flare",
                                           {.sprites = {Sprite("cinematic/rays")},
                                            .colors = {Palette::Cream},
                                            .rate = 3,
                                            .life = {1},
                                            .size = {200},
                                            .speed = {0},
                                            .rotation = {0, 360},
                                            .spin = {40},
                                            .endScale = 2.5f,
                                            .fadeIn = 0.2f,
                                            .ink = Ink::Glow});
    director.m_GlowHolder = &MakePicture(jade, "rays", "cinematic/rays", {{}, {300, 300}});
    director.m_GlowHolder->color = Palette::Maize;
    Spin(director.m_GlowHolder->GetNode(), 9);
    director.m_TortillaGlow = &MakePicture(jade, "tortilla", "cinematic/tortilla");
    Pulse(director.m_TortillaGlow->GetNode(), 0.06f, 0.6f);
    director.m_JadeStones = Sprites("cinematic/jade", 10);
    director.m_JadeImage = &MakePicture(jade, "stone", director.m_JadeStones[0]);
    BuildEnergy(director, jade);

    // The lower bounds are half the given values: the chips of a tap come 4 at a time, 6.5 to 13
    // in size, while the final break throws 44 of 19 to 38.
    const auto shards = [](int count, float size, float speed) {
        return ParticleSettings{.sprites = {Sprite("cinematic/jade-shard")},
                                .burst = count,
                                .life = {0.7f, 1.2f},
                                .size = {size / 2, size},
                                .speed = {speed / 2, speed},
                                .spin = {-500, 500},
                                .area = {60, 60},
                                .gravity = {0, -520}};
    };
    director.m_JadeTouchParticles = &MakeParticles(jade, "chips", shards(4, 13, 220));
    director.m_JadeBusrtParticles = &MakeParticles(jade, "crack", shards(16, 20, 320));
    director.m_JadeBreak = &MakeParticles(jade, "shatter", shards(44, 38, 460));

    AddJadeClips(set, jade);
}

void BuildAltar(const CinematicSet& set, Node& world)
{
    MakePicture(world, "pyramid", "cinematic/pyramid", {.at = {0, Summit + 12}, .pivot = {0.5f, 1}});
    MakePicture(world, "altar", "cinematic/altar", {.at = {0, Summit - 2}, .pivot = {0.5f, 0}});
    for (const float x : {-122.0f, 122.0f}) {
        MakePicture(world, "brazier", "cinematic/brazier", {.at = {x, Summit - 114}, .pivot = {0.5f, 0}});
        Image& fire = MakePicture(world, "fire", "temple/fire-0", {.at = {x, Summit - 70}, .pivot = {0.5f, 0}});
        auto& flicker = fire.GetNode().Add<Animator>();
        flicker.AddClip("Burn", 0.54f).Frames(fire, Sprites("temple/fire", 6)).Loop();
        flicker.Play("Burn", x > 0 ? 0.5f : 0);
    }

    Node& lid = MakePicture(world, "lid", "cinematic/lid", {{0, AltarTop + 22}}).GetNode();
    set.director.m_LidParticle = &MakeParticles(world, "dust",
                                                {.sprites = {Sprite("cinematic/puff")},
                                                 .colors = {Palette::Cream, Palette::Turquoise},
                                                 .burst = 18,
                                                 .life = {0.6f, 1},
                                                 .size = {20, 36},
                                                 .speed = {80, 200},
                                                 .direction = {0, 180},
                                                 .area = {80, 4},
                                                 .drag = 3,
                                                 .fadeOut = 0.6f},
                                                {0, AltarTop});
    // Two warnings come before the flight: a 4-degree rattle from 2 seconds and a 7-degree one
    // from 2.5. The sideways travel is even while the climb slows down, which bends the path into
    // an arc.
    set.AddClip(Lid, "_Intro", 3.8f)
        .Rotate(
            lid,
            {{2, 0}, {2.1f, 4}, {2.2f, -4}, {2.3f, 0}, {2.5f, 0}, {2.6f, -7}, {2.7f, 7}, {LidFlies, 0}, {3.8f, -400}})
        .MoveX(lid, {{LidFlies, 0}, {3.8f, 260}})
        .MoveY(lid, {{LidFlies, AltarTop + 22}, {3.8f, 260, Ease::Out}})
        .Signal(LidFlies, "Scene01PlayLid");
}

void BuildDancers(const CinematicSet& set, Node& world)
{
    const auto poses = Sprites("cinematic/dancer", 3);
    Clip& dance = set.AddClip(Dancers, "_Idle", 0.9f).Loop();
    Clip& gasp = set.AddClip(Dancers, "_Beam", BeamSeconds);
    for (const float side : {-1.0f, 1.0f}) {
        Image& dancer = MakePicture(world, "dancer", poses[0], {.at = {side * 82, Summit}, .pivot = {0.5f, 0}});
        Node& node = dancer.GetNode();
        dancer.flipX = side > 0;
        dance.Frames(dancer, {poses[0], poses[1]});
        // One wave fits the 0.9-second loop, so it closes without a jump. The absolute value gives
        // two hops per loop, and `side` makes the dancers lean in mirror image.
        Follow(dance, [&node, side](float t) {
            node.SetY(Summit + 7 * std::abs(Wave(t, 1 / 0.9f)));
            node.SetRotation(side * 6 * Wave(t, 1 / 0.9f));
        });
        // They jump at 0.5 seconds, the moment the beam reaches its full height. With the feet as
        // pivot, -side * 22 tips both outwards, away from the altar.
        gasp.Swap(dancer, {{0, poses[2]}})
            .MoveY(node, {{0.5f, Summit}, {0.8f, Summit + 40, Ease::Out}, {1.3f, Summit, Ease::Bounce}})
            .Rotate(node, {{0.5f, 0}, {0.8f, -side * 22, Ease::Out}});
    }
}

void BuildBolt(ResetAnimManager& director, Node& sky, float degrees)
{
    // It strikes the tortilla's rim from high above.
    Image& bolt = MakePicture(sky, "bolt", "cinematic/bolt-0",
                              {.at = Hover + Vec2::FromDegrees(90 + degrees) * 44, .pivot = {0.5f, 0.03f}});
    // The same angle places and turns the bolt, so that it points away from the jade's centre. At
    // 36 degrees its foot is 44 out at 126 degrees, near (-26, 88). Hover is a point of `world`,
    // so this holds once the zoom has brought that node back to scale 1 and height 0.
    bolt.GetNode().SetRotation(degrees);
    auto& animator = bolt.GetNode().Add<Animator>();
    auto& lightning = bolt.GetNode().Add<LightningToAnimManager>();
    lightning.m_Manager = &director;
    lightning.m_Animator = &animator;
    lightning.m_Bolt = &bolt;
    // Has to be read before the push below: the list is empty for just the first bolt, which thus
    // becomes the one communicator.
    lightning.m_IsCommunicator = director.m_LightningManagers.empty();
    director.m_LightningManagers.push_back(&lightning);

    animator.AddClip("LightningIdle", 0.1f).Fade(bolt, {{0, 0}}).At(0.1f, [&lightning] {
        lightning.DoLightningLoop();
    });
    const auto shapes = Sprites("cinematic/bolt", LightningToAnimManager::Flickers);
    for (int choice = 0; choice < LightningToAnimManager::Flickers; ++choice) {
        // The bolts take turns at first and all burn together at the end.
        Follow(animator.AddClip(fmt::format("3_Lightning{}", choice), StormSeconds), [&bolt, shapes, choice](float t) {
            // `strike` drops from 1 to -1 every 1 / 1.6 = 0.625 seconds, a quarter period earlier
            // for each next choice. Doubled and clamped, it is full for a quarter of the period,
            // fades in the next and is dark for half. At time 0, choice 1 gives 1 - 0.5 = 0.5,
            // fully lit, and choice 2 gives 0, dark.
            const float strike = 1 - Repeat(t * 1.6f + static_cast<float>(choice) / 4, 1) * 2;
            // The second term starts at 1.3 seconds and reaches full at about 1.63, overriding the
            // turns. At the very end the alpha is forced to 0, or the bolt would stay lit after
            // the clip.
            bolt.SetAlpha(t >= StormSeconds ? 0 : Clamp01(std::max(strike * 2, (t - 1.3f) * 3)));
            bolt.sprite = shapes[(static_cast<std::size_t>(t * 9) + choice) % shapes.size()];
        }).At(StormSeconds, [&lightning] { lightning.AnimFinished(); });
    }
}

void BuildStorm(const CinematicSet& set, Image& gloom)
{
    constexpr float Gathering = 1.5f;
    for (const float degrees : {-36.0f, -12.0f, 12.0f, 36.0f})
        BuildBolt(set.director, set.node, degrees);

    Clip& calm = set.AddClip(Storm, "_Idle", 1).Fade(gloom, {{0, 0}});
    Clip& gather = set.AddClip(Storm, "_WaitForLightning", Gathering)
                       .Fade(gloom, {{0, 0}, {Gathering, 0.65f}})
                       .Signal(Gathering, "Scene01ToLightning");
    for (const Vec2 at : {Vec2{-70, 350}, {80, 344}, {-20, 284}, {130, 262}, {-126, 250}}) {
        Node& cloud = MakePicture(set.node, "cloud", "cinematic/storm-cloud", {at}).GetNode();
        // Keeps the sign of the cloud's place, so it comes in from its own side: x -70 waits at
        // -280, and 130 at 280.
        const float away = std::copysign(280.0f, at.x);
        calm.MoveX(cloud, {{0, away}});
        gather.MoveX(cloud, {{0, away}, {Gathering, at.x, Ease::Out}});
    }
}

void BuildHint(const CinematicSet& set)
{
    CanvasGroup& hint = MakeGroup(set.node, "hint");
    hint.alpha = 0;
    MakeTitle(hint.GetNode(), "caption", {"Label", "tap_jade"}, {{0, Summit - 30}, {280, 38}}, 28);
    Image& pointer = MakeHandImage(hint.GetNode(), "hand", Hover + Vec2{18, -22});
    pointer.SetEnabled(true); // it fades with the hint
    Node& hand = pointer.GetNode();

    auto& animator = MakeSignallingAnimator(hint.GetNode(), set.director);
    animator.AddClip("TutoHand_Idle", 1).Fade(hint, {{0, 0}});
    // The hint fades in over 0.2 seconds and out from 3.8, then reports its end with
    // ResetHandTime, while the hand throbs throughout.
    Follow(animator.AddClip("TutoHand_Show", 4), [&hand](float t) { hand.SetScale(1 + 0.14f * Wave(t, 2.5f)); })
        .Fade(hint, {{0, 0}, {0.2f, 1}, {3.8f, 1}, {4, 0}})
        .Signal(4, "ResetHandTime");
    set.director.m_TutoHand = &hint.GetNode().Add<ResetTutoHand>();
    set.director.m_TutoHand->m_Anim = &animator;
}

} // namespace

void BuildTempleScene(const CinematicSet& set)
{
    Node& world = BuildLandscape(set);
    Image& gloom = MakeSolid(set.node, "gloom", Palette::Night);
    // Moved from the end to just behind the world, the gloom darkens sky, moon and volcanoes and
    // leaves the temple bright.
    gloom.GetNode().SetSiblingIndex(world.SiblingIndex());
    BuildSunStone(set, world);
    BuildBeam(set, world);
    // The jade is made before the altar so that the altar hides it until it rises.
    BuildJade(set, world);
    BuildAltar(set, world);
    BuildDancers(set, world);
    MakeParticles(set.node, "embers",
                  {.sprites = {Sprite("cinematic/glow")},
                   .colors = {Palette::Maize, Palette::Orange},
                   .rate = 7,
                   .life = {2, 4},
                   .size = {5, 11},
                   .speed = {25, 60},
                   .direction = {80, 100},
                   .area = {320, 200},
                   .sway = 8,
                   .fadeIn = 0.2f,
                   .ink = Ink::Glow,
                   .playsOnCreate = true},
                  {0, -170});
    BuildStorm(set, gloom);
    BuildHint(set);

    Image& flash = MakeSolid(set.node, "flash", Color::White());
    set.AddClip(Flash, "_Idle", 0.7f).Fade(flash, {{0, 1}, {0.7f, 0, Ease::Out}});
    // Whitens from 1.6 seconds on and ends the scene once the screen is wholly white, so the cut
    // goes unseen.
    set.AddClip(Flash, "_Beam", BeamSeconds)
        .Fade(flash, {{0, 0.7f}, {0.3f, 0}, {1.6f, 0}, {BeamSeconds, 1}})
        .Signal(BeamSeconds, "EndScene01");
}

} // namespace zanto::scene
