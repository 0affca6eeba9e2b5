// The restaurant overlay: a tab for its level and chef, and a tab for its bonus slots.
#include "scene/city/city.h"

#include "core/effects/flashing_image.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/city/block_position_set.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "economy/restaurants/restaurant_interior_particle_controller.h"
#include "economy/restaurants/salsa_button_data.h"
#include "economy/restaurants/ui_kitchen_rest.h"
#include "economy/restaurants/ui_restaurant_edit_manager.h"
#include "engine/engine.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto::scene {
namespace {

using Kitchen = UIRestaurantEditManager;

// Width of a tab's rows. Inner widths are worked out from it, such as 276 (300 - 24) for a
// section's header.
constexpr float Width = 300;
constexpr float Gap = 5;
// What either tab needs under its picture, which takes the rest of the room up to a limit.
constexpr float SectionsHeight = 230;
// Beyond this a taller page leaves free room above and below the rows instead of a larger picture.
constexpr float TallestPicture = 176;
// Counted from the picture's middle, so the stove is centred 72 from the left edge (150 - 78).
// Chef, stove, fire and steam are all placed by it.
constexpr float StoveX = -78;

// Hands out the rows of a tab from top to bottom.
class Rows {
public:
    // Centres the whole stack on the page. For a page 500 high the picture gets min(500 - 230 -
    // 10, 176) = 176 and the stack starts at (176 + 5 + 230) / 2 = 205.5 above the middle. The
    // page must be taller than 240, or no height is left for the picture. m_Picture has to stay
    // declared before m_Top, whose initial value uses it.
    explicit Rows(Node& page)
        : m_Picture(std::min(page.Size().y - SectionsHeight - 2 * Gap, TallestPicture)),
          m_Top((m_Picture + Gap + SectionsHeight) / 2)
    {
    }

