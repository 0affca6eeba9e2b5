// The credits.
#include "scene/shell/shell_parts.h"
#include "ui/screens/ui_credits_manager.h"

namespace zanto::scene {
namespace {

// Fills an overlay with a scrolling list of cards and hands its canvas, raycaster, camera, slider
// and scroll view to a UICreditsManager. BuildCredit sets a card's height from the line count that
// its caller states, and the list's content node takes the cards in the order they are added.
constexpr float CardWidth = 300;

void BuildCredit(Node& list, const char* heading, const Caption& names, int lines)
{
    // The count is not taken from the text, so it must match the line breaks in it: four lines
    // give 44 + 4 * 17 = 112.
    const float height = 44 + lines * 17;
    Node& card = MakeSurface(list, heading, Surface::Card, {{}, {CardWidth, height}}).GetNode();
    MakeStrong(card, "heading", {"Credits", heading}, {{0, -17}, {CardWidth - 24, 22}, Anchor::Top}, 15, Palette::Rosa);
    // Shrunk by 38 and lowered by 10, the names start 29 below the card's top edge, just clear of
    // the heading that ends at 28, and stop 9 above the bottom.
    MakeText(card, "names", names, {{0, -10}, {-24, -38}, Anchor::Fill});
}

} // namespace

void BuildCreditsScreen(Stage& stage)
{
    const Overlay overlay = MakeOverlay(stage, "credits", {.id = OverlayID::Credits, .title = {"Credits", "title"}});
    const List list = MakeList(overlay.body, "roll", FillParent);

    Node& logo = list.content.AddChild("logo", {{}, {CardWidth, 124}});
    MakeRays(logo, "rays", Palette::Maize.WithAlpha(0.5f), {{0, 14}, {150, 150}});
    Bob(MakePicture(logo, "taco", "icons/taco", {{0, 24}, {76, 76}}).GetNode());
    MakeTitle(logo, "name", Caption::Literal("Zanto Taco"), {{0, -34}, {CardWidth, 48}}, 36, Palette::Maize);

    BuildCredit(list.content, "made_by", {"Credits", "project"}, 2);
    BuildCredit(list.content, "libraries",
                Caption::Literal("SDL · Cairo · Pango · librsvg · pugixml\nlibvorbis · SQLite · libcurl · "
                                 "libnotify\ntoml++ · nlohmann-json · fmt\nspdlog · CLI11 · GoogleTest"),
                4);
    BuildCredit(list.content, "music", Caption::Literal("abcMIDI · FluidSynth · SoX\nFluid General MIDI SoundFont"), 2);
    BuildCredit(list.content, "fonts", Caption::Literal("Dosis · Noto Sans CJK"), 1);
    MakeTitle(list.content, "thanks", {"Credits", "thanks"}, {{}, {CardWidth, 56}}, 20);

    auto& credits = overlay.panel.Add<UICreditsManager>();
    credits.m_OverlayCanvases = {&overlay.sheet.canvas};
    credits.m_GraphRays = {&overlay.sheet.raycaster};
    credits.m_SliderCamera = &overlay.camera;
    credits.m_SliderAnimator = &overlay.slider;
    credits.m_Scroll = &list.view;
}

} // namespace zanto::scene
