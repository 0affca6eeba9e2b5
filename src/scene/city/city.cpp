// The city world: its strip, and the thirty restaurants with their balance.
#include "scene/city/city.h"

#include "core/shared/sprite_resources.h"
#include "economy/city/city_builder.h"
#include "economy/city/ui_map_manager.h"
#include "engine/engine.h"
#include "progression/inventory/inventory.h"
#include "scene/build_scene.h"
#include "scene/kit/balance.h"
#include "ui/popups/collect_popup.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

constexpr float GroundLevel = 222;
// Of a taller screen's extra room, this much goes under the street and the rest to the sky.
constexpr float ExtraRoomBelow = 0.35f;

constexpr int SkinCount = 8;

// By day phase
constexpr Color SkyTints[] = {Color::White(), Color::Hex(0xfff3dc), Color::Hex(0xf0b8a8), Color::Hex(0x8478bc)};
// FillLandscapes looks these up by phase, so the table needs an entry for each LandscapeState
// before MAX, in the same order.
constexpr Color Horizons[] = {Color::Hex(0xffe9b0), Color::Hex(0xf4f7d0), Color::Hex(0xffcf6a), Color::Hex(0x5b3f9c)};

// The position in the outer list is the landscape type and in the inner one the day phase, so the
// loops must run in enum order. The lists are appended to: a second call would double them.
// Horizon colours and tints depend on the phase alone and are the same for every type.
void FillLandscapes(SpriteResources& sprites)
{
    for (int type = 0; type < Index(LandscapeType::MAX); ++type) {
        LSResources landscape;
        for (int phase = 0; phase < Index(LandscapeState::MAX); ++phase) {
            landscape.m_LSTransitions.push_back({Sprite(fmt::format("landscapes/sky-{}-{}", type, phase)),
                                                 Sprite(fmt::format("landscapes/city-{}-{}", type, phase)),
                                                 Horizons[phase]});
        }
        sprites.m_LandscapResources.push_back(landscape);
    }
    for (const Color tint : SkyTints)
        sprites.m_SkyTints.push_back(tint);
    sprites.m_FloorResources = Sprites("landscapes/floor", Index(LandscapeFloorType::MAX));
}

// The lists made with count are looked up by restaurant id, and the street's builders read them
// while they run, so they must be filled before BuildBlocks.
void FillRestaurantSprites(SpriteResources& sprites)
{
    constexpr int count = TacoBase::RESTSIZE;
    sprites.m_ForSaleRestaurants = Sprites("restaurants/sale", count);
    sprites.m_SpriteRestaurants = Sprites("restaurants/normal", count);
    sprites.m_PrestigeRestaurants = Sprites("restaurants/prestige", count);
    sprites.m_RestaurantIcons = Sprites("restaurants/icon", count);
    sprites.m_RelicRestaurants = Sprites("restaurants/skin", SkinCount);
    sprites.m_LegacyRestaurantForSale = Sprite("restaurants/sale-legacy");
    sprites.m_LegacyRestaurantNormal = Sprite("restaurants/normal-legacy");
    sprites.m_LegacyRestaurantPrestige = Sprite("restaurants/prestige-legacy");
    sprites.m_LegacyRestaurantIcon = Sprite("restaurants/icon-legacy");
    sprites.m_CityIcon = Sprite("icons/shop");
    sprites.m_RestChefs = Sprites("people/chef", count);
    sprites.m_RestChefsBig = Sprites("people/chef-big", count);

    // The flags swing as a whole, so one frame each will do.
    for (const Sprite flag : Sprites("ingredients/flag", Inventory::IngredientCount))
        sprites.m_IngredientFlags.push_back({{flag}});
    for (const Sprite flag : Sprites("relics/flag", Inventory::RelicCount))
        sprites.m_RelicFlags.push_back({{flag}});
    sprites.m_FlagDown = Sprites("city/flag-down", 6);
}

// Each figure is found by its key in the balance, so a key renamed there has to be renamed here as
// well.
void ReadBalance(CityBuilder& city, const Table& balance)
{
    const Table prices = balance.Sub("prices");
    city.m_firstRestByPass = prices.Double("first_restaurant", Positive);
    city.m_purchasePriceMult = prices.Float("purchase_markup");
    city.m_minRestMainPurchase = prices.Int("last_small_restaurant");
    city.m_mainPurchasePriceMult = prices.Float("main_markup");
    city.m_LvCostFactor = prices.Float("level_factor", Positive);

    const Table production = balance.Sub("production");
    ReadInto(city.m_prodValues, production, "values", Positive);
    city.m_prodGrowth = production.Float("growth", Positive);
    city.m_TPS_ToTacos = production.Float("paid_at_once", Share);

    city.m_TickForMidTime = balance.Sub("day").Int("afternoon_from");
    city.m_TickForLateTime = balance.Sub("day").Int("dusk_from");
}

