#pragma once

#include "core/base/taco_base.h"
#include "engine/base/enums.h"
#include "scene/kit/palette.h"
#include "scene/stage.h"

// The widgets that every screen is made from. Each maker adds a named child to `parent` and answers what the rules need
// a reference to. A place reads {at, size, anchor}: {{0, -30}, {200, 40}, Anchor::Top}.
namespace zanto::scene {

// What a label says: nothing yet, a text that follows the language ({"Button", "ok"}), or one that is the same in all
// (Caption::Literal("x2")).
struct Caption {
    std::string group;
    std::string key;
    std::string literal;

    static Caption Literal(std::string text) { return {.literal = std::move(text)}; }
    bool IsEmpty() const { return key.empty() && literal.empty(); }
};

// Green goes ahead, violet declines, maize improves, rosa is premium or costs chili coins, grey cannot be used now.
// Pressed is grey sunk in: what cannot be pressed now, the tab of the page on show among them.
enum class Look { Go, Improve, Premium, Grey, Violet, Turquoise, Danger, Orange, Blue, Purple, Pressed };
constexpr auto NamesOf(Look)
{
    using enum Look;
    return std::to_array<MemberName<Look>>({{Go, "Go"},
                                            {Improve, "Improve"},
                                            {Premium, "Premium"},
                                            {Grey, "Grey"},
                                            {Violet, "Violet"},
                                            {Turquoise, "Turquoise"},
                                            {Danger, "Danger"},
                                            {Orange, "Orange"},
                                            {Blue, "Blue"},
                                            {Purple, "Purple"},
                                            {Pressed, "Pressed"}});
}

// Structure
// A canvas and a raycaster inside the parent's picture, to show and hide as one.
Sheet MakeSheet(Node& parent, std::string name, const Place& place = FillParent);
CanvasGroup& MakeGroup(Node& parent, std::string name, const Place& place = FillParent);

// The middle of a grid's cell, counted row by row, from the middle of the grid's top edge.
Vec2 GridCell(int index, int columns, Vec2 pitch);

// Pictures
// The name of the sprite that stands in texts as `id`.
std::string InlineIcon(InlineGraphID id);
// With no size it takes the sprite's own. With one it keeps its proportions, unless it is sliced or stretched by
// anchors.
Image& MakePicture(Node& parent, std::string name, Sprite sprite, const Place& place = {});
Image& MakePicture(Node& parent, std::string name, std::string_view sprite, const Place& place = {});
Image& MakeSolid(Node& parent, std::string name, Color color, const Place& place = FillParent);
// A see-through or tinted sheet that swallows every touch meant for what lies below.
Image& MakeBlocker(Node& parent, std::string name, Color color = Color::Clear(), const Place& place = FillParent);

// Surfaces; all stretch to any size
enum class Surface {
    Frame, // a pop-up's cream frame with its stitched border
    Card,  // cream, with an outline and a lip
    Well,  // a flat rounded patch, masa-coloured until tinted
    Dark,  // a deep purple inset, for amounts and icons
    Pill   // fully rounded and outlined, white until tinted
};
constexpr auto NamesOf(Surface)
{
    using enum Surface;
    return std::to_array<MemberName<Surface>>(
        {{Frame, "Frame"}, {Card, "Card"}, {Well, "Well"}, {Dark, "Dark"}, {Pill, "Pill"}});
}
Sprite SurfaceSprite(Surface surface);
Image& MakeSurface(Node& parent, std::string name, Surface surface, const Place& place);
// The purple tiled wall behind full-screen lists.
Mesh& MakeWall(Node& parent, std::string name, Color color = Palette::Purple, const Place& place = FillParent);
// A sprite repeated over the place, shifted by whatever `offset` answers, in tiles.
Mesh& MakeScrollingTiles(Node& parent, std::string name, Sprite tile, const Place& place, std::function<Vec2()> offset);
// A string of cut-paper flags, 320 by 48, hanging from `place`.
Image& MakeBunting(Node& parent, std::string name, const Place& place);
// Slowly turning rays, for behind a prize.
Image& MakeRays(Node& parent, std::string name, Color color, const Place& place);

// Text; it wraps and shrinks to fit the place's size
// Extra bold with the plum outline: titles, amounts, captions of buttons.
Label& MakeTitle(Node& parent, std::string name, const Caption& caption, const Place& place, float size = 18,
                 Color color = Palette::Cream, Align align = Align::Centre);
// Extra bold without an outline: figures and headings on cream.
Label& MakeStrong(Node& parent, std::string name, const Caption& caption, const Place& place, float size = 16,
                  Color color = Palette::Plum, Align align = Align::Centre);
// For reading.
Label& MakeText(Node& parent, std::string name, const Caption& caption, const Place& place, float size = 14,
                Color color = Palette::Plum, Align align = Align::Centre);

// A header: rosa with folded tails, or a plain plaque in any look. About 38 high.
struct Ribbon {
    Node& node;
    Image& image;
    Label& label;
};
Ribbon MakeRibbon(Node& parent, std::string name, const Caption& caption, const Place& place);
Ribbon MakePlaque(Node& parent, std::string name, const Caption& caption, const Place& place,
                  Look look = Look::Turquoise);

// Buttons
Sprite ButtonSprite(Look look);

struct ButtonOptions {
    Vec2 at;
    Vec2 size{130, 42};
    Anchor anchor;
    Look look = Look::Go;
    std::string icon; // a sprite; centred when the button has no caption
    Caption label;
    bool labelled = false; // make room for a caption that the rules will write
    float textSize = 17;
    SFXGroups sound = SFXGroups::ButtonClick; // None for a silent one
};

struct KitButton {
    Node& node;
    Button& button;
    Image& face;
    Image* icon;
    Label* label;

