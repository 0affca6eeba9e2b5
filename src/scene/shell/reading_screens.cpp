// The two overlays that are only read: the help page and the credits.
#include "scene/shell/shell_parts.h"
#include "ui/overlays/ui_menu_manager.h"
#include "ui/screens/ui_credits_manager.h"

namespace zanto::scene {
namespace {

// The texts below are placed for this width; in a topic, the text column runs from 62 to 290,
// right of the icon.
constexpr float CardWidth = 300;

// One name serves three times: as the node's name, as the key of the heading and, with "_text"
// added, as the key of the body. A topic "coins" therefore needs both "coins" and "coins_text"
// among the "Help" texts.
void AddTopic(Node& list, const std::string& name, std::string_view icon)
{
    Node& card = MakeSurface(list, name, Surface::Card, {{}, {CardWidth, 72}}).GetNode();
    MakePicture(card, "icon", icon, {{32, 2}, {42, 42}, Anchor::Left});
    MakeStrong(card, "name", {"Help", name}, {{26, -16}, {228, 20}, Anchor::Top}, 15, Palette::Rosa, Align::Left);
    MakeText(card, "text", {"Help", name + "_text"}, {{26, -44}, {228, 38}, Anchor::Top}, 13, Palette::Plum,
             Align::Left);
}

// The caller counts the lines, since nothing here measures the text; a wrong count makes the card
// too high or too low. Each line adds 17 to a fixed 44, so 1, 2 and 4 lines give 61, 78 and 112.
void AddCredit(Node& list, const char* heading, const Caption& names, int lines)
{
    const float height = 44 + lines * 17;
    Node& card = MakeSurface(list, heading, Surface::Card, {{}, {CardWidth, height}}).GetNode();
    MakeStrong(card, "heading", {"Credits", heading}, {{0, -17}, {CardWidth - 24, 22}, Anchor::Top}, 15, Palette::Rosa);
    // Fills the card less 38 in height and sits 10 below the middle, which leaves 29 at the top
    // for the heading and 9 at the bottom.
    MakeText(card, "names", names, {{0, -10}, {-24, -38}, Anchor::Fill});
}

} // namespace

void BuildMenuScreen(Stage& stage)
{
    // Room under the list for the button to the options, whose centre is half of this above the
    // bottom edge.
    constexpr float footer = 56;
    const Overlay overlay = MakeOverlay(stage, "help", {.id = OverlayID::Menu, .title = {"Help", "title"}});
    auto& menu = overlay.panel.Add<UIMenuManager>();
    menu.m_OverlayCanvas = &overlay.sheet.canvas;
    menu.m_GraphRay = &overlay.sheet.raycaster;

    const List list = MakeList(overlay.body, "topics", {{0, footer / 2}, {0, -footer}, Anchor::Fill});
    AddTopic(list.content, "tacos", "icons/taco");
    AddTopic(list.content, "restaurants", "icons/shop");
    AddTopic(list.content, "coins", "icons/coin");
    AddTopic(list.content, "medals", "icons/medal");
    AddTopic(list.content, "seeds", "icons/seed");
    // Borrows the options screen's own title as its label, so the two can't differ. The tap takes
    // the same path as other requests for the options, and Begin turns it down while an overlay is
    // still moving.
    MakeButton(overlay.body, "to-options",
               {.at = {0, footer / 2},
                .size = {170, 42},
                .anchor = Anchor::Bottom,
                .look = Look::Violet,
                .icon = "icons/gear",
                .label = {"Options", "title"}})
        .OnClick(Open::Options);
}

void BuildCreditsScreen(Stage& stage)
{
    const Overlay overlay = MakeOverlay(stage, "credits", {.id = OverlayID::Credits, .title = {"Credits", "title"}});
    const List list = MakeList(overlay.body, "roll", FillParent);

    Node& logo = list.content.AddChild("logo", {{}, {CardWidth, 124}});
    MakeRays(logo, "rays", Palette::Maize.WithAlpha(0.5f), {{0, 14}, {150, 150}});
    Bob(MakePicture(logo, "taco", "icons/taco", {{0, 24}, {76, 76}}).GetNode());
    MakeTitle(logo, "name", Caption::Literal("Zanto Taco"), {{0, -34}, {CardWidth, 48}}, 36, Palette::Maize);

    AddCredit(list.content, "made_by", {"Credits", "project"}, 2);
    // Names of libraries are the same in every language, so they are literals and not looked up.
    // Three line breaks make the four lines passed below; change both together.
    AddCredit(list.content, "libraries",
              Caption::Literal("SDL · Cairo · Pango · librsvg · pugixml\nlibvorbis · SQLite · libcurl · "
                               "libnotify\ntoml++ · nlohmann-json · fmt\nspdlog · CLI11 · GoogleTest"),
              4);
    AddCredit(list.content, "music", Caption::Literal("abcMIDI · FluidSynth · SoX\nFluid General MIDI SoundFont"), 2);
    AddCredit(list.content, "fonts", Caption::Literal("Dosis · WenQuanYi Micro Hei"), 1);
    MakeTitle(list.content, "thanks", {"Credits", "thanks"}, {{}, {CardWidth, 56}}, 20);

    // This manager takes more than the help page's: besides the canvas and raycaster, here as
    // lists of one, it gets the overlay's camera, the body's slider and the scroll view, so it
    // comes after the list.
    auto& credits = overlay.panel.Add<UICreditsManager>();
    credits.m_OverlayCanvases = {&overlay.sheet.canvas};
    credits.m_GraphRays = {&overlay.sheet.raycaster};
    credits.m_SliderCamera = &overlay.camera;
    credits.m_SliderAnimator = &overlay.slider;
    credits.m_Scroll = &list.view;
}

} // namespace zanto::scene
