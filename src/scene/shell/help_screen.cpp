// The help page.
#include "scene/shell/shell_parts.h"
#include "ui/overlays/ui_menu_manager.h"

namespace zanto::scene {
namespace {

constexpr float CardWidth = 300;

void BuildTopic(Node& list, const std::string& name, std::string_view icon)
{
    Node& card = MakeSurface(list, name, Surface::Card, {{}, {CardWidth, 72}}).GetNode();
    MakePicture(card, "icon", icon, {{32, 2}, {42, 42}, Anchor::Left});
    MakeStrong(card, "name", {"Help", name}, {{26, -16}, {228, 20}, Anchor::Top}, 15, Palette::Rosa, Align::Left);
    MakeText(card, "text", {"Help", name + "_text"}, {{26, -44}, {228, 38}, Anchor::Top}, 13, Palette::Plum,
             Align::Left);
}

} // namespace

void BuildMenuScreen(Stage& stage)
{
    constexpr float footer = 56;
    const Overlay overlay = MakeOverlay(stage, "help", {.id = OverlayID::Menu, .title = {"Help", "title"}});
    auto& menu = overlay.panel.Add<UIMenuManager>();
    menu.m_OverlayCanvas = &overlay.sheet.canvas;
    menu.m_GraphRay = &overlay.sheet.raycaster;

    const List list = MakeList(overlay.body, "topics", {{0, footer / 2}, {0, -footer}, Anchor::Fill});
    BuildTopic(list.content, "tacos", "icons/taco");
    BuildTopic(list.content, "restaurants", "icons/shop");
    BuildTopic(list.content, "coins", "icons/coin");
    BuildTopic(list.content, "medals", "icons/medal");
    BuildTopic(list.content, "seeds", "icons/seed");
    MakeButton(overlay.body, "to-options",
               {.at = {0, footer / 2},
                .size = {170, 42},
                .anchor = Anchor::Bottom,
                .look = Look::Violet,
                .icon = "icons/gear",
                .label = {"Options", "title"}})
        .OnClick(Open::Options);
}

} // namespace zanto::scene
