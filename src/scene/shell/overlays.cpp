// The overlays' slide, wall and fade, and the frame of each.
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/overlay_anim_controller.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

constexpr float SlideSeconds = 0.36f; // just short of the machine's delay, so that a slide always ends first

// An animator with the two slides, which move `node` between a height and 0.
TacoLegacyAnimController& AddSlider(Node& node, float away, Ease arrival)
{
    const float rest = node.Position().y;
    auto& animator = node.Add<Animator>();
    animator.AddClip("OverlayUp", SlideSeconds).MoveY(node, {{0, rest + away}, {SlideSeconds, rest, arrival}});
    animator.AddClip("OverlayDown", SlideSeconds).MoveY(node, {{0, rest}, {SlideSeconds, rest + away, Ease::In}});
    auto& slider = node.Add<TacoLegacyAnimController>();
    slider.m_LecagyAnimation = &animator;
    return slider;
}

// The wall runs on behind both bars, whose edges are not straight.
void BuildWall(Node& panel, Color color)
{
    constexpr Place behindBars{.size = {0, 24}, .anchor = Anchor::Fill};
    MakeWall(panel, "wall", color, behindBars);
    MakeSolid(panel, "edge", Palette::Plum, {{0, 12}, {0, 3}, Anchor::TopEdge});
    MakeBunting(panel, "bunting", {{0, 4}, {}, Anchor::Top});
}

bool SharesWall(OverlayID id)
{
    return id == OverlayID::Carne || id == OverlayID::Store || id == OverlayID::Stats;
}

void BuildFade(Stage& stage, UIOverlayManager& overlays)
{
    const Sheet sheet =
        stage.NewSheet(stage.NewPass("overlay-fade", Depth::OverlayFade), "overlay-fade").SetVisible(false);
    Image& shade = MakeBlocker(sheet.node, "shade", Palette::Night);
    auto& animator = sheet.node.Add<Animator>();
    animator.AddClip("UI_FadeIn", SlideSeconds).Fade(shade, {{0, 0}, {SlideSeconds, 0.7f}});
    // The layer stays on for a second after it has faded; the world must answer before that.
    animator.AddClip("UI_FadeOut", SlideSeconds).Fade(shade, {{0, 0.7f}, {SlideSeconds, 0}});
    EveryFrame(sheet.node,
               [&animator, &shade] { shade.takesTouches = animator.IsIn("UI_FadeIn") || animator.IsPlaying(); });

    overlays.m_AnimFade = &animator;
    overlays.m_OverlayFade = &sheet.canvas;
    overlays.m_FadeRaycaster = &sheet.raycaster;
}

void CloseOverlay()
{
    if (UIOverlayManager::Instance->m_transitioning)
        return;
    UIMoreButtons::Instance()->Dismiss();
    UIDisplayController::Instance->DisplayCurrentWorld();
}

} // namespace

void BuildOverlayMachine(Stage& stage, Shell& shell)
{
    auto& overlays = stage.Manager<UIOverlayManager>("overlays");
    BuildFade(stage, overlays);

    // Every overlay has a layer of its own, so all cameras rest at the origin. Raising them lowers the picture.
    auto& slides = stage.Manager<OverlayAnimController>("overlay-cameras");
    slides.m_CameraContainer = &slides.GetNode();
    shell.overlayRig = &slides.GetNode().AddChild("rig");
    slides.m_LegacyAnimController = &AddSlider(*shell.overlayRig, Screen::Size().y - Band::Bottom, Ease::Out);
    overlays.m_OverlayAnimController = &slides;

    const Pass background = stage.NewPass("overlay-wall", Depth::Overlay - 1, shell.overlayRig);
    const Sheet wall = stage.NewSheet(background, "overlay-wall").SetVisible(false);
    BuildWall(wall.node.AddChild("panel", BetweenBars), WallColor);
    background.camera.SetEnabled(false);
    overlays.m_BGCamera = &background.camera;
    overlays.m_BGCanvas = &wall.canvas;

    const Sheet obstruction = stage.NewSheet(stage.NewPass("obstruction", Depth::Obstruction), "obstruction");
    MakeBlocker(obstruction.node, "blocker");
    obstruction.canvas.SetEnabled(false);
    overlays.m_ObstructionCanvas = &obstruction.canvas;
}

Overlay MakeOverlay(Stage& stage, std::string name, const OverlayOptions& options)
{
    const Pass pass = stage.NewPass(name, Depth::Overlay, stage.Get<Shell>().overlayRig);
    pass.camera.SetEnabled(false);
    auto& cameras = UIOverlayManager::Instance->m_CamerasOverlays;
    cameras[Index(options.id)] = &pass.camera;
    if (options.id == OverlayID::Store)
        cameras[Index(OverlayID::Prestige)] = &pass.camera;

    Node& panel = stage.NewSheet(pass, std::move(name)).node;
    panel.SetPlace(BetweenBars);
    if (!SharesWall(options.id))
        BuildWall(panel, options.wall);

    const Sheet sheet = MakeSheet(panel, "sheet").SetVisible(false);
    const float footer = options.belt ? Band::Belt : 0;
    Node& body =
        sheet.node.AddChild("body", {{0, (footer - OverlayHeader) / 2}, {0, -OverlayHeader - footer}, Anchor::Fill});
    TacoLegacyAnimController& slider = AddSlider(body, -30, Ease::Back);

    Label* title = nullptr;
    if (options.titled || !options.title.IsEmpty())
        title = &MakeRibbon(panel, "ribbon", options.title, {{0, -28}, {226, 40}, Anchor::Top}).label;
    const KitButton close = MakeCloseButton(panel, {-24, -27}).OnClick(CloseOverlay);
    // The lessons that lead through these two show their own way out.
    if (options.id == OverlayID::RestaurantEdit || options.id == OverlayID::Inventory)
        UsableWhen(close.node, [] { return !TutorialManager::Instance->IsLessonRunning(); });
    return {pass.camera, panel, sheet, body, slider, title, close};
}

} // namespace zanto::scene