// Makes the CityBuilder and its restaurants without any picture; BuildBlocks later attaches the
// views to them.
void BuildRestaurants(Stage& stage)
{
    auto& city = stage.Manager<CityBuilder>("city-builder");
    ReadBalance(city, Balance("city"));
    const std::vector<Table> rows = RestaurantRows();
    for (int id = 0; id < TacoBase::RESTSIZE; ++id) {
        auto& restaurant = city.GetNode().AddChild(fmt::format("restaurant-{}", id)).Add<Restaurant>();
        restaurant.m_ID = id;
        restaurant.m_BasePrice = rows[id].Double("price", Positive);
        restaurant.m_BaseOpenTime = rows[id].Int("open", Positive);
        // The range stops at the last group, so that the cast gets no number outside the enum.
        restaurant.m_Group = static_cast<RestaurantGroup>(rows[id].Int("group", {0, Index(RestaurantGroup::JULIET)}));
        ReadInto(restaurant.m_SlotPrices, rows[id], "slots");
        city.m_RestaurantRefs[id] = &restaurant;
    }
    // Looked up in the deferred step, because a popup of a feature that is built after the city
    // does not exist yet at this point.
    stage.Later([&city] { city.m_Popup = Scene::Current().Find<CollectPopup>(); });
}

Street BuildStrip(Stage& stage)
{
    // Three passes at rising depths: the night backdrop, the moving street, and in front of it the
    // cards and effects.
    const Pass back = stage.NewPass("city", Depth::City);
    const Pass strip = stage.NewPass("city-strip", Depth::City + 10);
    const Pass panels = stage.NewPass("city-panels", Depth::City + 20);

    const Sheet backdrop = stage.NewSheet(back, "city-backdrop");
    MakeBlocker(backdrop.node, "night", Palette::Night);

    // The view is one block wide and does not clip, so that every snap point centres a block.
    const Sheet world = stage.NewSheet(strip, "city");
    // Stretches from the bottom to the top edge, so a height of 0 in the sizes below means the
    // full height.
    const Anchor upright{{0.5f, 0}, {0.5f, 1}};
    Node& view = world.node.AddChild("strip", {.size = {Street::BlockWidth, 0}, .anchor = upright});
    Image& grip = MakeBlocker(view, "grip", Color::Clear(), {.size = {Band::Width, 0}, .anchor = upright});
    // The content hangs by its left end, so at offset 0 the view shows x 0 to 260, which is block
    // 0. An offset of -320 brings block 1, from 320 to 580, to the same place.
    Node& content =
        view.AddChild("content", {.size = {Street::BlockWidth, 0}, .anchor = {{0, 0}, {0, 1}}, .pivot = {0, 0.5f}});
    auto& scroll = view.Add<ScrollView>(content, ScrollView::Axis::Horizontal, false);
    // With both off, the street does not coast or spring by itself, and settling on a block is
    // left to UICenterOnChild. For the wheel only the sign counts: -3 notches move one restaurant
    // to the right, just as -1 does.
    scroll.inertia = scroll.elastic = false;
    // A notch of the wheel is a flick to the neighbour, towards the right as the wheel turns down.
    scroll.wheeledAcross = [](float notches) { UIMapManager::Instance->GoToAdjacentRest(notches < 0 ? 1 : -1); };
    auto& snap = view.Add<UICenterOnChild>();
    snap.m_ScrollDependent = &scroll;
    snap.m_SliderImage = &grip;

    UIDisplayController& worlds = *UIDisplayController::Instance;
    worlds.m_CityCamera = &back.camera;
    worlds.m_CitySliderCamera = &strip.camera;
    worlds.m_CityInfoCamera = &panels.camera;
    worlds.m_SliderCanvas = &world.canvas;
    worlds.m_CityCanvases.push_back(&backdrop.canvas);
    worlds.m_SliderContent = &content;
    worlds.m_CenterOnChild = &snap;
    // Deferred because BuildBlocks has yet to add its blocks and cards to this controller's lists.
    stage.Later([&worlds] { worlds.SetCityRefsEnabled(false); });

    // A screen 100 taller than the reference puts the street at 222 + 35 = 257, and one 100
    // shorter at 187. Rounding keeps the offset to whole units.
    const float groundLevel = GroundLevel + std::round((Screen::Size().y - Screen::ReferenceSize.y) * ExtraRoomBelow);
    const auto layer = [&](std::string name) -> Node& {
        return content.AddChild(std::move(name), {.at = {0, groundLevel}, .anchor = Anchor::BottomLeft});
    };
    // Braces evaluate from left to right, so the layers become children in the order from back to
    // front. With a constructor call in parentheses that order would not be guaranteed.
    const Street street{
        snap, groundLevel, layer("blocks"), layer("signs"), layer("crowds"), layer("panels"), layer("effects")};
    // Both layers move with the scrolled content, but a canvas of their own takes them out of the
    // strip's pass into that of the panels. The 1 sets the effects apart from the cards within it.
    street.panels.Add<Canvas>(panels.layer);
    street.effects.Add<Canvas>(panels.layer, 1);
    return street;
}

} // namespace

// Reads the balance anew on each call. The expected number of rows is passed along, as the callers
// use the row's index as the restaurant's id.
std::vector<Table> RestaurantRows()
{
    return Balance("city").Sub("street").Tables("restaurants", TacoBase::RESTSIZE);
}

// The order matters: the sprites and the CityBuilder must be there before the blocks, and the
// strip supplies the layers that the later builders fill.
void BuildCity(Stage& stage)
{
    FillLandscapes(*SpriteResources::Instance);
    FillRestaurantSprites(*SpriteResources::Instance);
    BuildRestaurants(stage);

    const Street street = BuildStrip(stage);
    BuildBlocks(street);
    BuildCrowd(stage, street);
    BuildEffects(stage, street);
    BuildMinimap(stage, street);
    BuildKitchen(stage);
}

} // namespace zanto::scene
