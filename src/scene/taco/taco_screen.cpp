// The taco world, put together.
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
    // The parent has to be read before the move below: afterwards the button's parent is the group
    // itself.
    CanvasGroup& group = MakeGroup(*carnes.Parent(), "buttons");
    carnes.SetParent(group.GetNode());
    return group;
}

} // namespace

// The belt group is made before the builders run, since BuildFiesta takes the group and
// BuildPinatas its node.
void BuildTaco(Stage& stage)
{
    // Steps of 10 put the table between backdrop and widgets and leave depths free for a pass in
    // between.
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

    // These pointers outlive the local Pass and Sheet values, so camera, canvas and raycaster have
    // to be objects that last as long as the two managers use them. Both Instance pointers must
    // already be set here.
    UIDisplayController& display = *UIDisplayController::Instance;
    display.m_TacoCameras = {&backdrop.camera};
    display.m_Taco3DCamera = &table.camera;
    display.m_TacoUICamera = &widgets.camera;
    display.m_TacoUICanvas = &widgetSheet.canvas;
    UIOverlayManager::Instance->m_TacoUIRaycaster = &widgetSheet.raycaster;
}

} // namespace zanto::scene
