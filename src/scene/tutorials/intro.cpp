// The film follows a dropped tortilla from space down to a town, where it stays as the moon for the player to roll.
#include "scene/tutorials/lesson_screens.h"

#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"
#include "scene/tutorials/guide_figure.h"
#include "tutorials/intro/intro_anim_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

using Act = IntroAnimManager::Act;

constexpr float Overlap = 1.2f; // seconds in which one scene gives way to the next
constexpr Vec2 TortillaSize{200, 200};
const Color TopOfDusk = Color::Hex(0x6a3a9c);

// Gives the node its own animator, so nodes may share a clip name: all the clouds of one scene
// play "Intro_Cloud". The cue ties animator and name to the act, and the clip is returned for the
// caller to chain its tracks onto.
Clip& Animate(Act& act, Node& node, const char* clip, float length)
{
    auto& animator = node.Add<Animator>();
    act.cues.push_back({&animator, clip});
    return animator.AddClip(clip, length);
}

// The sparks have no speed and appear anywhere on the screen. They belong to the parent, so a sky
// that slides takes its twinkles along.
ParticleSystem& MakeTwinkles(Node& parent)
{
    return MakeParticles(parent, "twinkles",
                         {.sprites = {Sprite("kit/spark")},
                          .rate = 9,
                          .burst = 6,
                          .life = {0.8f, 1.6f},
                          .size = {5, 12},
                          .speed = {0},
                          .area = Screen::Size(),
                          .fadeIn = 0.5f,
                          .fadeOut = 0.5f});
}

void MakeSky(Node& parent, const char* sky)
{
    MakePicture(parent, "sky", sky, {{}, {0, 2}, Anchor::Fill});
    MakePicture(parent, "stars", "intro/stars");
}

// Both the film's last scene and the glow's sheet use this, so the night looks the same when one
// stands in for the other.
void MakeNight(Node& parent)
{
    MakeSky(parent, "intro/night");
    MakePicture(parent, "rooftops", "intro/rooftops", {{0, 60}, {}, Anchor::Bottom});
}

// Both times are seconds from the start of the act, and need at least 0.7 between them for the two
// fades. For 0.8 to 5.4 the caption is full from 1.2 to 5.1. It hangs from act.set, which must
// therefore exist already, and slides with it.
void MakeCaption(Act& act, int scene, float from, float to)
{
    Label& caption =
        MakeTitle(*act.set, "caption", {"Intro", std::to_string(scene)}, {{0, -52}, {280, 56}, Anchor::Top}, 19);
    Animate(act, caption.GetNode(), "Intro_Caption", to)
        .Fade(caption, {{from, 0}, {from + 0.4f, 1}, {to - 0.3f, 1}, {to, 0}});
}

// A scene that the falling view slides into, and out of again unless it is the last of them.
Node& MakeSet(Act& act, Node& sheet, const char* sky, float nextStart, bool entersFromBelow, bool leavesUpwards)
{
    const float height = Screen::Size().y;
    // The rest of an act reads these fields and act.set, so an act that slides has to call MakeSet
    // before it builds anything else.
    act.nextStart = nextStart;
    // The clip runs on past the start of the next scene to cover the slide. A nextStart of 5.2
    // makes it 6.4 seconds long.
    act.duration = nextStart + Overlap;
    act.set = &sheet.AddChild("set", FillParent);
    act.set->roles.clips = true;
    // Leaving and entering take the same time and easing over one screen height. If the next act
    // starts at nextStart, its top edge follows this one's bottom edge without a gap. Where a flag
    // is false the track stays at 0: the first scene is there at once and the last one stays.
    Animate(act, *act.set, "Intro_Fall", act.duration)
        .MoveY(*act.set,
               {{0, entersFromBelow ? -height : 0},
                {Overlap, 0, Ease::InOut},
                {nextStart, 0},
                {act.duration, leavesUpwards ? height : 0, Ease::InOut}});
    MakeSky(*act.set, sky);
    act.stars = &MakeTwinkles(*act.set);
    return *act.set;
}

