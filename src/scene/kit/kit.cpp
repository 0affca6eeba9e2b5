/*
 * Builds widgets in layers: small makers add a node and hang components on it, and larger ones
 * call those and arrange the parts. Text passes through MakeLabel and most pictures through the
 * MakePicture that takes a Sprite, so a change there reaches nearly every widget. Sprites for
 * buttons and surfaces are found from the names of enum members. Nothing is remembered between
 * calls; what comes back are references into the node tree, good only as long as the nodes are.
 */
#include "scene/kit/kit.h"

#include "core/text/text_translator.h"
#include "ui/widgets/ui_button_sound.h"

namespace zanto::scene {
namespace {

// A button's face ends above its lip, so what it carries sits this much above the middle.
constexpr float Lip = 2;

// The enum's name, in lower case, is part of the sprite's name: "button-" and "Go" give
// "kit/button-go". Renaming a member of Look or Surface therefore asks for another picture. The
// characters pass as unsigned because std::tolower is undefined for negative values.
Sprite KitSprite(std::string_view stem, std::string_view member)
{
    std::string name = fmt::format("kit/{}{}", stem, member);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return Sprite(name);
}

Label& MakeLabel(Node& parent, std::string name, const Caption& caption, const Place& place, TextStyle style,
                 Color color)
{
    Node& node = parent.AddChild(std::move(name), place);
    auto& label = node.Add<Label>(caption.literal, std::move(style), color);
    // Only a key brings in a translator; a group without one is ignored. An empty caption leaves a
    // blank label for the rules to write.
    if (!caption.key.empty())
        node.Add<TextTranslator>().Bind(label, caption.group, caption.key);
    return label;
}

// The text takes 0.68 of the height left after the margin, and 20 at most: a ribbon 38 high gets
// (38 - 12) * 0.68 = 17.7, a plaque of that height 20. The image must have its size by now. Under
// Anchor::Fill a size is added to the parent's, so the negative margin shrinks the label.
Ribbon MakeHeader(Image& image, const Caption& caption, Vec2 margin, float lift)
{
    Node& node = image.GetNode();
    const float size = std::min(20.0f, (node.Size().y - margin.y) * 0.68f);
    return {node, image, MakeTitle(node, "label", caption, {{0, lift}, -margin, Anchor::Fill}, size)};
}

} // namespace

Sheet MakeSheet(Node& parent, std::string name, const Place& place)
{
    Node& node = parent.AddChild(std::move(name), place);
    // Braces evaluate from left to right, so the canvas is on the node before the raycaster.
    return {node, node.Add<Canvas>(), node.Add<Raycaster>()};
}

CanvasGroup& MakeGroup(Node& parent, std::string name, const Place& place)
{
    return parent.AddChild(std::move(name), place).Add<CanvasGroup>();
}

// Columns are centred on zero and rows go down from it. With 4 columns, index 5 is row 1, column
// 1, and lands at (-0.5, -1.5) times the pitch. `columns` must not be zero.
Vec2 GridCell(int index, int columns, Vec2 pitch)
{
    const auto [row, column] = std::div(index, columns);
    return Vec2{column - (columns - 1) / 2.0f, -row - 0.5f} * pitch;
}

std::string InlineIcon(InlineGraphID id)
{
    return fmt::format("icons/inline-{}", Index(id));
}

Image& MakePicture(Node& parent, std::string name, Sprite sprite, const Place& place)
{
    auto& image = parent.AddChild(std::move(name), place).Add<Image>(sprite);
    const bool stretched = place.anchor.min != place.anchor.max;
    // Between separate anchors a zero size means "exactly as large as the anchors' span", so the
    // sprite's own size is taken only where the anchors meet in a point. Both sides must be zero
    // for that: {40, 0} counts as a given size.
    if (!stretched && place.size == Vec2{})
        image.SetNaturalSize();
    image.keepAspect = !stretched;
    return image;
}

Image& MakePicture(Node& parent, std::string name, std::string_view sprite, const Place& place)
{
    return MakePicture(parent, std::move(name), Sprite(sprite), place);
}

Image& MakeSolid(Node& parent, std::string name, Color color, const Place& place)
{
    auto& image = parent.AddChild(std::move(name), place).Add<Image>(Sprite{}, color);
    image.solid = true;
    return image;
}

Image& MakeBlocker(Node& parent, std::string name, Color color, const Place& place)
{
    Image& image = MakeSolid(parent, std::move(name), color, place);
    image.takesTouches = true;
    return image;
}

Sprite SurfaceSprite(Surface surface)
{
    return KitSprite("", EnumName(surface));
}

Image& MakeSurface(Node& parent, std::string name, Surface surface, const Place& place)
{
    // The tint multiplies the sprite, so white leaves a surface in its own colours.
    const Color tint = surface == Surface::Well ? Palette::Masa : Color::White();
    return parent.AddChild(std::move(name), place).Add<Image>(SurfaceSprite(surface), tint);
}

Mesh& MakeWall(Node& parent, std::string name, Color color, const Place& place)
{
    auto& wall = parent.AddChild(std::move(name), place).Add<Mesh>();
    wall.color = color;
    // The colour is read from the mesh at each painting, so a later change shows. The pattern's
    // strength follows the wall's alpha, 0.06 when opaque and 0.03 at half, so both fade together.
    wall.paint = [tile = Sprite("kit/tile")](Painter& painter, const Mesh& mesh, const Rect& rect) {
        painter.Quad({}, rect, mesh.color);
        painter.Tiled(tile, rect, tile.Size(), {}, Color::White().WithAlpha(0.06f * mesh.color.a));
    };
    return wall;
}

Mesh& MakeScrollingTiles(Node& parent, std::string name, Sprite tile, const Place& place, std::function<Vec2()> offset)
{
    // `offset` is called at each painting, so whatever it refers to must live as long as the mesh.
    return parent.AddChild(std::move(name), place)
        .Add<Mesh>([tile, offset = std::move(offset)](Painter& painter, const Mesh& mesh, const Rect& rect) {
            painter.Tiled(tile, rect, tile.Size(), offset(), mesh.color);
        });
}

Image& MakeBunting(Node& parent, std::string name, const Place& place)
{
    // The pivot at the top middle makes the flags hang down from `place.at`. A pivot set in
    // `place` is dropped.
    return MakePicture(parent, std::move(name), "kit/bunting", {place.at, place.size, place.anchor, {0.5f, 1}});
}

Image& MakeRays(Node& parent, std::string name, Color color, const Place& place)
{
    Image& rays = MakePicture(parent, std::move(name), "kit/rays", place);
    rays.color = color;
    Spin(rays.GetNode());
    return rays;
}

Label& MakeTitle(Node& parent, std::string name, const Caption& caption, const Place& place, float size, Color color,
                 Align align)
{
    // The outline grows with the text but never falls to nothing: 1.8 at size 12, 2.25 at size 18.
    const TextStyle style{.size = size, .weight = Weight::Title, .align = align, .outline = 0.9f + size * 0.075f};
    return MakeLabel(parent, std::move(name), caption, place, style, color);
}

Label& MakeStrong(Node& parent, std::string name, const Caption& caption, const Place& place, float size, Color color,
                  Align align)
{
    return MakeLabel(parent, std::move(name), caption, place, {.size = size, .weight = Weight::Title, .align = align},
                     color);
}

Label& MakeText(Node& parent, std::string name, const Caption& caption, const Place& place, float size, Color color,
                Align align)
{
    return MakeLabel(parent, std::move(name), caption, place, {.size = size, .align = align}, color);
}

Ribbon MakeRibbon(Node& parent, std::string name, const Caption& caption, const Place& place)
{
    // The wide margin keeps the caption 28 clear of each end, where the tails are.
    return MakeHeader(MakePicture(parent, std::move(name), "kit/ribbon", place), caption, {56, 12}, 4.5f);
}

Ribbon MakePlaque(Node& parent, std::string name, const Caption& caption, const Place& place, Look look)
{
    return MakeHeader(MakePicture(parent, std::move(name), ButtonSprite(look), place), caption, {16, 7}, Lip);
}

Sprite ButtonSprite(Look look)
{
    return KitSprite("button-", EnumName(look));
}

const KitButton& KitButton::OnClick(std::function<void()> handler) const
{
    button.OnClick(std::move(handler));
    return *this;
}

// The icon and label pointers stay null unless the options ask for them, so check before use.
// `labelled` makes an empty label even without a caption, and also moves the icon from the middle
// to the left.
KitButton MakeButton(Node& parent, std::string name, const ButtonOptions& options)
{
    Image& face =
        MakePicture(parent, std::move(name), ButtonSprite(options.look), {options.at, options.size, options.anchor});
    Node& node = face.GetNode();
    KitButton made{node, MakeTappable(node, options.sound), face, nullptr, nullptr};

    const bool labelled = options.labelled || !options.label.IsEmpty();
    float taken = 0;
    if (!options.icon.empty()) {
        // Beside a caption the icon is 14 lower than the button and at most 30; alone it takes 0.7
        // of the shorter side. On a captioned button of 130 by 42 it is 28 wide and spans 8 to 36
        // from the left.
        const float side =
            labelled ? std::min(options.size.y - 14, 30.0f) : std::min(options.size.x, options.size.y) * 0.7f;
        const Place place{{labelled ? 8 + side / 2 : 0, Lip}, {side, side}, labelled ? Anchor::Left : Anchor::Centre};
        made.icon = &MakePicture(node, "icon", options.icon, place);
        taken = side + 3;
    }
    // The label gives up the icon's room on the left only, by shrinking by `taken` and shifting
    // right by half of it. In the same example `taken` is 31, so the text is 130 - 45 = 85 wide
    // and spans 38 to 123.
    if (labelled)
        made.label = &MakeTitle(node, "label", options.label, {{taken / 2, Lip}, {-14 - taken, -9}, Anchor::Fill},
                                options.textSize);
    return made;
}

// Leave `label` and `labelled` unset in the options, or MakeButton adds a third text behind these
// two. The width comes from the options, not from the node, so a size has to be given there.
TwoLineButton MakeTwoLineButton(Node& parent, std::string name, const ButtonOptions& options)
{
    const KitButton button = MakeButton(parent, std::move(name), options);
    const float width = options.size.x - 10;
    return {button, MakeTitle(button.node, "header", {}, {{0, 12}, {width, 16}}, 12),
            MakeTitle(button.node, "content", {}, {{0, -4}, {width, 22}}, 16)};
}

TwoLineButton MakeVideoButton(Node& parent, std::string name, Vec2 size, Anchor anchor)
{
    const TwoLineButton video =
        MakeTwoLineButton(parent, std::move(name), {.size = size, .anchor = anchor, .look = Look::Improve});
    MakePicture(video.button.node, "icon", "icons/video", {{8, -6}, {26, 26}, Anchor::TopLeft});
    return video;
}

KitButton MakeCloseButton(Node& parent, Vec2 at, Anchor anchor, std::string name)
{
    Image& face = MakePicture(parent, std::move(name), "kit/close", {at, {}, anchor});
    Button& button = MakeTappable(face.GetNode());
    // Marks the button as the way out of what it closes. No size is given above, so the cross
    // keeps its sprite's own.
    button.isWayOut = true;
    return {face.GetNode(), button, face, nullptr, nullptr};
}

Button& MakeTappable(Node& node, SFXGroups sound)
{
    auto& button = node.Add<Button>();
    // With None no sound component is added at all, so there is nothing to set a sound on later.
    if (sound != SFXGroups::None)
        node.Add<UIButtonSound>().m_SFXGroup = sound;
    return button;
}

// Adds two new labels at each call, so call it once, and on a button made without a caption of its
// own. The width is read now and does not follow a later resize.
KitButton CaptionInTwoLines(const KitButton& button, const Caption& verb, const Caption& object)
{
    const float width = button.node.Size().x - 16;
    MakeTitle(button.node, "verb", verb, {{0, 10}, {width, 22}}, 18);
    MakeTitle(button.node, "object", object, {{0, -7}, {width, 18}}, 14);
    return button;
}

Bar MakeBar(Node& parent, std::string name, const Place& place, Color color)
{
    Image& track = MakePicture(parent, std::move(name), "kit/bar-track", place);
    // Stretched over the track less 6 each way, which leaves a rim of 3 all round and lets the
    // fill follow the track's size.
    Image& fill = MakePicture(track.GetNode(), "fill", "kit/bar-fill", {{}, {-6, -6}, Anchor::Fill});
    fill.color = color;
    return {track.GetNode(), track, fill};
}

Slider& MakeSlider(Node& parent, std::string name, const Place& place)
{
    Node& node = parent.AddChild(std::move(name), place);
    auto& slider = node.Add<Slider>();
    // Decided once, from the size at this moment; a square place counts as level. The anchors and
    // the fill's direction below both follow from it and must agree.
    slider.vertical = node.Size().y > node.Size().x;
    const Anchor along = slider.vertical ? Anchor{{0.5f, 0}, {0.5f, 1}} : Anchor{{0, 0.5f}, {1, 0.5f}};
    // The 16 is the track's thickness across, but along the slider it is added to the length, so
    // the track passes each end by 8: a slider 200 wide gets a track of 216.
    slider.fill = &MakeBar(node, "track", {{}, {16, 16}, along}, Palette::Maize).fill;
    slider.fill->fill = slider.vertical ? Image::Fill::Bottom : Image::Fill::Left;
    Image& knob = MakePicture(node, "knob", "kit/knob");
    knob.takesTouches = true;
    slider.handle = &knob.GetNode();
    return slider;
}

List MakeList(Node& parent, std::string name, const Place& place, float spacing)
{
    Node& node = parent.AddChild(std::move(name), place);
    // Anchored to the top edge with its pivot there, the content grows downwards as rows are added
    // and the first row stays in place. The layout sits on the content and the ScrollView on the
    // outer node, so rows belong in `content`, not in `node`.
    Node& content = node.AddChild("content", {{}, {}, Anchor::TopEdge, {0.5f, 1}});
    auto& layout = content.Add<VerticalLayout>(spacing);
    layout.paddingTop = layout.paddingBottom = spacing;
    return {node, content, node.Add<ScrollView>(content, ScrollView::Axis::Vertical), layout};
}

} // namespace zanto::scene