    // Has to be the first row taken, since rows are handed out strictly in the order of the calls.
    Place Picture() { return Next(m_Picture); }
    Place Next(float height)
    {
        // Moves the edge past this row and its gap first, then works back to the row's centre.
        // With m_Top at 205.5 and a height of 176 the edge goes to 24.5 and the centre is 24.5 + 5
        // + 88 = 117.5, so the row spans 205.5 to 29.5. Nothing checks that the rows still fit the
        // page.
        m_Top -= height + Gap;
        return {{0, m_Top + Gap + height / 2}, {Width, height}};
    }

private:
    float m_Picture;
    // Top edge of the next row, counted from the middle of the page; it falls with each call of
    // Next.
    float m_Top;
};

// At 3 puffs a second that live 1.4 to 2 s, about 4 to 6 are in the air at once, each growing to
// twice its size as it fades.
ParticleSettings Steam()
{
    return {.sprites = {Sprite("kit/puff")},
            .colors = {Color::White().WithAlpha(0.75f)},
            .rate = 3,
            .life = {1.4f, 2},
            .size = {9, 14},
            .speed = {18, 28},
            .direction = {80, 100},
            .area = {16, 0},
            .sway = 4,
            .endScale = 2,
            .fadeIn = 0.2f,
            .fadeOut = 0.6f};
}

// The chef at his stove before a tiled wall; the right half is left for the tab's own use.
UI_KitchenRest& BuildPicture(Node& page, const Place& place, RestaurantInteriorParticleController& particles)
{
    // Runs once for each tab, so every part exists twice and both steams end up in the same
    // particle controller, the restaurant tab's first.
    Node& node = page.AddChild("picture", place);
    node.roles.clips = true;
    // The tile is captured by value because the painter callback is used long after this function
    // has returned.
    node.Add<Mesh>([tile = Sprite("city/wall-tile")](Painter& painter, const Mesh&, const Rect& rect) {
        painter.Tiled(tile, rect, tile.Size(), {});
    });

    // The chef stands 16 above the floor, so taking 16 off the height keeps his head inside a low
    // picture. The width follows at 120 to 140: a picture 176 high gives 120 by 140, one 120 high
    // gives about 89 by 104.
    const float chefHeight = std::min(place.size.y - 16, 140.0f);
    auto& picture = node.Add<UI_KitchenRest>();
    picture.m_ChefImg =
        &node.AddChild("chef", {{StoveX, 16}, {chefHeight * 120 / 140, chefHeight}, Anchor::Bottom, {0.5f, 0}})
             .Add<Image>();
    // Stove and fire share one place, standing on the floor by their lower edge, so their pictures
    // have to line up with each other.
    const Place onFloor{.at = {StoveX, 0}, .anchor = Anchor::Bottom, .pivot = {0.5f, 0}};
    MakePicture(node, "stove", "city/stove", onFloor);
    picture.m_FireSprites = Sprites("city/fire", 4);
    picture.m_Fire = &MakePicture(node, "fire", picture.m_FireSprites.front(), onFloor);
    particles.m_Particles.push_back(&MakeParticles(node, "steam", Steam(), {StoveX - 46, 36}, Anchor::Bottom));
    MakePicture(node, "frame", "city/frame", FillParent);
    return picture;
}

// A handle on parts that live in the node tree. It is passed on while building and need not be
// kept.
struct Section {
    Node& node;
    Label& header;
};

// The band covers the strip from 5 to 27 below the card's top edge (centre 16, height 22). That is
// why the sections put their contents slightly below the card's middle, at about -11. The header
// is left empty here and handed to the kitchen.
Section MakeSection(Node& page, std::string name, const Place& place)
{
    Node& card = MakeSurface(page, std::move(name), Surface::Card, place).GetNode();
    Node& band = MakeSurface(card, "band", Surface::Dark, {{0, -16}, {Width - 12, 22}, Anchor::Top}).GetNode();
    return {card, MakeTitle(band, "header", {}, {.size = {Width - 24, 20}}, 14)};
}

// A dark tile with a small header over a figure.
struct Figure {
    Node& node;
    Label& header;
    Label& value;
};

// Header and value start without text; the callers store their addresses in the kitchen. The text
// is 8 narrower than the tile, which leaves 4 free on either side.
Figure MakeFigure(Node& parent, std::string name, const Place& place)
{
    Node& tile = MakeSurface(parent, std::move(name), Surface::Dark, place).GetNode();
    const float width = place.size.x - 8;
    return {tile, MakeStrong(tile, "header", {}, {{0, 10}, {width, 14}}, 11, Palette::Masa),
            MakeTitle(tile, "value", {}, {{0, -6}, {width, 20}}, 15)};
}

void BuildFacts(Node& row, Kitchen& kitchen)
{
    // Two tiles share the row with one gap between them: (300 - 5) / 2 = 147.5 each. Places give a
    // centre, so each tile is moved in from its edge by half its width.
    const Vec2 size{(Width - Gap) / 2, row.Size().y};
    const Figure time = MakeFigure(row, "open-time", {{size.x / 2, 0}, size, Anchor::Left});
    kitchen.m_OpenTimeHeader = &time.header;
    kitchen.m_OpenTime = &time.value;
    const Figure luck = MakeFigure(row, "luck", {{-size.x / 2, 0}, size, Anchor::Right});
    kitchen.m_LuckyHeader = &luck.header;
    kitchen.m_LuckyChance = &luck.value;
}

void BuildLevelSection(const Section& section, Kitchen& kitchen)
{
    kitchen.m_ProductionHeader = &section.header;
    MakeSurface(section.node, "yields", Surface::Dark, {{-62, -11}, {164, 52}});
    // Caption and value are references to the kitchen's own pointers, so one call both makes the
    // two labels and stores them.
    const auto line = [&](const std::string& name, float y, Label*& caption, Label*& value) {
        caption = &MakeStrong(section.node, name + "-label", {}, {{-105, y}, {64, 24}}, 11, Palette::Masa, Align::Left);
        value = &MakeTitle(section.node, name, {}, {{-27, y}, {88, 22}}, 15, Palette::Cream, Align::Left);
    };
    line("base", 0, kitchen.m_BaseLabel, kitchen.m_BaseProduction);
    line("next", -22, kitchen.m_NextLevelLabel, kitchen.m_NextLevelProduction);

    const KitButton upgrade =
        MakeButton(section.node, "level-up",
                   {.at = {84, -11}, .size = {120, 52}, .look = Look::Improve, .sound = SFXGroups::None});
    // OnClick hands back the button, so its address can be stored in the same statement.
    kitchen.m_UpgradeButton = &upgrade.button.OnClick([&kitchen] { kitchen.UpgradeClick(); });
    kitchen.m_UpgradeButtonImage = &upgrade.face;
    kitchen.m_UpgradeLook = ButtonSprite(Look::Improve);
    // The condition reads m_RestaurantSelected whenever it is called, not while building, so it
    // follows the restaurant that is selected at that time.
    GreyWhenShort(upgrade.button, upgrade.face,
                  [&kitchen] { return CityBuilder::Instance->CanAffordUpgrade(kitchen.m_RestaurantSelected); });
    kitchen.m_UpgradeHeader = &MakeTitle(upgrade.node, "caption", {}, {{0, 12}, {104, 18}}, 14);
    kitchen.m_UpgradePrice = &MakeTitle(upgrade.node, "price", {}, {{0, -7}, {106, 22}}, 17);
    kitchen.m_ArrowFlash = &MakeUpgradeArrow(upgrade.node);
    // Taken from the line above, so m_ArrowFlash must be set first.
    kitchen.m_UpgradeArrow = kitchen.m_ArrowFlash->m_Img;
}

void BuildChefSection(const Section& section, Kitchen& kitchen)
{
    // One height for portrait, figures, arrow and locked notice, so that the row moves as a whole.
    constexpr float y = -11;
    kitchen.m_ChefHeader = &section.header;
    kitchen.m_ChefIcon = &section.node.AddChild("portrait", {{-117, y - 2}, {52, 52}}).Add<Image>();

    const Figure happiness = MakeFigure(section.node, "happiness", {{-38, y}, {98, 44}});
    // The tile and the hint itself call the same method, so a tap on either goes through
    // HappyHintClick.
    MakeTappable(happiness.node).OnClick([&kitchen] { kitchen.HappyHintClick(); });
    MakePicture(happiness.node, "info", "icons/info", {{-4, 5}, {16, 16}, Anchor::BottomRight});
    kitchen.m_HappinessHolder = &happiness.node;
    kitchen.m_HappinessHeader = &happiness.header;
    kitchen.m_Happiness = &happiness.value;
    kitchen.m_ChefArrow = &MakePicture(section.node, "leads-to", "icons/arrow-right", {{26, y}, {20, 20}}).GetNode();

    const Figure offline = MakeFigure(section.node, "offline", {{91, y}, {102, 44}});
    kitchen.m_OfflineHolder = &offline.node;
    kitchen.m_OfflineHeader = &offline.header;
    kitchen.m_OfflineShare = &offline.value;

    // Lies across the same row as the two figures and the arrow. The kitchen gets a separate
    // pointer to each of them, so that they can be shown or hidden apart from this notice.
    Node& locked = section.node.AddChild("locked", {{0, y}, {Width - 24, 48}});
    MakePicture(locked, "lock", "icons/lock", {{22, 0}, {}, Anchor::Left});
    kitchen.m_ChefInstructionsHolder = &locked;
    kitchen.m_ChefInstructions = &MakeText(locked, "text", {}, {{22, 0}, {220, 44}});

    // Centred 22 above the card's top edge and 96 high, it reaches from 70 above that edge to 26
    // below it. It covers the chef's header and part of the level section, which is why it starts
    // hidden.
    Node& hint = MakeSurface(section.node, "hint", Surface::Frame, {{0, 22}, {Width - 10, 96}, Anchor::Top}).GetNode();
    hint.SetActive(false);
    MakeTappable(hint).OnClick([&kitchen] { kitchen.HappyHintClick(); });
    kitchen.m_HappyHintHolder = &hint;
    kitchen.m_HappyHint = &MakeText(hint, "text", {}, {{0, 2}, {Width - 44, 68}}, 13);
}

void BuildRestaurantTab(Node& page, Kitchen& kitchen, RestaurantInteriorParticleController& particles)
{
    // The three rows below the picture need 38 + 94 + 88 and two gaps of 5, which is exactly
    // SectionsHeight. A change to one of them has to be made up in another or in that constant.
    Rows rows(page);
    kitchen.m_ChefKitchen = &BuildPicture(page, rows.Picture(), particles);
    Node& picture = kitchen.m_ChefKitchen->GetNode();
    // Leaves 6 free above and below in a low picture: 120 for a picture 176 high, 118 for one 130
    // high. At x 69 and 150 wide the note stays in the half to the right of the chef, from -6 to
    // 144.
    const float noteHeight = std::min(picture.Size().y - 12, 120.0f);
    Node& note = MakeSurface(picture, "note", Surface::Card, {{69, 0}, {150, noteHeight}}).GetNode();
    kitchen.m_Description = &MakeText(note, "description", {}, {{0, 2}, {136, noteHeight - 14}}, 13);

    BuildFacts(page.AddChild("facts", rows.Next(38)), kitchen);
    BuildLevelSection(MakeSection(page, "level", rows.Next(94)), kitchen);
    BuildChefSection(MakeSection(page, "chef", rows.Next(88)), kitchen);
}

// The slot number ties everything here together: it is the index into each of the kitchen's slot
// arrays and the argument of its callbacks.
void BuildSlot(Node& shelf, Kitchen& kitchen, int slot)
{
    MakeSurface(shelf, "well", Surface::Well, FillParent);
    Image& plate = MakePicture(shelf, "plate", "city/plate", {{0, 34}, {84, 84}});
    // The plate and the button below it are tapped separately: the plate calls PlateClick, the
    // button SlotClick. The number is captured by value because the caller's loop has moved on by
    // the time of a tap.
    MakeTappable(plate.GetNode(), SFXGroups::None).OnClick([&kitchen, slot] { kitchen.PlateClick(slot); });
    kitchen.m_SlotIcons[slot] = &shelf.AddChild("item", {{0, 34}, {58, 58}}).Add<Image>();

    constexpr Place action{{0, -50}, {84, 54}};
    // Shares the button's spot but is 4 shorter and 2 higher, so their top edges meet at the same
    // height.
    Image& plaque = MakeSurface(shelf, "plaque", Surface::Dark, {action.at + Vec2{0, 2}, action.size - Vec2{0, 4}});
    const KitButton button =
        MakeButton(shelf, fmt::format("slot-{}", slot),
                   {.at = action.at, .size = action.size, .look = Look::Premium, .sound = SFXGroups::SlotPurchase});
    kitchen.m_SlotButtons[slot] = &button.button.OnClick([&kitchen, slot] { kitchen.SlotClick(slot); });
    kitchen.m_SlotButtonImages[slot] = &button.face;
    kitchen.m_SlotPurchaseLook = ButtonSprite(Look::Premium);
    // Asks the kitchen for the price on each call, so the grey look follows a price that changes
    // after building.
    GreyWhenShort(button.button, button.face, [&kitchen, slot] {
        return GameData::Instance->CanAffordPremium(static_cast<float>(kitchen.SlotButtonPrice(slot)));
    });
    kitchen.m_SlotsTitle[slot] = &MakeTitle(button.node, "title", {}, {{0, 12}, {78, 18}}, 14);
    kitchen.m_SlotsContent[slot] = &MakeTitle(button.node, "content", {}, {{0, -7}, {80, 22}}, 15);
    // A slot at work has no button, and shows its time on a plaque.
    plaque.SetEnabled(false);
    kitchen.m_SlotPlaques[slot] = &plaque;

    // Sits on the button's own node and gathers the plate, the node and the face, so they can be
    // reached from the button.
    auto& parts = button.node.Add<SalsaButtonData>();
    parts.m_Highlight = &plate;
    parts.m_RectTransform = &button.node;
    parts.m_ButtonImage = &button.face;
}

void BuildSalsaTab(Node& page, Kitchen& kitchen, RestaurantInteriorParticleController& particles)
{
    Rows rows(page);
    kitchen.m_ChefKitchenSalsa = &BuildPicture(page, rows.Picture(), particles);
    Node& portrait =
        MakeSurface(kitchen.m_ChefKitchenSalsa->GetNode(), "portrait", Surface::Card, {{74, 0}, {88, 84}}).GetNode();
    kitchen.m_RestaurantIcon = &portrait.AddChild("restaurant", {{0, 2}, {68, 68}}).Add<Image>();

    // A single row takes the whole SectionsHeight, so this tab is as tall as the restaurant tab.
    const Section section = MakeSection(page, "slots", rows.Next(SectionsHeight));
    kitchen.m_SalsaBonus = &section.header;
    auto& shelves = section.node.Add<BlockPositionMatrixSet>();
    shelves.m_Prefix = "shelf-";
    // The count comes from the kitchen's own array, so there are as many shelves as there are
    // entries to fill. The layout values are set before the first AddBlock, which is given a size
    // but no position.
    shelves.m_MaxElementsX = static_cast<int>(kitchen.m_SlotButtons.size());
    shelves.m_InitPosX = -95;
    shelves.m_DistanceX = 95;
    shelves.m_InitPosY = -12;
    for (int slot = 0; slot < shelves.m_MaxElementsX; ++slot)
        BuildSlot(shelves.AddBlock({.size = {90, 176}}), kitchen, slot);

    // Spans -45 to 140, which is the second and third shelf (-45 to 45 and 50 to 140), and leaves
    // the first one free (-140 to -50). Moving or resizing the shelves means working this place
    // out again.
    Node& advice = MakeSurface(section.node, "advice", Surface::Well, {{47.5f, -12}, {185, 176}}).GetNode();
    kitchen.m_SlotInstructionsHolder = &advice;
    kitchen.m_SlotInstructions = &MakeText(advice, "text", {}, {{0, 26}, {160, 100}}, 16);
    Pulse(MakePicture(advice, "hand", "city/hand", {{26, -50}, {}, Anchor::Left}).GetNode(), 0.15f);

    // At 280 wide it covers the shelves from -140 to 140, the first one included, unlike the
    // advice above.
    Node& locked = MakeSurface(section.node, "locked", Surface::Well, {{0, -12}, {280, 176}}).GetNode();
    MakePicture(locked, "lock", "icons/lock", {{0, 42}, {52, 52}});
    kitchen.m_SalsaInstructionsHolder = &locked;
    kitchen.m_SalsaInstructions = &MakeText(locked, "text", {}, {{0, -30}, {230, 80}}, 16);
}

} // namespace