void MakeShootingStar(Act& act, const char* clip, float time)
{
    Node& star = MakePicture(*act.set, "shooting-star", "intro/shooting-star").GetNode();
    // Tilts the picture along its path, which drops 186 units over 460 across: the arctangent of
    // 186/460 is about 22 degrees.
    star.SetRotation(22);
    Animate(act, star, clip, time + 0.9f).Move(star, {{time, {230, 230}}, {time + 0.9f, {-230, 44}}});
}

void MakeSparkTrail(Act& act, Node& tortilla)
{
    // The sparks stay where they were born instead of following the node, which is what draws a
    // trail behind a moving tortilla. With followsNode on they would travel along as a cloud.
    act.particles.push_back(&MakeParticles(tortilla, "trail",
                                           {.sprites = {Sprite("kit/spark")},
                                            .colors = {Palette::Maize, Palette::Cream},
                                            .rate = 30,
                                            .life = {0.5f, 1},
                                            .size = {8, 18},
                                            .speed = {10, 40},
                                            .area = {20, 20},
                                            .endScale = 0.2f,
                                            .followsNode = false}));
}

// The picture on the tortilla is shared by the falling one and the moon, and so are the marks of the resets made.
void MakeMarkedTortilla(IntroAnimManager& film, Node& node)
{
    // Needs the film's base sprite, material and reset symbols, so BuildIntro sets these before it
    // builds the town or the moon. As the material is one object, a change to its blend shows on
    // both tortillas.
    node.Add<Image>(film.m_TacoBase).material = film.m_TacoMat;
    const auto mark = [&node](const char* name, Sprite sprite, float x, Vec2 size) {
        return &MakePicture(node, name, sprite, {{x, 0}, size});
    };
    // Each call adds one entry to every list, so the town's tortilla comes first and the moon
    // second, in the order in which BuildIntro makes them. The digits start at 0 and stand 54
    // units apart, almost their own width of 55.
    film.m_TacoSymbolsLeft.push_back(mark("tens", film.m_ResetSymbols[0], -27, {55, 80}));
    film.m_TacoSymbolsRight.push_back(mark("units", film.m_ResetSymbols[0], 27, {55, 80}));
    film.m_TacoSymbolsCenter.push_back(mark("countless", Sprite("icons/star"), 0, {96, 96}));
}

void BuildSpace(Act& act, Node& sheet)
{
    Node& set = MakeSet(act, sheet, "intro/space", 5.2f, false, true);
    MakeShootingStar(act, "Intro_Scene01ShootingStar", 1.4f);
    Sway(MakePicture(set, "planet", "intro/planet", {{112, -70}, {60, 60}}).GetNode());
    MakePicture(set, "earth", "intro/earth", {{0, 75}, {}, Anchor::Bottom});

    Node& ship = set.AddChild("ship");
    // A child of the ship, so it moves and tilts with the hull without tracks of its own.
    Pulse(MakePicture(ship, "exhaust", "intro/exhaust", {.at = {-78, -6}, .pivot = {1, 0.5f}}).GetNode(), 0.25f, 0.2f);
    MakePicture(ship, "hull", "intro/ship");
    Animate(act, ship, "Intro_Nave", act.duration)
        .Move(ship, {{0, {-150, 90}}, {3, {10, 118}, Ease::Out}, {act.duration, {50, 126}}})
        .Rotate(ship, {{0, 10}, {3, 3}, {act.duration, 6}});

    Node& walker = set.AddChild("astronaut");
    const std::vector<Sprite> faces = Sprites("guide/astronaut", 2);
    Image& suit = MakePicture(walker, "suit", faces[0], {{}, GuideSize * 0.75f});
    // Belongs to the set and not to the astronaut, since it has to part from him. Until 2.6
    // seconds their tracks run side by side, with the tortilla 54 to 56 units to his right, so it
    // looks held.
    Node& lunch = MakePicture(set, "tortilla", "carnes/tortilla-0", {{}, {44, 44}}).GetNode();
    // One clip drives the man, his face and the tortilla, which keeps the slip and the change of
    // face at 3 seconds in step. The tortilla is 44 units high, so 30 below the screen's edge puts
    // it just out of sight at nextStart, as the set begins to slide.
    Animate(act, walker, "Intro_Astronaut", act.duration)
        .Move(walker,
              {{0, {-210, -10}}, {2.6f, {-40, -22}, Ease::Out}, {3, {-36, -12}, Ease::Out}, {act.duration, {-22, -30}}})
        .Rotate(walker, {{0, 16}, {2.6f, 0}, {act.duration, -24}})
        .Swap(suit, {{0, faces[0]}, {3, faces[1], Ease::Hold}})
        .Move(lunch,
              {{0, {-156, 4}},
               {2.6f, {16, -20}, Ease::Out},
               {3.3f, {52, 6}, Ease::Out},
               {act.nextStart, {20, -Screen::Size().y / 2 - 30}, Ease::In}})
        .Rotate(lunch, {{2.6f, 0}, {5.6f, -500}});
    MakeCaption(act, 1, 0.8f, 5.4f);
}

