// The inventory overlay: a shelf of items over the card of the selected one.
#include "scene/build_scene.h"

#include "core/shared/sprite_resources.h"
#include "progression/inventory/inventory_button.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "scene/inventory/catalogue.h"
#include "scene/kit/behaviours.h"
#include "scene/kit/kit.h"
#include "scene/shell/shell.h"
#include "ui/belts/ui_contextual_belts_manager.h"

namespace zanto::scene {
namespace {

// Five cells of 57 take 285 of the shelf's 304, which leaves 9.5 at each side. A change to either
// number has to keep the product within that width.
constexpr int Columns = 5;
constexpr float CellPitch = 57;
constexpr float PagerHeight = 40;
constexpr float CardHeight = 160;

void RegisterSprites()
{
    SpriteResources& sprites = *SpriteResources::Instance;
    sprites.m_InventoryBGs = Sprites("inventory/shelf", 3);
    sprites.m_InventoryContainer = Sprites("inventory/cell", 3);
    sprites.m_Arrows = Sprites("inventory/arrow", 4);
    sprites.m_SalsaIcons = Sprites("inventory/salsa", 2);
    sprites.m_RelicIcons = Sprites("inventory/relic", 2);
    // Pushed after the two relic pictures, so the lock comes last in the list.
    sprites.m_RelicIcons.push_back(Sprite("icons/lock"));
    sprites.m_RelicLocked = Sprite("inventory/relic-locked");
    sprites.m_EmptySprite = Sprite("inventory/undiscovered");
}

// The frame gets no size and so takes its sprite's own. The tap handler keeps a reference to the
// cell, which sits on the same node as the button. Amount and backing share the "badge" node, so
// they can be shown, hidden or moved together.
InventoryButton& MakeCell(Node& shelf, int index, Vec2 at)
{
    Image& frame = MakePicture(shelf, fmt::format("item-{}", index), "inventory/cell-0", {at});
    Node& node = frame.GetNode();
    auto& cell = node.Add<InventoryButton>();
    cell.m_Frame = &frame;
    cell.m_Btn = &MakeTappable(node).OnClick([&cell] { cell.OnButtonClick(); });
    cell.m_HighlightImage = &MakePicture(node, "highlight", "inventory/highlight");
    cell.m_Icon = &MakePicture(node, "icon", "inventory/undiscovered", {{0, 2}, {44, 44}});
    cell.m_AuxColor = {0.72f, 0.68f, 0.76f, 0.6f};
    cell.m_HolderCanvas = &node.AddChild("badge", {{15, -17}});
    cell.m_AmountHolder = &MakeSurface(*cell.m_HolderCanvas, "holder", Surface::Dark, {{}, {23, 17}});
    cell.m_ItemAmount = &MakeTitle(*cell.m_HolderCanvas, "count", {}, {{}, {23, 17}}, 12);
    return cell;
}

// The shelf hangs from the page's top edge, its middle half its height below. Three rows make it 3
// * 57 + 18 = 189 high, and BuildInventory counts the same 18 when it sizes the page.
void BuildShelf(Node& page, UIInventoryManager& screen, int rows)
{
    const float height = rows * CellPitch + 18;
    screen.m_ListBG = &MakePicture(page, "shelf", "inventory/shelf-0", {{0, -height / 2}, {304, height}, Anchor::Top});
    Node& shelf = screen.m_ListBG->GetNode();
    for (int i = 0; i < rows * Columns; ++i) {
        // GridCell measures from the middle of the grid's top edge, but cells are placed from the
        // shelf's middle, so half the grid's height is added, and 2 more to lift them. With two
        // rows the first cell goes to (-114, -28.5 + 59) = (-114, 30.5) and the sixth to (-114,
        // -26.5).
        const Vec2 at = GridCell(i, Columns, {CellPitch, CellPitch}) + Vec2{0, rows * CellPitch / 2 + 2};
        screen.m_ItemButtons.push_back(&MakeCell(shelf, i, at));
    }
    // A second pass, so that the sparkles come after all the cells among the shelf's children. It
    // follows the order of the buttons: burst i belongs to cell i.
    for (const InventoryButton* cell : screen.m_ItemButtons)
        screen.m_RelicParticles.push_back(
            &MakeParticles(shelf, "sparkles", SparkleBurst(), cell->GetNode().Position()));
}

// Like the belt's tabs: maize for the list on show, turquoise for the one that can be opened.
void DressAsTab(const UIInventoryManager::IconButton& tab, const UIInventoryManager& screen, InventoryItemType list)
{
    // The icon's sprite is remembered now, while it is still the one the button was made with, and
    // put back whenever the tab is open or can be opened. A tab that is neither returns early and
    // keeps the face and icon it was last given. The tab must already have its icon, since it is
    // read here without a check.
    EveryFrame(tab.button->GetNode(), [tab, &screen, list, inColour = tab.icon->sprite] {
        const bool current = screen.m_DataType == list;
        if (!current && !tab.button->interactable)
            return;
        tab.face->sprite = ButtonSprite(current ? Look::Improve : Look::Turquoise);
        tab.icon->sprite = inColour;
    });
}

// The row under the shelf: the other list at the left, the pages in the middle, the purse at the right.
void BuildPager(Node& page, UIInventoryManager& screen)
{
    // The row sits right on top of the card and spans -152 to 152. The tabs fill -152 to -73, the
    // arrows and the page number -61 to 61, and the purse 69 to 151, so a wider button would run
    // into its neighbour.
    Node& row = page.AddChild("pager", {{0, CardHeight + PagerHeight / 2}, {304, PagerHeight}, Anchor::Bottom});
    const auto button = [&row](const char* name, float x, const char* icon, std::function<void()> click) {
        const KitButton made =
            MakeButton(row, name, {.at = {x, 0}, .size = {38, 34}, .look = Look::Violet, .icon = icon});
        made.OnClick(std::move(click));
        // The KitButton is a local, but its members are references, so these pointers lead to the
        // components in the tree and outlast it.
        return UIInventoryManager::IconButton{&made.button, &made.face, made.icon};
    };
    // A tap changes the list and then selects the matching button of the belt, so that the two
    // agree. The belts manager is looked up at the tap, so it need not exist while the screen is
    // built.
    const auto switchTo = [&screen](PermissionLevel list, int beltButton) {
        return [&screen, list, beltButton] {
            screen.SetUpPermissionLevel(list);
            UIContextualBeltsManager::Instance->SelectBtn(SelectionCtrls::Kitchen, beltButton);
        };
    };
    screen.m_ToIngredients =
        button("to-ingredients", -133, "inventory/salsa-0", switchTo(PermissionLevel::Ingredients_Slot, 2));
    screen.m_ToRelics = button("to-relics", -92, "inventory/relic-0", switchTo(PermissionLevel::Relics_Slot, 3));
    DressAsTab(screen.m_ToIngredients, screen, InventoryItemType::Ingredient);
    DressAsTab(screen.m_ToRelics, screen, InventoryItemType::Relic);
    screen.m_PreviousPage = button("previous", -42, "inventory/arrow-2", [&screen] { screen.PreviousButtonClick(); });
    screen.m_NextPage = button("next", 42, "inventory/arrow-0", [&screen] { screen.NextPageClick(); });
    screen.m_PageLabel = &MakeTitle(row, "page", {}, {{}, {44, 24}}, 16);
    screen.m_CurrencyText = &MakeTitle(row, "purse", {}, {{110, 0}, {82, 26}}, 17, Palette::Cream, Align::Right);
}

void BuildAmountControls(Node& card, UIInventoryManager& screen)
{
    Node& amount = card.AddChild("amount", {{92, -62}, {}, Anchor::Top});
    screen.m_AmountControls = &amount;
    screen.m_AmountText = &MakeTitle(amount, "count", {}, {{}, {28, 26}}, 19);
    const auto button = [&amount](const char* name, float x, const char* icon) {
        return MakeButton(amount, name, {.at = {x, 0}, .size = {34, 36}, .look = Look::Improve, .icon = icon});
    };
    // Only the temporary KitButton goes away after this line. The pointer kept is to the button on
    // its node.
    screen.m_MinusBtn = &button("less", -32, "icons/minus").button.OnClick([&screen] { screen.SubstractItemClick(); });
    screen.m_PlusBtn = &button("more", 32, "icons/plus").button.OnClick([&screen] { screen.AddItemClick(); });
}

void BuildCard(Node& page, UIInventoryManager& screen)
{
    Node& card =
        MakeSurface(page, "details", Surface::Dark, {{0, CardHeight / 2}, {304, CardHeight}, Anchor::Bottom}).GetNode();
    screen.m_Header = &MakeTitle(card, "name", {}, {{0, -18}, {280, 24}, Anchor::Top}, 18, Palette::Maize);
    // The long text has the card's full width. The short one spans -141 to 37 and so ends just
    // before the minus button, whose left edge is at 92 - 32 - 17 = 43.
    screen.m_LongDescription =
        &MakeText(card, "description", {}, {{0, -65}, {280, 70}, Anchor::Top}, 15, Palette::Cream);
    screen.m_ShortDescription =
        &MakeText(card, "summary", {}, {{-52, -65}, {178, 70}, Anchor::Top}, 14, Palette::Cream);
    BuildAmountControls(card, screen);

    const KitButton buy =
        MakeButton(card, "buy", {.at = {0, 33}, .size = {136, 42}, .anchor = Anchor::Bottom, .look = Look::Premium});
    screen.m_PurchaseBtn = &buy.button.OnClick([&screen] { screen.PurchaseClick(); });
    screen.m_PurchaseLabel = &MakeTitle(buy.node, "label", {}, {{-26, 2}, {70, 24}}, 17);
    screen.m_PurchaseCost = &MakeTitle(buy.node, "cost", {}, {{36, 2}, {54, 24}}, 17, Palette::Maize);

    const KitButton use =
        MakeButton(card, "use", {.at = {0, 33}, .size = {136, 42}, .anchor = Anchor::Bottom, .labelled = true});
    screen.m_ActionBtn = &use.button.OnClick([&screen] { screen.UseCLick(); });
    screen.m_ActionText = use.label;

    // The rules switch these two on and off, so their places are worked out in each frame. A
    // button alone stands in the middle. Together they move 72 each way, and at 136 wide that
    // leaves a gap of 8 between them.
    EveryFrame(card, [buy, use] {
        const float apart = buy.node.IsActive() && use.node.IsActive() ? 72 : 0;
        buy.node.SetX(-apart);
        use.node.SetX(apart);
    });
    // These write the face's sprite in each frame, so the look given here must match the one the
    // button was made with. They follow BuildAmountControls because they read the plus and minus
    // buttons it sets.
    GreyWhenLocked(buy.button, Look::Premium);
    GreyWhenLocked(*screen.m_PlusBtn, Look::Improve);
    GreyWhenLocked(*screen.m_MinusBtn, Look::Improve);
}

} // namespace

void BuildInventory(Stage& stage)
{
    BuildCatalogue(stage);
    RegisterSprites();

    const Overlay overlay = MakeOverlay(stage, "inventory", {.id = OverlayID::Inventory, .titled = true, .belt = true});
    auto& screen = stage.Manager<UIInventoryManager>("inventory-screen");
    screen.m_OverlayCanvas = &overlay.sheet.canvas;
    screen.m_GraphRay = &overlay.sheet.raycaster;
    screen.m_Title = overlay.title;

    // A taller screen gets more rows of shelf.
    constexpr float Fixed = 18 + PagerHeight + CardHeight;
    // The fixed parts take 218. A body 400 high leaves 182, and 182 / 57 rounds down to 3 rows,
    // for a page of 389. Below 332 the clamp still gives 2 rows, and the page is then higher than
    // the body. Shelf, pager and card add up to exactly the page's height, so they meet without a
    // gap.
    const int rows = std::clamp(static_cast<int>((overlay.body.Size().y - Fixed) / CellPitch), 2, 4);
    Node& page = overlay.body.AddChild("page", {{}, {304, Fixed + rows * CellPitch}});
    BuildShelf(page, screen, rows);
    BuildPager(page, screen);
    BuildCard(page, screen);
}

} // namespace zanto::scene
