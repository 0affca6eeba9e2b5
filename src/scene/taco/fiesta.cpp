// A fiesta's wheel and its fuse.
#include "core/shared/sprite_resources.h"
#include "core/tweens/image_anim.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/fiesta/rotate_fiesta_controller.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

// The number of pictures in "backdrops/fiesta", so a further one needs this raised along with it.
constexpr int Levels = 3;
constexpr float UnderThePlate = 130;
constexpr float UnderTheTopBar = 44;

void PaintWheel(Painter& painter, const Material& material)
{
    // `_W` and `_H` count in widths of the band, so a `_W` of 1 paints an area as wide as
    // Band::Width.
    const Vec2 area = Vec2{material.GetFloat("_W"), material.GetFloat("_H")} * Band::Width;
    const Color color = Color::White().WithAlpha(material.GetFloat("_Alpha"));
    // One opaque picture, which fades as a whole and, once faded in, is drawn without blending.
    PaintSpokes(painter, material.GetTexture("_MainTex"), color, area, WholeSlice, UnderThePlate);
}

RotateFiestaController& MakeWheel(Node& parent, CanvasGroup& covered)
{
    // A wheel over the whole screen is costly, so it stops where the bars and the plate cover it anyway.
    Node& window = parent.AddChild(
        "fiesta-window", {{0, (Band::Bottom - UnderTheTopBar) / 2}, {0, -Band::Bottom - UnderTheTopBar}, Anchor::Fill});
    // With a Band::Bottom of 100, the window is 144 shorter than its parent and sits 28 higher: it
    // loses 100 at the foot and 44 at the top.
    window.roles.clips = true;
    // Undoes the window's shift, so that the spokes turn about the middle of the parent and not of
    // the clipped window.
    Node& node = window.AddChild("fiesta-wheel", {-window.Position()});
    Material& material = node.Add<Material>();
    Mesh& mesh =
        node.Add<Mesh>([&material](Painter& painter, const Mesh&, const Rect&) { PaintWheel(painter, material); });
    mesh.SetEnabled(false);

    auto& wheel = node.Add<RotateFiestaController>();
    wheel.m_Mat = &material;
    wheel.m_MeshRenderers = {&mesh};
    wheel._Textures = Sprites("backdrops/fiesta", Levels);
    wheel.m_rotationSpeed = -24;
    // The decor stays until the blend reaches 1, because a half-faded wheel lets it show through.
    // This writes `covered.alpha` in each frame, so a value set elsewhere doesn't last.
    EveryFrame(node, [&wheel, &covered] { covered.alpha = wheel.alphaBlend < 1 ? 1 : 0; });
    return wheel;
}

// The time left burns down like a fuse.
void BuildFuse(Node& belt, FiestaManager& fiesta)
{
    fiesta.m_FiestaGroup = &MakeGroup(belt, "fiesta");
    fiesta.m_FiestaGroup->alpha = 0;
    Node& group = fiesta.m_FiestaGroup->GetNode();

    Node& bar = MakePicture(group, "bar", "table/bar", {{32, 0}, {232, 22}}).GetNode();
    fiesta.m_FiestaBarHolder = &bar;
    fiesta.m_FiestaBarFiller = &MakePicture(bar, "fill", "table/fill-fiesta");

    Image& spark = MakePicture(bar, "spark", "table/fuse-0");
    fiesta.m_FillerFXRectT = &spark.GetNode();
    // Three frames of 0.07 seconds make a loop of 0.21 seconds.
    fiesta.m_FillerFXAnim =
        &AddFlipbook(spark, {ImageAnim::Frames(Sprites("table/fuse", 3), 0.07f, ImageAnim::Endless)});

    fiesta.m_FiestaMultiplier = &MakePicture(group, "rosette", "table/rosette-0", {{-118, 12}});
    Node& rosette = fiesta.m_FiestaMultiplier->GetNode();
    fiesta.m_FiestaMultiplierText = &MakeTitle(rosette, "multiplier", {}, {{0, 1}, {56, 36}}, 26);
    Pulse(rosette, 0.1f, 0.45f);
}

} // namespace

void BuildFiesta(Stage& stage, const TacoScreen& screen, CanvasGroup& beltButtons)
{
    auto& fiesta = stage.Manager<FiestaManager>("fiesta");
    const Table balance = Balance("pinatas").Sub("fiesta");
    fiesta.m_FiestaDuration = balance.Float("seconds", Positive);
    ReadInto(fiesta.m_ComboValues, balance, "multipliers", Positive);
    // One rosette for each multiplier, so the multipliers must have been read by now, and a longer
    // list in the balance needs more pictures.
    SpriteResources::Instance->m_FiestaMultipliers =
        Sprites("table/rosette", static_cast<int>(fiesta.m_ComboValues.size()));

    fiesta.m_RotateFiestaController = &MakeWheel(screen.backdrop, screen.decor);
    fiesta.m_TacoButtonsGroup = &beltButtons;
    // The fuse becomes a sibling of the buttons' group, so the group's alpha doesn't touch it. The
    // group must already have a parent, as the pointer is followed unchecked.
    BuildFuse(*beltButtons.GetNode().Parent(), fiesta);
}

} // namespace zanto::scene