void BuildHeaven(Act& act, Node& sheet)
{
    Node& set = MakeSet(act, sheet, "intro/heaven", 5.8f, true, true);
    MakeShootingStar(act, "Intro_Scene02ShootingStar", 4.2f);
    // The disc is 52 units across, so its centre 30 beyond the edge hides it whole, with 4 to
    // spare.
    const float edge = Screen::Size().y / 2 + 30;
    const auto cloud = [&](Vec2 at, float scale, float drift) {
        Node& node = MakePicture(set, "cloud", "intro/cloud", {at}).GetNode();
        node.SetScale(scale);
        Animate(act, node, "Intro_Cloud", act.duration).MoveX(node, {{0, at.x}, {act.duration, at.x + drift}});
    };
    cloud({-125, 70}, 0.5f, 20);
    cloud({135, 10}, 0.6f, -20);

    Image& halo = MakePicture(set, "halo", "intro/halo", {{0, -20}});
    Spin(halo.GetNode());
    const std::vector<Sprite> faces = Sprites("intro/statue", 2);
    Image& statue = MakePicture(set, "statue", faces[0], {{0, -30}});
    // These two clouds are added after the statue and the first two before it, so the statue
    // stands between the pairs in the order of the set.
    cloud({-80, -160}, 1, -14);
    cloud({86, -168}, 1.05f, 14);

    // The statue's face, the halo, the new picture and the burst are all timed from this moment.
    // The tortilla's path is not: it hovers from 2.4 to 3.9 seconds, and the blessing has to fall
    // within that.
    constexpr float Blessing = 3.2f;
    // The outer node carries the path, while only the disc inside it spins and swells. The trail
    // and the burst hang from the outer one and are not turned or scaled with the picture.
    Node& tortilla = set.AddChild("tortilla");
    MakeSparkTrail(act, tortilla);
    Image& disc = MakePicture(tortilla, "disc", "carnes/tortilla-0", {{}, {52, 52}});
    Spin(disc.GetNode(), 2);
    ParticleSystem& burst = MakeParticles(tortilla, "burst", SparkleBurst(26));
    // The callback at the end outlives this function and refers to the particle component itself,
    // so the tortilla's node has to last as long as the clip can play.
    Animate(act, statue.GetNode(), "Intro_Statue", act.duration)
        .Swap(statue, {{0, faces[0]}, {Blessing - 0.4f, faces[1], Ease::Hold}})
        .Squash(statue.GetNode(),
                {{Blessing - 0.6f, {1, 1}}, {Blessing - 0.4f, {1.05f, 0.94f}}, {Blessing, {1, 1}, Ease::Back}})
        .Fade(halo, {{Blessing - 0.4f, 0.25f}, {Blessing, 1}})
        .Move(tortilla,
              {{0.6f, {20, edge}},
               {2.4f, {0, 128}, Ease::Out},
               {3.9f, {0, 136}},
               {4.6f, {122, 60}, Ease::InOut},
               {act.nextStart, {96, -edge - 10}, Ease::In}})
        .Scale(disc.GetNode(), {{Blessing, 1}, {Blessing + 0.5f, 1.3f, Ease::Elastic}})
        .Swap(disc, {{0, disc.sprite}, {Blessing, Sprite("intro/blessed-tortilla"), Ease::Hold}})
        .At(Blessing, [&burst] { burst.Play(); });
    MakeCaption(act, 2, 1.2f, 6);
}

