// The blocks of the strip: landscape, building and figures, and the signposts between them.
#include "scene/city/city.h"

#include "core/shared/sprite_resources.h"
#include "economy/city/chef_controller.h"
#include "economy/city/city_builder.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/sky/sky_controller.h"
#include "engine/engine.h"
#include "scene/kit/balance.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

// Heights above the line that the restaurants stand on, as the pictures are drawn
constexpr float FloorBottom = -48;
constexpr float Horizon = 12;
constexpr float CounterTop = 38;
// The sky reaches at least to just inside the top bar, and is never squashed.
constexpr float BehindTopBar = Band::TopBar - 6;
constexpr float LowestSky = 320;

constexpr Vec2 DinersTable{-106, -4};
constexpr float TableTop = 22;
// Neighbouring landscapes overlap by a hair, so that no seam shows between them.
constexpr float SceneryWidth = Street::Pitch + 1;

// The materials that all blocks share.
struct Looks {
    Material& flash;
    Material& lamplight;
    Material& clouds;
};

// The pivot is the middle of the bottom edge, so a thing rests on its position and grows upwards
// from there.
Place Standing(Vec2 at, Vec2 size = {})
{
    return {.at = at, .size = size, .pivot = {0.5f, 0}};
}

// Every piece is 321 wide while the blocks stand 260 + 60 = 320 apart, which gives the overlap of
// 1.
Image& MakeScenery(Node& block, std::string name, Sprite sprite, float bottom, float height)
{
    return block.AddChild(std::move(name), Standing({0, bottom}, {SceneryWidth, height})).Add<Image>(sprite);
}

// Lamps take the hour's tint like everything else, and shine the brighter the darker it is.
void PaintLamplight(Painter& painter, const Material&, const Image& image, const Rect& rect)
{
    // The tint's green serves as the brightness. At 0.95 or more nothing is drawn, 0.75 gives
    // (0.95 - 0.75) * 3 = 0.6, and below about 0.62 the lamps are at full strength. They are drawn
    // in white, so the tint never colours the light itself.
    if (const float darkness = Clamp01((0.95f - image.color.g) * 3); darkness > 0)
        painter.Quad(image.sprite, rect, Color::White().WithAlpha(darkness));
}

// Clouds drift across their own block's sky and thin out at its edges.
void PaintClouds(Painter& painter, const Material&, const Image& image, const Rect& rect)
{
    struct Cloud {
        float height;
        float scale;
        double crossingSeconds;
    };
    // The block's place in the strip shifts its clouds, so that neighbours don't show the same
    // sky: blocks 320 apart differ by about 0.42 of a crossing. Block 0 stands at 130, so its
    // first cloud starts at 130 / 770 + 0.37, or about 0.54.
    double headStart = image.GetNode().Parent()->Position().x / 770;
    for (const Cloud& cloud : {Cloud{0.85f, 0.7f, 130}, Cloud{0.5f, 1, 90}, Cloud{0.15f, 0.5f, 170}}) {
        headStart += 0.37;
        // The sum stays in double until the whole crossings are taken off, so a long running clock
        // doesn't cost the clouds their smooth movement.
        const auto across = static_cast<float>(std::fmod(Time::Now() / cloud.crossingSeconds + headStart, 1.0));
        // A cloud fades in over the first eighth of its way and out over the last: at 0.0625 it
        // has half its strength, and from 0.125 to 0.875 all of it. The green of the tint dims it
        // as night falls.
        const float opacity = 0.85f * image.color.g * Clamp01(std::min(across, 1 - across) * 8);
        painter.Quad(image.sprite, Rect::Around(rect.At({across, cloud.height}), image.sprite.Size() * cloud.scale),
                     image.color.WithAlpha(opacity));
    }
}

SkyController& BuildLandscape(Node& block, const Table& row, float groundLevel, const Looks& looks)
{
    auto& sky = block.Add<SkyController>();
    sky.m_RestaurantBlock = &block;
    sky.m_SkyType = sky.m_CityType = ReadNamed<LandscapeType>(row, "landscape");
    sky.m_FloorType = ReadNamed<LandscapeFloorType>(row, "floor");

    // The sky takes what the screen has left between the horizon and the top bar; on a short
    // screen the minimum wins and the sky reaches further up.
    const float skyHeight = std::max(Screen::Size().y - groundLevel - Horizon - BehindTopBar, LowestSky);
    // From -48 to 13, so the haze runs one unit past the horizon and no gap opens under the sky.
    sky.m_SkyBottomColor = &MakeScenery(block, "haze", {}, FloorBottom, Horizon - FloorBottom + 1);
    sky.m_SkyBottomColor->solid = true;
    sky.m_SkySpriteBase = &MakeScenery(block, "sky", {}, Horizon, skyHeight);
    sky.m_SkySpriteTrans = &MakeScenery(block, "next-sky", {}, Horizon, skyHeight);
    // The band starts at 150 and ends 87 below the top of the sky; with the lowest sky of 320 it
    // is 95 high. It keeps to the block's own width, as the clouds have faded out at its edges.
    Image& clouds = block.AddChild("clouds", Standing({0, 150}, {Street::BlockWidth, skyHeight - 225}))
                        .Add<Image>(Sprite("city/cloud"));
    clouds.material = &looks.clouds;
    sky.m_CitySpriteBase = &MakeScenery(block, "skyline", {}, Horizon - 1, 200);
    sky.m_CitySpriteTrans = &MakeScenery(block, "next-skyline", {}, Horizon - 1, 200);

    Image& floor =
        MakeScenery(block, "floor", SpriteResources::Instance->m_FloorResources[sky.m_FloorType], FloorBottom, 110);
    // The top edge lies at -36, 12 above the floor's lower edge, and the picture reaches 180 down
    // from there to fill the ground below the street.
    Image& plaza = MakeScenery(block, "plaza", Sprite("city/plaza"), FloorBottom + 12 - 180, 180);
    // This assignment replaces the list, and BuildBuilding appends the building and the table to
    // it, so it must run after this function.
    sky.m_LightningDependencies = {&clouds, &floor, &plaza};
    return sky;
}

