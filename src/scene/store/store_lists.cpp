// What the store's lists hold: the four boosts and the fifteen premium items.
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "scene/kit/behaviours.h"
#include "scene/store/store.h"
#include "services/store/consumable_items.h"
#include "services/store/permanent_items.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_layout_ctrl.h"
#include "services/store/ui_store_manager.h"

namespace zanto::scene {
namespace {

using Item = PremiumItemType;

// The sizes fit one another: four coin tiles of 72 at a pitch of 76 span exactly ListWidth, so a
// change here has to be carried into MakeCoinTile and BuildCoins as well.
constexpr float ListWidth = 300;
constexpr float Gap = 6;
constexpr float RowHeight = 73;
constexpr float TallestBoostRow = 110;

// The parts of an entry, whichever its shape.
struct Card {
    // A Card is a short-lived bundle of references. It can be dropped as soon as its entry is
    // wired, because the node, pictures and labels belong to the scene and not to the card.
    Node& node;
    Image& icon;
    Label& name;
    Label& description;
    KitButton button;
    Label& action; // the button's small upper line
    Label& price;  // and its large lower one
};

// Those of an entry's texts that the rules do not write.
struct CardTexts {
    Caption name;
    Caption action;
    Caption price;
};

// Picture, two texts and a button, side by side.
Card MakeRow(Node& parent, std::string name, Sprite picture, const CardTexts& texts)
{
    // Both texts of a row lie between picture and button. They are 130 wide around x = 138, so
    // they end at 203, and the button, 84 wide and centred 50 from the right edge of a 300 row,
    // begins at 208. Widening either one makes them meet.
    Node& row = MakeSurface(parent, std::move(name), Surface::Card, {.size = {ListWidth, RowHeight}}).GetNode();
    // The plate shares the icon's centre and is 4 larger, so a rim of 2 shows round the icon. It
    // is made first to lie beneath it.
    MakePicture(row, "plate", "services/plate", {{38, 2}, {62, 62}, Anchor::Left});
    // The button has to exist before the card is put together, since the action and price labels
    // are made as children of its node.
    const KitButton button =
        MakeButton(row, "take", {.at = {-50, 2}, .size = {84, 50}, .anchor = Anchor::Right, .look = Look::Premium});
    // The initialisers run in the order they are written, so the children are created in that
    // order too, and moving a line here also moves its node among its siblings.
    return {
        .node = row,
        .icon = MakePicture(row, "icon", picture, {{38, 2}, {58, 58}, Anchor::Left}),
        .name =
            MakeStrong(row, "name", texts.name, {{138, 21}, {130, 20}, Anchor::Left}, 15, Palette::Plum, Align::Left),
        .description =
            MakeText(row, "description", {}, {{138, -8}, {130, 40}, Anchor::Left}, 12, Palette::Plum, Align::Left),
        .button = button,
        .action = MakeTitle(button.node, "action", texts.action, {{0, 12}, {76, 16}}, 12),
        .price = MakeTitle(button.node, "price", texts.price, {{0, -5}, {78, 22}}, 16),
    };
}

// The same from top to bottom, four abreast.
Card MakeCoinTile(Node& parent, std::string name, Sprite picture, float x)
{
    // A tile fills the same Card as a row, which lets AddWidget wire both shapes alike. Its
    // description slot holds the amount of coins, and its action label is made without text or
    // size only so that the reference has something to refer to.
    Node& tile = MakeSurface(parent, std::move(name), Surface::Card, {{x, 0}, {72, 136}}).GetNode();
    const KitButton button =
        MakeButton(tile, "take", {.at = {0, 25}, .size = {60, 34}, .anchor = Anchor::Bottom, .look = Look::Premium});
    return {
        .node = tile,
        .icon = MakePicture(tile, "icon", picture, {{0, -47}, {52, 52}, Anchor::Top}),
        .name = MakeStrong(tile, "name", {}, {{0, -14}, {64, 16}, Anchor::Top}, 12),
        .description = MakeStrong(tile, "amount", {}, {{0, 53}, {66, 20}, Anchor::Bottom}, 15),
        .button = button,
        .action = MakeTitle(button.node, "action", {}, {}),
        .price = MakeTitle(button.node, "price", {"StoreScreens", "free"}, {{0, 2}, {54, 22}}, 14),
    };
}

// A heading with its entries, which moves through the list as one.
Node& MakeBlock(Node& list, const std::string& name)
{
    // The name does double duty: it names the node and is also the key of the heading's text in
    // "StoreScreens". Renaming a block therefore changes which text is looked up.
    Node& block = list.AddChild(name, {.size = {ListWidth, 0}});
    block.Add<VerticalLayout>(Gap);
    MakeTitle(block, "heading", {"StoreScreens", name}, {.size = {ListWidth, 24}}, 17, Palette::Maize);
    return block;
}

// Reads the sprites that FillSprites puts in place, so no premium entry may be built before that
// has run.
Sprite PictureOf(Item type)
{
    return SpriteResources::Instance->m_PremiumItems[type];
}

// Joins an item's rules to its card: the widget goes on the card's own node and gets pointers to
// the parts it will write or switch. Name and offer are left blank by the premium builders, so the
// widget has its text key and labels to work with. The type decides both the picture, through
// PictureOf, and the slot in PremiumStoreManager.
template <class Widget>
Widget& AddWidget(const Card& card, Item type, std::string nameKey)
{
    auto& widget = card.node.Add<Widget>();
    widget.m_Type = type;
    widget.m_LanguageSubgroup = std::move(nameKey);
    widget.m_LayoutElement = &card.node;
    widget.m_InviPurchaseBtn = &card.button.button;
    widget.m_VisiblePurchaseBtn = &card.button.face;
    widget.m_OnSaleLook = ButtonSprite(Look::Premium);
    widget.m_ItemIcon = &card.icon;
    widget.m_ItemName = &card.name;
    widget.m_ItemOffer = &card.description;
    widget.m_ItemBtnLabel = &card.action;
    widget.m_ItemCost = &card.price;
    // A third label lies across the button's two lines. It is created here and not in the card
    // builders because the boosts, which use MakeRow without a widget, have no need of it.
    widget.m_ItemBtnLabelExtra = &MakeTitle(card.button.node, "state", {}, {{0, 2}, {76, 24}}, 16);
    // Capturing by reference is sound here: widget is itself a reference to the component on the
    // node, so the closure refers to that component and not to a local of this function.
    card.button.OnClick([&widget] { widget.PurchaseClick(); });
    // The slot is chosen by type, so each type may be built once; a second widget of the same type
    // would take the first one's place in the table. The manager must exist by now, which is why
    // BuildStoreOverlay creates it before the pages.
    PremiumStoreManager::Instance->m_PremiumItems[Index(type)] = &widget;
    return widget;
}

template <class Widget>
Widget& MakeItemRow(Node& block, std::string name, Item type, std::string nameKey)
{
    const CardTexts texts{.action = {"StoreScreens", "take"}, .price = {"StoreScreens", "free"}};
    const Card card = MakeRow(block, std::move(name), PictureOf(type), texts);
    return AddWidget<Widget>(card, type, std::move(nameKey));
}

void BuildPacks(Node& list)
{
    Node& block = MakeBlock(list, "packs");
    // The two widgets are of different classes, so they are gathered as pointers to their common
    // base to be styled in one loop.
    const std::array<PremiumItem*, 2> packs{
        &MakeItemRow<PremiumWelcomePackItem>(block, "welcome-pack", Item::WelcomePack, "welcome_pack"),
        &MakeItemRow<PremiumBasicPackItem>(block, "basic-pack", Item::BasicPack, "basic_pack"),
    };
    for (PremiumItem* pack : packs) {
        // A pack's offer is set larger and on a single line, in place of the small wrapping
        // description that MakeRow gives. This can only follow MakeItemRow, which is where
        // m_ItemOffer gets its label.
        pack->m_ItemOffer->style.weight = Weight::Title;
        pack->m_ItemOffer->style.size = 16;
        pack->m_ItemOffer->style.wrap = false;
    }
}

void BuildCoins(Node& list)
{
    constexpr int count = 4;
    // The shelf is a single child of the block, so the block's vertical layout stacks it as one
    // piece and leaves the tiles inside it side by side.
    Node& shelf = MakeBlock(list, "coins").AddChild("shelf", {.size = {ListWidth, 136}});
    for (int i = 0; i < count; ++i) {
        // The types are reached by counting on from ChiliCoin0, so the four coin types must stay
        // consecutive and in this order in the enum.
        const auto type = static_cast<Item>(Index(Item::ChiliCoin0) + i);
        // Centres the tiles on the shelf: for i = 0 to 3 this gives -114, -38, 38 and 114. With
        // tiles 72 wide the outer edges fall at -150 and 150, the full width of the list, with 4
        // between neighbours.
        const float x = 76 * (static_cast<float>(i) - (count - 1) / 2.0f);
        const Card tile = MakeCoinTile(shelf, fmt::format("coins-{}", i), PictureOf(type), x);
        AddWidget<PremiumChilicoinItem>(tile, type, fmt::format("coins{}", i)).m_ChilicoinID = i;
    }
}

void BuildTappers(Node& list, UIStoreLayoutCtrl& order)
{
    Node& block = MakeBlock(list, "tappers");
    // The braces are evaluated from left to right, so the array's order is also the order in which
    // the rows enter the block. The layout controller gets the rows' nodes, not their widgets.
    order.m_TacoTappersRectT = {
        &MakeItemRow<PremiumTacoTapItem>(block, "tapper-1", Item::TacoTap, "TapperTitle1").GetNode(),
        &MakeItemRow<PremiumTacoTapItem>(block, "tapper-2", Item::TacoTap2, "TapperTitle2").GetNode(),
        &MakeItemRow<PremiumTacoTapItem>(block, "tapper-3", Item::TacoTap3, "TapperTitle3").GetNode(),
        &MakeItemRow<PremiumAutoTapItem>(block, "auto-tapper", Item::AutoTap, "TapperTitle4").GetNode(),
    };
}

Node& MakeCloner(Node& block, std::string name, Item type, const std::string& textKey)
{
    // One key serves two texts: "taco_cloner" is the description, and "taco_cloner_name" is the
    // name.
    auto& cloner = MakeItemRow<PremiumClonerItem>(block, std::move(name), type, textKey + "_name");
    cloner.m_DescriptionSubgroup = textKey;
    return cloner.GetNode();
}

void BuildCharms(Node& list, UIStoreLayoutCtrl& order)
{
    // Here the controller is given the whole block, heading included, while for the tappers it is
    // given single rows.
    order.m_TacoClonerRectT = &MakeBlock(list, "cloner");
    MakeCloner(*order.m_TacoClonerRectT, "taco-cloner", Item::TacoCloner, "taco_cloner");

    Node& block = MakeBlock(list, "talismans");
    // The kind yields both names: "pinata" becomes the node "pinata-talisman" and the text key
    // "pinata_talisman_name". The type is passed separately because the words do not always match,
    // as with "cosmic" and TalismanSeed.
    const auto talisman = [&block](const std::string& kind, Item type) {
        return &MakeItemRow<PremiumTalismanItem>(block, kind + "-talisman", type, kind + "_talisman_name").GetNode();
    };
    // The controller gets the talismans twice over, as the block that holds them and as its four
    // rows. The coin cloner is the last of those rows, though its widget is a cloner.
    order.m_TalismanGroupExtRectT = &block;
    order.m_TalismanGroupRectT = {
        talisman("pinata", Item::TalismanPinata),
        talisman("suerte", Item::TalismanSuerte),
        talisman("cosmic", Item::TalismanSeed),
        &MakeCloner(block, "coin-cloner", Item::ChiliCoinCloner, "coin_cloner"),
    };
}

} // namespace

void BuildBoostList(const List& list, UIStoreManager& store)
{
    // There are only four, so on a tall screen they grow to fill it.
    const float room = list.node.Size().y - list.layout.paddingTop - list.layout.paddingBottom + Gap;
    // Four rows have only three gaps between them, so one Gap is added to the room before dividing
    // and taken off each share. A list 400 high with paddings of 23 and 5 gives 378 / 4 - 6 =
    // 88.5, and four such rows with three gaps of 6 fill the 372 left. At 300 the share would be
    // 63.5 and is raised to 73; at 500 it would be 113.5 and is held at 110.
    const float height = std::clamp(room / UIStoreManager::BoostCount - Gap, RowHeight, TallestBoostRow);
    // Names, pictures, text keys, costs and the store's label arrays all share the index i, so a
    // new boost needs an entry in each of them at the same position.
    constexpr std::array names{"new-dawn", "zanto-taco", "fiesta", "carnaval"};
    const auto pictures = Sprites("store/boost", UIStoreManager::BoostCount);
    store.m_BoostOnSaleLook = ButtonSprite(Look::Premium);
    for (int i = 0; i < UIStoreManager::BoostCount; ++i) {
        const CardTexts texts{.name = {"BoostTitles", UIStoreManager::m_BoostSubgroups[i]}};
        const Card card = MakeRow(list.content, names[i], pictures[i], texts);
        // The cost is looked up each time the check runs instead of being copied now, so a later
        // change of price is followed. The index is captured by value because the loop variable is
        // gone by then.
        GreyWhenShort(card.button.button, card.button.face, [&store, i] {
            return GameData::Instance->CanAffordPremium(static_cast<float>(store.m_BoostItemsCosts[i]));
        });
        // MakeRow gives RowHeight to every row, so the stretched height is set afterwards. The
        // parts are anchored to the left and right edges and stay halfway up the taller row.
        card.node.SetSize({ListWidth, height});
        card.button.OnClick([&store, i] { store.BuyBoostClick(i); });
        store.m_ButtonRefs[i] = &card.button.button;
        store.m_ButtonVisualRefs[i] = &card.button.face;
        store.m_BonusTextDescriptions[i] = &card.description;
        store.m_BonusTextPurchaseBtn[i] = &card.action;
        store.m_BonusTextCosts[i] = &card.price;
    }
}

void BuildPremiumList(Stage& stage, Node& list)
{
    // The controller comes first because the tappers and charms hand it their nodes while they are
    // being built. The order of the four calls is the order of the blocks in the list.
    auto& order = stage.Manager<UIStoreLayoutCtrl>("store-order");
    BuildPacks(list);
    BuildCoins(list);
    BuildTappers(list, order);
    BuildCharms(list, order);
}

} // namespace zanto::scene