void BuildTown(IntroAnimManager& film, Act& act, Node& sheet)
{
    // Does not leave upwards: the town stays in place while the night fades in over it.
    Node& set = MakeSet(act, sheet, "intro/dusk", 3, true, false);
    const Color moonlight = Color::Hex(0x8f84cf);
    MakePicture(set, "hills", "landscapes/city-1-3", {{0, 150}, {}, Anchor::Bottom});
    MakePicture(set, "street", "landscapes/floor-0", {{0, 55}, {}, Anchor::Bottom}).color = moonlight;
    for (const auto& [restaurant, x, size] : {std::tuple{5, -112.0f, 0.52f}, {7, 114.0f, 0.52f}, {4, 0.0f, 0.68f}}) {
        // The pivot is at the foot of the picture, so houses of different sizes stand on the same
        // line. A size of 0.68 gives about 163 by 150 units.
        const Place place{{x, 44}, Vec2{240, 220} * size, Anchor::Bottom, {0.5f, 0}};
        MakePicture(set, "house", fmt::format("restaurants/normal-{}", restaurant), place).color = moonlight;
        // Takes the very place of its house so that the windows match, but not the moonlight tint,
        // so the lit windows stay bright.
        Image& lights = MakePicture(set, "lights", fmt::format("restaurants/lights-{}", restaurant), place);
        // The lights come on from right to left, as the tortilla flies: at about 1.54 seconds for
        // x = 114, at 2 for the middle and at about 2.45 for x = -112.
        const float wakes = 2 - x / 250;
        Animate(act, lights.GetNode(), "Intro_Scene03", act.duration).Fade(lights, {{wakes, 0}, {wakes + 0.2f, 1}});
    }

    Node& comet = set.AddChild("comet");
    MakeSparkTrail(act, comet);
    MakePicture(comet, "halo", "intro/halo", {{}, {190, 190}});
    Node& disc = comet.AddChild("tortilla", {.size = TortillaSize});
    // Makes it 84 units across. BuildMoon lets the moon first grow to the same scale.
    disc.SetScale(0.42f);
    MakeMarkedTortilla(film, disc);
    // Waits above the screen until the town has nearly slid in, at 1.1 seconds. The halo reaches
    // 95 units from the centre, so 100 beyond the edge hides it.
    Animate(act, comet, "Intro_CityTortilla", act.duration)
        .MoveX(comet, {{Overlap - 0.1f, 96}, {2.6f, -60, Ease::InOut}, {act.duration, 0, Ease::InOut}})
        .MoveY(comet,
               {{Overlap - 0.1f, Screen::Size().y / 2 + 100}, {2.3f, 20, Ease::Out}, {act.duration, 150, Ease::InOut}})
        .Rotate(disc, {{Overlap - 0.1f, 200}, {2.2f, 0, Ease::Out}});
    MakeCaption(act, 3, 1, 3.4f);
}

void BuildNight(Act& act, Node& sheet)
{
    // Fades in where the other scenes slide, so it needs a group and does without MakeSet. It has
    // to set act.set itself, before the caption and the clip use it.
    CanvasGroup& group = MakeGroup(sheet, "set");
    act.set = &group.GetNode();
    MakeNight(*act.set);
    act.stars = &MakeTwinkles(*act.set);
    Animate(act, *act.set, "Intro_Scene04", Overlap).Fade(group, {{0, 0}, {Overlap * 0.8f, 1}});
    MakeCaption(act, 4, 0.9f, 3.8f);
}

