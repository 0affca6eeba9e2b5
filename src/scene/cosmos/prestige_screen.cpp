// The store's prestige page: the barrel on offer, each restaurant's badge and what the levels bring.
#include "scene/cosmos/prestige_screen.h"

#include "core/state/game_data.h"
#include "economy/city/map_button_data.h"
#include "economy/city/ui_map_manager.h"
#include "progression/prestige/prestige_barrel_popup.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "scene/cosmos/cosmos.h"
#include "scene/kit/behaviours.h"
#include "services/store/ui_store_manager.h"

namespace zanto::scene {
namespace {

constexpr float Width = 300;
constexpr float Gap = 8;
constexpr float Heading = 32;

// Stacks the screen's parts from the top.
struct Column {
    Node& node;
    // Distance from the top down to the upper edge of the next part, counted as a positive number.
    float depth = Gap;

    Place Next(Vec2 size)
    {
        // A place names the part's centre and y grows upwards, hence the minus and the half
        // height. The first part, 132 high, is centred at -8 - 66 = -74 and leaves depth at 8 +
        // 132 + 8 = 148.
        const Place place{{0, -depth - size.y / 2}, size, Anchor::Top};
        depth += size.y + Gap;
        return place;
    }
};

void BuildOffer(Column& column, UIPrestigeManager& prestige, PrestigeBarrelPopup& popup)
{
    Node& card = MakeSurface(column.node, "offer", Surface::Card, column.Next({Width, 132})).GetNode();
    MakeRays(card, "rays", Palette::Maize.WithAlpha(0.6f), {{56, 2}, {112, 112}, Anchor::Left});
    Sway(MakePicture(card, "picture", "barrel/barrel", {{56, 2}, {76, 90}, Anchor::Left}).GetNode());
    MakeText(card, "description", {"BoostItems", "barrel"}, {{48, 28}, {180, 62}}, 14);

    Image& info = MakePicture(card, "rewards", "icons/info", {{20, -20}, {32, 32}, Anchor::TopLeft});
    MakeTappable(info.GetNode()).OnClick([] { UIStoreManager::Instance->PrestigeMoveToDescription(); });

    const KitButton buy = MakeButton(card, "buy-barrel", {.at = {48, -30}, .size = {176, 44}, .look = Look::Premium});
    buy.OnClick([&popup] { popup.TryBuyBarrel(); });
    prestige.m_BtnPrestigeBarrel = &buy.button;
    prestige.m_BtnPrestigeBarrelImage = &buy.face;
    prestige.m_OnSaleLook = ButtonSprite(Look::Premium);
    // The price is asked of the manager whenever the condition runs, so it isn't frozen at the
    // value it had while building.
    GreyWhenShort(buy.button, buy.face, [&prestige] {
        return GameData::Instance->CanAffordPremium(static_cast<float>(prestige.M_PrestigeCost()));
    });
    // The label spans -80 to 4 and the price 8 to 80, while the sold-out text covers -80 to 80.
    // They overlap, so the sold-out text can't be shown together with the other two.
    prestige.m_BarrelPurchase = &MakeTitle(buy.node, "label", {}, {{-38, 2}, {84, 30}}, 17);
    prestige.m_BarrelCosts = &MakeTitle(buy.node, "price", {}, {{44, 2}, {72, 30}}, 17, Palette::Maize);
    prestige.m_SoldOut = &MakeTitle(buy.node, "sold-out", {"Label", "all_prestige"}, {{0, 2}, {160, 30}}, 16);
}

void BuildBadges(Column& column, UIPrestigeManager& prestige)
{
    constexpr int Columns = 5;
    constexpr Vec2 Cell{56, 67};
    // Whole-number division: the card's height fits the badges only while RESTSIZE is a multiple
    // of Columns. With 12 restaurants it would count 2 rows and the last two badges would hang
    // below the card.
    constexpr int Rows = TacoBase::RESTSIZE / Columns;
    MakePlaque(column.node, "restaurants-heading", {"Label", "your_restaurants"}, column.Next({210, Heading}));
    Node& card =
        MakeSurface(column.node, "restaurants", Surface::Card, column.Next({Width, Rows * Cell.y + 20})).GetNode();
    for (int id = 0; id < TacoBase::RESTSIZE; ++id) {
        Node& badge =
            card.AddChild(fmt::format("badge-{}", id), {GridCell(id, Columns, Cell) - Vec2{0, 8}, {}, Anchor::Top});
        // Both holder lists and the level list grow by one per pass, so an index into them is the
        // restaurant's id. Skipping a push for one restaurant would shift those after it.
        prestige.m_UnprestigedHolders.push_back(&MakePicture(badge, "plain", "barrel/badge-plain"));
        prestige.m_PrestigedHolders.push_back(&MakePicture(badge, "gold", "barrel/badge-gold"));
        Image& icon = MakePicture(badge, "icon", fmt::format("restaurants/icon-{}", id), {{0, 8}, {40, 40}});
        prestige.m_PrestigeLevels.push_back(&MakeTitle(badge, "level", {}, {{0, -21}, {48, 20}}, 13));
        if (id == 0)
            prestige.m_FirstRestaurantIcons.push_back(&icon);
    }
}

void BuildLevels(Column& column, UIPrestigeManager& prestige)
{
    MakePlaque(column.node, "levels-heading", {"Label", "prestige_rewards"}, column.Next({210, Heading}));
    // Levels count from 1 but the list of descriptions from 0, so the text for level 3 sits at
    // index 2.
    for (int level = 1; level <= TacoBase::MAXPRESTIGELEVEL; ++level) {
        Node& row =
            MakeSurface(column.node, fmt::format("level-{}", level), Surface::Dark, column.Next({Width, 50})).GetNode();
        Node& seal = MakePicture(row, "seal", "barrel/level", {{28, 0}, {}, Anchor::Left}).GetNode();
        MakeTitle(seal, "number", Caption::Literal(std::to_string(level)), {}, 15);
        prestige.m_PrestigeLevelDescriptions.push_back(
            &MakeText(row, "description", {}, {{24, 0}, {238, 44}}, 14, Palette::Cream, Align::Left));
    }
}

} // namespace

Node& BuildPrestigeScreen(Stage& stage, Node& parent)
{
    auto& prestige = stage.Manager<UIPrestigeManager>("prestige");
    prestige.m_PrestigeCost = Balance("prestige").Int("barrel_cost", Positive);

    // The builders share this column by reference, and each continues at the depth the one before
    // it reached. Their order here is therefore the order on the page.
    Column column{parent.AddChild("prestige")};
    BuildOffer(column, prestige, BuildBarrelPopup(stage));
    BuildBadges(column, prestige);
    // Has to be read between the badges and the levels, when depth is the upper edge of the
    // levels' heading. That comes to 216 plus 67 for each row of badges, and it moves along if a
    // part above changes height.
    UIStoreManager::Instance->m_PrestigePosTarget = column.depth;
    BuildLevels(column, prestige);
    column.node.SetSize({Width, column.depth});
    // Put off because the panel and the map button are not made here and must exist before they
    // can be looked up. The badge's icon is already in the list, so these two follow it. The
    // lambda holds references to the stage and the manager but not to the column, which is gone by
    // then.
    stage.Later([&stage, &prestige] {
        prestige.m_FirstRestaurantIcons.push_back(stage.At("panel-0/restaurant/edit/icon").Get<Image>());
        prestige.m_FirstRestaurantIcons.push_back(UIMapManager::Instance->m_ButtonsData[0]->m_IconRestImage);
    });
    return column.node;
}

} // namespace zanto::scene
