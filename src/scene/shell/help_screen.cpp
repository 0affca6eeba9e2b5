// The help page.
#include "scene/kit/behaviours.h"
#include "scene/shell/shell_parts.h"
#include "ui/overlays/ui_menu_manager.h"

#include <algorithm>
#include <cmath>

namespace zanto::scene {
namespace {

constexpr float CardWidth = 300;
constexpr float CardHeight = 72;
constexpr Vec2 TextBox{228, 38}; // two lines, hung from below the name

// A text that needs more lines than the box has would shrink, and read smaller than its neighbours: the box and its
// card grow instead. The text is measured again only when it changes, as it does when the language comes in.
void GrowWithText(Node& card, Label& text)
{
    EveryFrame(card, [&card, &text, measured = std::string()]() mutable {
        if (text.Text() == measured)
            return;
        measured = text.Text();
        const float height = std::max(TextBox.y, std::ceil(text.Measure(measured, TextBox.x).y));
        text.GetNode().SetSize({TextBox.x, height});
        card.SetSize({CardWidth, CardHeight + height - TextBox.y});
    });
}

void BuildTopic(Node& list, const std::string& name, std::string_view icon)
{
    Node& card = MakeSurface(list, name, Surface::Card, {{}, {CardWidth, CardHeight}}).GetNode();
    MakePicture(card, "icon", icon, {{32, 2}, {42, 42}, Anchor::Left});
    MakeStrong(card, "name", {"Help", name}, {{26, -16}, {228, 20}, Anchor::Top}, 15, Palette::Rosa, Align::Left);
    Label& text = MakeText(card, "text", {"Help", name + "_text"}, {{26, -25}, TextBox, Anchor::Top, {0.5f, 1}}, 13,
                           Palette::Plum, Align::Left);
    GrowWithText(card, text);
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