// It comes to rest exactly on the real tortilla, which then takes its place.
Animator& BuildMoon(IntroAnimManager& film, Node& spot)
{
    Node& moon = spot.AddChild("moon", {.size = TortillaSize});
    MakeMarkedTortilla(film, moon);
    // Stays unseen until "TacoIntro" is played, as the film's own tortilla is on view before that.
    moon.SetScale(0);
    auto& animator = moon.Add<Animator>();
    // The move ends at the origin of the spot, which BuildIntro puts on the plate. Both tracks end
    // at 2.6 seconds, and the moon rests for the last 0.4.
    animator.AddClip("TacoIntro", 3)
        .Scale(moon, {{0, 0}, {0.5f, 0.42f, Ease::Out}, {2.6f, 1, Ease::InOut}})
        .Move(moon, {{0, {-30, 110}}, {2.6f, {}, Ease::InOut}});
    return animator;
}

void BuildGlow(TutorialManager& director, Node& sheet, Vec2 tortilla)
{
    Node& night = sheet.AddChild("glow", FillParent);
    MakeNight(night);
    MakeBlocker(night, "blocker");
    Node& halo = MakePicture(night, "halo", "intro/halo", {tortilla}).GetNode();
    Spin(halo, 40);
    // Hidden, along with its blocker, until the director needs it.
    night.SetActive(false);
    director.m_GlowIntro = &night;
    director.m_GlowGrowAnim = &night.Add<Animator>();
    float scale = 0.5f;
    // Makes one clip more than there are swipes, named from GlowScale1 on. Each starts at the
    // scale where the one before ended: 0.5 to 0.85, then 0.85 to 1.25, then 1.25 to 1.65. Played
    // out of order, the halo would jump.
    for (int size = 1; size <= director.m_MoonIntroSwipes + 1; ++size) {
        const float from = std::exchange(scale, 0.45f + 0.4f * size);
        director.m_GlowGrowAnim->AddClip(fmt::format("GlowScale{}", size), 0.8f)
            .Scale(halo, {{0, from}, {0.8f, scale, Ease::Back}});
    }
    // Added to the sheet and not to the night, so the stars do not vanish while the night is
    // inactive.
    director.m_StarParticles = &MakeTwinkles(sheet);
}

// Both stay until the player touches the screen.
void BuildHint(TutorialManager& director, Node& sheet, Vec2 tortilla)
{
    Label& text = MakeTitle(sheet, "hint", {"Intro", "swipe"}, {tortilla + Vec2{0, 165}, {280, 40}}, 26);
    text.SetAlpha(0);
    director.m_TextMeshRendere = &text;
    director.m_DragText = &text.GetNode().Add<Animator>();
    director.m_DragText->AddClip("Appear", 0.4f).Fade(text, {{0, 0}, {0.4f, 1}});
    director.m_DragText->AddClip("Empty", 0.1f).Fade(text, {{0, 0}});

    Image& hand = MakeHandImage(sheet, "hand");
    // Enabled but fully transparent, so that the clips need only change the alpha to show it.
    hand.SetEnabled(true);
    hand.SetAlpha(0);
    hand.sprite = Sprite("tutorials/hand-1");
    director.m_HandRenderer = &hand;
    director.m_Hand = &hand.GetNode().Add<Animator>();
    // Strokes upwards by 180 units across the tortilla. The hand has faded out by 1.35 seconds, so
    // its jump back to the start when the loop begins again is not seen.
    director.m_Hand->AddClip("Appear", 1.6f)
        .Fade(hand, {{0, 0}, {0.25f, 1}, {1.1f, 1}, {1.35f, 0}})
        .Move(hand.GetNode(), {{0.35f, tortilla + Vec2{0, -85}}, {1.1f, tortilla + Vec2{0, 95}, Ease::InOut}})
        .Loop();
    director.m_Hand->AddClip("Empty", 0.1f).Fade(hand, {{0, 0}});
}