    const KitButton& OnClick(std::function<void()> handler) const;
};
KitButton MakeButton(Node& parent, std::string name, const ButtonOptions& options);

// A button with a small line over a large one, both written by the rules. About 48 high.
struct TwoLineButton {
    KitButton button;
    Label& header;
    Label& content;
};
TwoLineButton MakeTwoLineButton(Node& parent, std::string name, const ButtonOptions& options);
// The same in maize with a television on its corner, for what an advert pays for.
TwoLineButton MakeVideoButton(Node& parent, std::string name, Vec2 size, Anchor anchor = {});
// Captions a button in two lines: what is done, and under it to what.
KitButton CaptionInTwoLines(const KitButton& button, const Caption& verb, const Caption& object);

// The round red cross.
KitButton MakeCloseButton(Node& parent, Vec2 at, Anchor anchor = Anchor::TopRight, std::string name = "close");
// Makes a node's own picture, or its bare rectangle, a button.
Button& MakeTappable(Node& node, SFXGroups sound = SFXGroups::ButtonClick);

// A progress bar: set `fill.fillAmount`.
struct Bar {
    Node& node;
    Image& track;
    Image& fill;
};
Bar MakeBar(Node& parent, std::string name, const Place& place, Color color = Palette::Turquoise);

// Upright when the place is higher than wide.
Slider& MakeSlider(Node& parent, std::string name, const Place& place);

// A clipped list that scrolls up and down. Add rows of any height to `content`.
struct List {
    Node& node;
    Node& content;
    ScrollView& view;
    VerticalLayout& layout;
};
List MakeList(Node& parent, std::string name, const Place& place, float spacing = 6);

// Particles
ParticleSystem& MakeParticles(Node& parent, std::string name, ParticleSettings settings, Vec2 at = {},
                              Anchor anchor = {});
// Ready-made bursts; change a field or two to taste. Their white sprites, kit/{spark,confetti,puff,ring},
// take any tint.
ParticleSettings ConfettiBurst(int count = 40);
ParticleSettings SparkleBurst(int count = 14);
ParticleSettings SmokePuff(int count = 8);

// Idle motion, for ever
void Bob(Node& node, float height = 3, float period = 1.6f);
void Sway(Node& node, float degrees = 4, float period = 2.4f);
void Pulse(Node& node, float growth = 0.06f, float period = 1);
void Spin(Node& node, float period = 20);
// One swell and back, each time the node's animator is told to play "Nudge": a button that says "here I am".
void Nudgeable(Node& node, float growth = 0.08f, float length = 0.4f);

// Poses a clip from its time in seconds, for motion that is easier said in a formula than in keys.
Clip& Follow(Clip& clip, std::function<void(float)> pose);

// A sine that runs through `perSecond` periods a second.
float Wave(float seconds, float perSecond);

} // namespace zanto::scene