void BuildKitchen(Stage& stage)
{
    // SpriteResources must exist before this runs. The order counts, as the sprites are told apart
    // by position: locked first, then empty.
    SpriteResources::Instance->m_IngrSlotStatus = {Sprite("city/slot-locked"), Sprite("city/slot-empty")};
    SpriteResources::Instance->m_MaxUpgradeButton = Sprite("city/top-level");

    const Overlay overlay = MakeOverlay(
        stage, "kitchen", {.id = OverlayID::RestaurantEdit, .titled = true, .belt = true, .wall = Palette::Teal});
    auto& kitchen = stage.Manager<Kitchen>("kitchen-manager");
    kitchen.m_OverlayCanvas = &overlay.sheet.canvas;
    kitchen.m_GraphRay = &overlay.sheet.raycaster;
    kitchen.m_Title = overlay.title;
    // The order has to match RestInfo, since the tabs are picked by its index below. Swapped, each
    // tab's contents would be built into the other's group.
    kitchen.m_InfoCanvasGs = {&MakeGroup(overlay.body, "restaurant"), &MakeGroup(overlay.body, "salsa")};

    // One controller serves both tabs, and each BuildPicture adds its steam to it.
    // UIOverlayManager must already exist to be given it.
    auto& particles = kitchen.GetNode().Add<RestaurantInteriorParticleController>();
    UIOverlayManager::Instance->m_KitchenParticles1 = &particles;
    BuildRestaurantTab(kitchen.m_InfoCanvasGs[Index(RestInfo::RestEdit)]->GetNode(), kitchen, particles);
    BuildSalsaTab(kitchen.m_InfoCanvasGs[Index(RestInfo::SalsaEdit)]->GetNode(), kitchen, particles);
}

} // namespace zanto::scene
