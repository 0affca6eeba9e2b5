// The three circling jars that decide an event.
#include "scene/events/events.h"

#include "economy/roll/animation_manager.h"
#include "progression/events/jarron_manager.h"
#include "progression/events/jarron_visual.h"
#include "scene/kit/kit.h"
#include "scene/stage.h"

namespace zanto::scene {
namespace {

// Builds the ring of jars and hands it to the JarronManager. BuildJars reads the speeds and
// tolerances, creates the frame that carries the jars and calls MakeJar for each index; MakeJar
// assembles the nodes and then has the idle, hit, reveal and win clips added. The slowdown time
// read from the balance also sets the length of the hit clip. Orbit serves both to place the jars
// and as the radius given to the manager, so the two stay equal. The sheet starts hidden, and the
// ring finds its final place in a Later callback.
constexpr float Orbit = 122;
constexpr Color Clay = Color::Hex(0xd9673a);
// Indexed by jar, in the order MakeJar is called; a larger JarCount would leave the extra jars
// with a default colour.
constexpr std::array<Color, JarronManager::JarCount> Tints{Palette::Cactus, Palette::Chili, Palette::Cream};

// Needs jar.m_JarronVisual to be set already, and creates the Animator that AddRevealClips goes on
// to use.
void AddClips(JarronVisual& jar, int index, Node& clay, float slowdown)
{
    jar.m_Anim = &jar.GetNode().Add<Animator>();
    // Besides rocking the jar, this puts the whole sprite back and returns the scale to 1, which
    // undoes the cracked frames and the 1.4 scale left by "Hit". The rocking ends at the -6 it
    // began with, so the loop has no jump.
    jar.m_Anim->AddClip("Idle", 1.2f)
        .Swap(*jar.m_JarronVisual, {{0, jar.m_JarronVisual->sprite}})
        .Scale(clay, {{0, 1}})
        .Rotate(clay, {{0, -6}, {0.6f, 6, Ease::InOut}, {1.2f, -6, Ease::InOut}})
        .Loop();
    const auto cracks = Sprites(fmt::format("jars/cracked-{}", index), 2);
    // The shake grows with share: at 0.5 the swing is at most 6 either way, at 1 it is 12. The
    // scale keys need slowdown to lie after 0.15, which the lower limit of 0.2 in BuildJars
    // ensures.
    jar.m_Anim->AddClip("Hit", slowdown)
        .Frames(*jar.m_JarronVisual, cracks)
        .Scale(clay, {{0, 0.8f}, {0.15f, 1.15f, Ease::Out}, {slowdown, 1.4f, Ease::In}})
        .Drive({{0, 0}, {slowdown, 1}}, [&clay](float share) { clay.SetRotation(12 * share * std::sin(share * 60)); });
}

// Every icon pops out where its jar stood; the one that was won then takes the middle of the stage.
void AddRevealClips(JarronVisual& jar, Node& prize, Node& frame)
{
    // Times on the win clip: the icon has popped out by 0.4, rests until 0.65 and reaches the
    // middle at 1.15.
    constexpr float Pop = 0.4f;
    constexpr float Leaves = 0.65f;
    constexpr float Arrives = 1.15f;
    // The move to zero brings the prize back to its own jar, since "Win" may have left it in the
    // middle of the ring.
    jar.m_Anim->AddClip("Reveal", Pop).Move(prize, {{0, {}}}).Scale(prize, {{0, 0}, {Pop, 1, Ease::Back}});
    // The prize is a child of the jar, so its path is worked out in world positions. Both ends are
    // read again on each call, which keeps the path right even if the ring turns meanwhile.
    jar.m_Anim->AddClip("Win", Arrives)
        .Scale(prize, {{0, 0}, {Pop, 0.85f, Ease::Back}, {Leaves, 0.85f}, {Arrives, 1.9f, Ease::Back}})
        .Drive({{Leaves, 0}, {Arrives, 1, Ease::Out}}, [&jar, &prize, &frame](float share) {
            prize.SetWorldPosition(Lerp(jar.GetNode().WorldPosition(), frame.WorldPosition(), share));
        });
}

// Jar 0 sits at 90 degrees, (0, 122) from the centre; jar 1 at 210 degrees, about (-106, -61); jar
// 2 at 330 degrees, about (106, -61).
JarronVisual& MakeJar(Node& frame, int index, float slowdown)
{
    // A throw at angle 0 flies straight up.
    const Vec2 at = Vec2::FromDegrees(90 + 120.0f * static_cast<float>(index)) * Orbit;
    Node& node = frame.AddChild(fmt::format("jar-{}", index), {at});
    auto& jar = node.Add<JarronVisual>();
    jar.m_JarronTint = Tints[index];
    jar.m_JarronTrail = &node.AddChild("trail").Add<Trail>();
    jar.m_JarronTrail->width = 30;
    jar.m_JarronTrail->seconds = 0.7f;

    // Only what hangs from clay rocks, shakes and swells with the clips. The trail, prize and
    // shards hang from the jar's node and keep clear of that.
    Node& clay = node.AddChild("clay");
    // The picture takes frames[0] before the list is moved into the Flipbook; the other way round
    // it would read an emptied list.
    const auto flipbook = [&clay](std::string name, std::string_view stem, float secondsEach) {
        auto frames = Sprites(stem, 6);
        Image& image = MakePicture(clay, std::move(name), frames[0], {.at = {0, 20}, .pivot = {0.5f, 0}});
        return JarronVisual::Flipbook{&image, std::move(frames), secondsEach};
    };
    jar.m_Smoke = flipbook("smoke", "jars/smoke", 0.1f);
    jar.m_Fire = flipbook("fire", "temple/fire", 0.08f);
    jar.m_JarronVisual = &MakePicture(clay, "picture", fmt::format("jars/jar-{}", index));

    // Scaled by the reveal clips alone; the rays, medallion and icon under it grow together.
    Node& prize = node.AddChild("prize");
    jar.m_SpecialParticles = &MakeParticles(prize, "rays",
                                            {.sprites = {Sprite("cinematic/rays")},
                                             .colors = {Palette::Maize},
                                             .burst = 3,
                                             .life = {3},
                                             .size = {150, 190},
                                             .speed = {0},
                                             .rotation = {0, 360},
                                             .spin = {-40, 40},
                                             .endScale = 1.5f,
                                             .fadeIn = 0.05f});
    jar.m_Medallion = &MakePicture(prize, "medallion", "jars/medallion");
    jar.m_Prize = &MakePicture(jar.m_Medallion->GetNode(), "icon", Sprite(), {{}, {62, 62}});
    jar.m_Particles = &MakeParticles(node, "shards",
                                     {.sprites = {Sprite("jars/shard")},
                                      .colors = {Clay},
                                      .burst = 18,
                                      .life = {0.6f, 1},
                                      .size = {9, 20},
                                      .speed = {110, 300},
                                      .rotation = {0, 360},
                                      .spin = {-500, 500},
                                      .area = {36, 36},
                                      .gravity = {0, -420}});
    // The order matters: AddClips creates the Animator and reads the picture's sprite, and
    // AddRevealClips adds to that Animator.
    AddClips(jar, index, clay, slowdown);
    AddRevealClips(jar, prize, frame);
    return jar;
}

} // namespace

void BuildJars(Stage& stage)
{
    const Table balance = Balance("events").Sub("jars");
    const Sheet sheet = stage.NewSheet(stage.NewPass("jars", Depth::Intro + 50), "jars").SetVisible(false);
    auto& jars = sheet.node.Add<JarronManager>();
    jars.m_Canvas = &sheet.canvas;
    jars.m_RotSpeed = balance.Float("degrees_per_second", Positive);
    // The upper limit of 120 equals the angle between two neighbouring jars.
    jars.m_angleTolerance = balance.Float("window_degrees", {1, 120});
    jars.m_TimeToSlowDown = balance.Float("slowdown_seconds", {0.2, 2.5});

    jars.t_JarronRotator = &MakePicture(sheet.node, "frame", "jars/orbit").GetNode();
    // Runs after m_TimeToSlowDown is read, because each jar's hit clip is built with that length.
    // The jars are children of the rotator, so turning it carries them all round.
    for (int index = 0; index < JarronManager::JarCount; ++index)
        jars.m_JarronesVisuals[index] = &MakeJar(*jars.t_JarronRotator, index, jars.m_TimeToSlowDown);

    // A miss leaves a puff of flour where the tortilla went by.
    jars.m_Orbit = Orbit;
    // Hangs from the sheet and not from the rotator, so the puff does not turn with the jars.
    jars.m_MissPuff = &MakeParticles(sheet.node, "miss",
                                     {.sprites = {Sprite("kit/spark")},
                                      .colors = {Palette::Cream, Palette::Maize},
                                      .burst = 22,
                                      .life = {0.45f, 0.8f},
                                      .size = {10, 22},
                                      .speed = {80, 210},
                                      .direction = {50, 130},
                                      .area = {50, 14},
                                      .drag = 3,
                                      .endScale = 0.4f});
    jars.m_Hint = &MakeGroup(sheet.node, "hint");
    Pulse(MakeTitle(jars.m_Hint->GetNode(), "text", {"Label", "hit_a_jar"}, {{0, 64}, {270, 56}, Anchor::Bottom}, 21)
              .GetNode(),
          0.04f);

    // Deferred because it needs the AnimationManager and its taco container. The ring is centred
    // on the tortilla once, which also makes that spot the place where a won prize ends up.
    stage.Later([&stage, &jars] {
        jars.t_Tortilla = stage.One<AnimationManager>().m_TacoContainer;
        jars.t_JarronRotator->SetWorldPosition(jars.t_Tortilla->WorldPosition());
    });
}

} // namespace zanto::scene