// What the director clears from the table at night.
void ClearTableAtNight(Stage& stage, TutorialManager& director)
{
    // The crockery is looked up by name next to the plate, so the table has to be built by now and
    // these names must match its nodes.
    Node& table = *stage.At("taco-table/plate").Parent();
    for (const char* name : {"salsa-verde", "salsa-roja", "dish", "lime", "pile"})
        director.m_TableCrockery.push_back(table.Find(name));
    director.m_TableFilling = table.Find("heap");
}

} // namespace

void BuildIntro(Stage& stage, TutorialManager& director)
{
    // The camera starts on the film. Later it is left with the night and whatever lies in front of that.
    const Pass filmPass = stage.NewPass("intro", Depth::Intro);
    // Same camera, but a layer of its own, so that the film's layer can be dropped from the mask
    // while the night goes on being drawn.
    const Pass nightPass{filmPass.camera, stage.NewLayer()};
    filmPass.camera.mask |= MaskOf(nightPass.layer);
    filmPass.camera.SetEnabled(false);
    director.m_IntroCamera = &filmPass.camera;
    director.m_TortillaLayers |= MaskOf(nightPass.layer);

    auto& film = stage.Manager<IntroAnimManager>("intro-film");
    film.m_StarsColor = Palette::Cream;
    film.m_ResetSymbols = Sprites("digits/digit", 10);
    film.m_TacoBase = Sprite("carnes/tortilla-0");
    film.m_TacoReset = Sprite("intro/blessed-tortilla");
    film.m_TacoMat = &film.GetNode().Add<Material>(Material::Blend("_MainTex", "_ToTex", "_Fade"));
    // The blend starts with the plain tortilla as its target. The blessed one is kept in
    // m_TacoReset.
    film.m_TacoMat->SetTexture("_ToTex", film.m_TacoBase);
    // Comes to 1.3 seconds, just after one scene has given way to the next.
    film.m_TimeForSorting = Overlap + 0.1f;
    film.m_TimeToStartFade = 2.8f;
    film.m_FadeDuration = 0.8f;

    // After a reset the film opens on the town sliding up, and this is the sky that it leaves behind.
    Node& backdrop = stage.NewSheet(filmPass, "intro-backdrop", -10).node;
    MakeBlocker(backdrop, "sky", TopOfDusk);
    MakePicture(backdrop, "stars", "intro/stars");
    Node& scenes = stage.NewSheet(filmPass, "intro-film").node;
    // The index is the scene's place in the film, and each act's timing counts on the next one in
    // this order.
    BuildSpace(film.m_Scenes[0], scenes);
    BuildHeaven(film.m_Scenes[1], scenes);
    BuildTown(film, film.m_Scenes[2], scenes);
    const Sheet night = stage.NewSheet(nightPass, "intro-night", 1);
    BuildNight(film.m_Scenes[3], night.node);
    film.m_Backgrounds = {&night.canvas};

    // Moon, glow and hint all take this one point, which keeps them lined up with the real
    // tortilla on the plate.
    const Vec2 tortilla = stage.At("taco-table/plate").WorldPosition();
    director.m_TacoAnim = &BuildMoon(film, stage.NewSheet(filmPass, "intro-moon", 2).node.AddChild("spot", {tortilla}));
    BuildGlow(director, stage.NewSheet(nightPass, "intro-glow", -2).node, tortilla);
    BuildHint(director, stage.NewSheet(nightPass, "intro-hint", 100).node, tortilla);
    ClearTableAtNight(stage, director);

    // Put off because the cameras belong to other screens, which need not be built yet.
    stage.Later([&stage, &director] {
        const UIDisplayController& worlds = *UIDisplayController::Instance;
        director.m_CameraHud = stage.Get<Shell>().barsCamera;
        director.m_CameraSlider = worlds.m_CitySliderCamera;
        director.m_CameraTacoUI = worlds.m_TacoUICamera;
        director.m_3DTacoCamera = worlds.m_Taco3DCamera;
        // Adds to the mask, since the night's layer is already in it and an assignment would lose
        // that.
        director.m_TortillaLayers |= worlds.m_Taco3DCamera->mask;
    });
}

} // namespace zanto::scene
