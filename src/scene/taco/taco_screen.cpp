#include "scene/taco/taco_screen.h"

#include "scene/build_scene.h"
#include "scene/shell/shell.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

// A fiesta takes over the belt, so everything that is normally on it goes into one group.
CanvasGroup& GroupBeltButtons(Stage& stage)
{
    Node& carnes = *stage.Get<Shell>().carnes.node;
    CanvasGroup& group = MakeGroup(*carnes.Parent(), "buttons");
    carnes.SetParent(group.GetNode());
    return group;
}

} // namespace

void BuildTaco(Stage& stage)
{
    const Pass backdrop = stage.NewPass("taco-backdrop", Depth::Taco);
    const Pass table = stage.NewPass("taco-table", Depth::Taco + 10);
    const Pass widgets = stage.NewPass("taco-widgets", Depth::Taco + 20);
    const Sheet widgetSheet = stage.NewSheet(widgets, "taco-screen");
    Node& backdropSheet = stage.NewSheet(backdrop, "taco-backdrop").node;
    const TacoScreen screen{.backdrop = backdropSheet,
                            .table = stage.NewSheet(table, "taco-table").node,
                            .widgets = widgetSheet.node,
                            .decor = MakeGroup(backdropSheet, "decor")};
    CanvasGroup& beltButtons = GroupBeltButtons(stage);

    BuildTacoBackdrop(stage, screen);
    BuildCombo(stage, screen);
    BuildFiesta(stage, screen, beltButtons);
    BuildPlate(stage, screen);
    BuildVisitors(stage, screen);
    BuildTappers(stage, screen);
    BuildPinatas(stage, screen, beltButtons.GetNode());
    BuildCarnes(stage, screen);
    BuildDrops(stage);

    UIDisplayController& display = *UIDisplayController::Instance;
    display.m_TacoCameras = {&backdrop.camera};
    display.m_Taco3DCamera = &table.camera;
    display.m_TacoUICamera = &widgets.camera;
    display.m_TacoUICanvas = &widgetSheet.canvas;
    UIOverlayManager::Instance->m_TacoUIRaycaster = &widgetSheet.raycaster;
}

void PaintSpokes(Painter& painter, Sprite slice, Color color, Vec2 area, float halfAngle)
{
    constexpr int Spokes = 12;
    const float edge = area.Length() / 2 / std::cos(halfAngle * DegToRad);
    const float halfWidth = std::tan(halfAngle * DegToRad) * slice.Size().y / slice.Size().x;

    std::vector<Vertex> vertices{{{}, {0.5f, 0}, color}};
    std::vector<int> indexes;
    for (int i = 0; i < Spokes; ++i) {
        const float middle = static_cast<float>(i) * 2 * WholeSlice;
        vertices.push_back({Vec2::FromDegrees(middle + halfAngle) * edge, {0.5f - halfWidth, 1}, color});
        vertices.push_back({Vec2::FromDegrees(middle - halfAngle) * edge, {0.5f + halfWidth, 1}, color});
        indexes.insert(indexes.end(), {0, 2 * i + 1, 2 * i + 2});
    }
    painter.Triangles(slice, vertices, indexes);
}

Showcase MakeShowcase(Node& parent, Vec2 at)
{
    Node& node = parent.AddChild("showcase", {at});
    MakeRays(node, "rays", Palette::Maize, {{}, {150, 150}});
    ParticleSystem& sparks = MakeParticles(node, "sparks",
                                           {.sprites = {Sprite("table/spark")},
                                            .colors = {Palette::Maize, Palette::Orange, Palette::Rosa},
                                            .rate = 10,
                                            .burst = 12,
                                            .life = {0.7f, 1.2f},
                                            .size = {8, 16},
                                            .speed = {90, 190},
                                            .drag = 1.6f,
                                            .endScale = 0.3f});
    Node& mount = node.AddChild("mount");
    Bob(mount);
    return {node, MakePicture(mount, "picture", "pinatas/prize-1", {{}, {100, 100}}), sparks};
}

} // namespace zanto::scene