// A cook at the window and a diner at the table.
std::vector<ChefController*> MakeFigures(Node& block, const std::string& prefix, int id)
{
    std::vector<ChefController*> figures;
    for (const bool isChef : {true, false}) {
        // The cook stands on the counter at 38; the diner comes to (-108, 18), which is the
        // table's foot plus the height of its top.
        Node& node = block.AddChild(prefix + (isChef ? "cook" : "diner"),
                                    Standing(isChef ? Vec2{0, CounterTop} : DinersTable + Vec2{-2, TableTop}));
        auto& figure = node.Add<ChefController>();
        figure.m_Image = &node.Add<Image>();
        figure.m_Image->SetAlpha(0); // until the restaurant opens
        figure.m_isChef = isChef;
        figure.m_RestaurantID = id;
        figures.push_back(&figure);
    }
    return figures;
}

Image& MakeLamps(Node& block, std::string name, const std::string& sprite, const Looks& looks)
{
    Image& lamps = MakePicture(block, std::move(name), sprite, Standing({}));
    lamps.material = &looks.lamplight;
    lamps.SetEnabled(false);
    return lamps;
}

VisualRestaurantController& BuildBuilding(Node& block, SkyController& sky, int id, const Looks& looks)
{
    auto& view = block.Add<VisualRestaurantController>();
    view.m_SkyController = &sky;
    view.m_Image = &MakePicture(block, "building", SpriteResources::Instance->m_ForSaleRestaurants[id], Standing({}));
    view.m_Image->material = &looks.flash;

    const std::string lamps = fmt::format("restaurants/lights-{}", id);
    // Both controllers hold the same lamp images. The normal and the prestige lamps show the same
    // picture, but are separate images, so that each set can be switched without the other.
    sky.m_Windows = view.m_Windows = {&MakeLamps(block, "lamps", lamps, looks)};
    sky.m_PrestigeWindows = view.m_PrestigeWindows = {&MakeLamps(block, "prestige-lamps", lamps, looks)};
    // The first restaurant alone has a legacy look; elsewhere m_LegacyWindow is left as it was.
    if (id == 0)
        view.m_LegacyWindow = &MakeLamps(block, "legacy-lamps", "restaurants/lights-legacy", looks);

    view.m_ChefControllers = MakeFigures(block, "", id);
    view.m_ChefPrestigeControllers = MakeFigures(block, "prestige-", id);
    sky.m_LightningDependencies.push_back(view.m_Image);
    sky.m_LightningDependencies.push_back(&MakePicture(block, "table", "city/table", Standing(DinersTable)));
    return view;
}

// Signs stand by their left edge, at the right edge of a block.
Node& MakeSign(const Street& street, std::string name, std::string_view sprite, int afterRestaurant)
{
    // After restaurant 0 the sign starts at 130 + 130 = 260 and is 60 wide, so it ends at 320,
    // where the next block begins.
    Node& sign = street.signs.AddChild(std::move(name),
                                       {.at = Street::SiteOf(afterRestaurant) + Vec2{Street::BlockWidth / 2, 0},
                                        .size = {Street::SignWidth, 0},
                                        .pivot = {0, 0}});
    MakePicture(sign, "post", sprite, Standing({0, -10}));
    return sign;
}

} // namespace

void BuildBlocks(const Street& street)
{
    // The materials belong to the layer's node and not to this function, so they outlast it
    // together with the blocks that point to them.
    const Looks looks{street.blocks.Add<Material>(Material::Flash("_ColorLerp")),
                      street.blocks.Add<Material>(PaintLamplight), street.blocks.Add<Material>(PaintClouds)};
    UIDisplayController& worlds = *UIDisplayController::Instance;
    CityBuilder& city = *CityBuilder::Instance;
    const std::vector<Table> rows = RestaurantRows();

    for (int id = 0; id < TacoBase::RESTSIZE; ++id) {
        Node& block = street.blocks.AddChild(fmt::format("block-{}", id),
                                             {.at = Street::SiteOf(id), .size = {Street::BlockWidth, 0}});
        block.roles.staysNear = true;
        SkyController& sky = BuildLandscape(block, rows[id], street.groundLevel, looks);
        VisualRestaurantController& view = BuildBuilding(block, sky, id, looks);
        // View, card and restaurant are tied together here. The restaurants must already be
        // registered with CityBuilder, or At has nothing to return for the id.
        view.m_BlockData = &BuildBlockPanel(street, id);
        view.m_Restaurant = &city.At(id);
        city.At(id).m_Controller = &view;

        Node& site = street.effects.AddChild(fmt::format("site-{}", id), {.at = Street::SiteOf(id)});
        // One empty node on the effects layer serves as both the canvas and the height helper of
        // the restaurant.
        city.m_RestaurantCanvasRectTs[id] = city.m_HeightHelpers[id] = &site;
        worlds.m_CityBlocks.push_back(&block);
        // Signs stand between blocks, so there is one fewer than there are restaurants.
        if (id + 1 < TacoBase::RESTSIZE)
            worlds.m_MiddleSigns.push_back(&MakeSign(street, fmt::format("sign-{}", id), "city/signpost", id));
    }
    worlds.m_FinalSign = &MakeSign(street, "road-end", "city/road-end", 0);
}

} // namespace zanto::scene
