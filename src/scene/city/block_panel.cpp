// The card under a restaurant: its name and figures, and the buttons that buy it, wake it and open its kitchen.
#include "scene/city/city.h"

#include "core/effects/flashing_image.h"
#include "core/effects/text_mesh_animated.h"
#include "core/shared/sprite_resources.h"
#include "economy/city/block_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "scene/kit/behaviours.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

// Below the band in which a tap means the restaurant itself.
constexpr Place CardPlace{{0, -92}, {284, 96}};
constexpr Place NamePlace{{0, 2}, {176, 30}, Anchor::Top};
// Shared by the info panel and the wake button, which lie on the same spot; the kitchen button
// takes its height from here. Counted from the centres, it spans x -132 to 74, and the kitchen
// button, 52 wide at 106, starts at 80, which leaves a gap of 6.
constexpr Place MainButton{{-29, -17}, {206, 44}};

// The text starts empty; the label is wrapped so that BlockData gets a TextMeshAnimated and not a
// bare Label.
TextMeshAnimated& MakeFigure(Node& parent, std::string name, float x, Align align)
{
    return AddAnimatedText(MakeTitle(parent, std::move(name), {}, {{x, 20}, {64, 20}}, 15, Palette::Cream, align));
}

// The labels are made without text and only handed to the block, which has to fill them. All hang
// under one node, so m_HeaderArt reaches the whole header.
void BuildHeader(Node& card, BlockData& block)
{
    Node& header = card.AddChild("header", FillParent);
    block.m_HeaderArt = &header;
    MakeSurface(header, "figures", Surface::Dark, {{0, 20}, {264, 26}});
    block.m_RestNameTxt = &MakePlaque(header, "name", {}, NamePlace).label;
    block.m_RestLevel = &MakeTitle(header, "level", {}, {{-88, 20}, {78, 20}}, 15);
    MakePicture(header, "salsa", InlineIcon(InlineGraphID::SALSABONUS), {{-21, 20}, {18, 18}});
    block.m_ProductionPercentage = &MakeFigure(header, "production", 21, Align::Left);
    block.m_CurHappiness = &MakeFigure(header, "happiness", 88, Align::Centre);
}

void BuildOpenInfo(Node& card, BlockData& block)
{
    Node& info = MakeSurface(card, "info", Surface::Dark, MainButton).GetNode();
    // The handler keeps a copy of the id, so a later change of m_RestaurantID would not reach it.
    block.m_InfoBtn =
        &MakeTappable(info).OnClick([id = block.m_RestaurantID] { PopUpManager::Instance->DisplayMessagePopup(id); });
    block.m_WorkTimeHeader = &MakeStrong(info, "time-header", {}, {{-51, 12}, {96, 14}}, 11, Palette::Masa);
    block.m_CurWorkTime = &MakeTitle(info, "time", {}, {{-51, -6}, {98, 22}}, 17);
    block.m_EarningHeader = &MakeStrong(info, "stored-header", {}, {{51, 12}, {96, 14}}, 11, Palette::Masa);
    block.m_Earnings = &MakeTitle(info, "stored", {}, {{51, -6}, {98, 22}}, 17);
}

void BuildWakeButton(Node& card, BlockData& block)
{
    const KitButton wake =
        MakeButton(card, "wake", {.at = MainButton.at, .size = MainButton.size, .sound = SFXGroups::None});
    // The handler refers to the block itself, which must therefore live as long as the button.
    // Both belong to the same panel.
    block.m_ButtonProfits = &wake.button.OnClick([&block] { block.WakeUP(); });
    Nudgeable(wake.node);
    block.m_ButtonProfitsHeader = &MakeTitle(wake.node, "caption", {}, {{-50, 2}, {92, 32}}, 18);
    block.m_ButtonProfitsContent = &MakeTitle(wake.node, "stored", {}, {{48, 2}, {98, 26}}, 18);
}

void BuildBuyButton(Node& card, BlockData& block)
{
    const KitButton buy = MakeButton(card, "buy", {.at = {0, -6}, .size = {220, 54}});
    // Neither this handler nor the price check names the block: CityBuilder decides which
    // restaurant is next, whichever card the button is on.
    block.m_PurchaseButton = &buy.button.OnClick([] { CityBuilder::Instance->BuyNextRestaurant(); });
    GreyWhenShort(buy.button, buy.face, [] { return CityBuilder::Instance->CanAffordNextRestaurantForSale(); });
    block.m_PurchaseHeader = &MakeTitle(buy.node, "caption", {}, {{-58, 2}, {84, 36}}, 22);
    block.m_Cost = &MakeTitle(buy.node, "price", {}, {{44, 2}, {116, 30}}, 22, Palette::Maize);
    // Covers the name plaque: -6 + 56 puts it 50 above the card's centre, and the name stands at
    // 48 + 2 = 50 too. As a child of the button it comes and goes with it.
    MakePlaque(buy.node, "for-sale", {"Label", "for_sale"}, {{0, 56}, NamePlace.size}, Look::Danger);
}

void BuildKitchenButton(Node& card, BlockData& block)
{
    const KitButton kitchen =
        MakeButton(card, "edit", {.at = {106, MainButton.at.y}, .size = {52, 44}, .look = Look::Improve});
    block.m_RestaurantButton = &kitchen.button.OnClick([&block] { block.RestaurantIconClick(); });
    block.m_RestaurantIcon = &MakePicture(
        kitchen.node, "icon", SpriteResources::Instance->m_RestaurantIcons[block.m_RestaurantID], {{0, 3}, {35, 35}});
    block.m_ArrowFlash = &MakeUpgradeArrow(kitchen.node);
    block.m_UpgradeArrow = block.m_ArrowFlash->m_Img;
}

} // namespace

// The FlashingImage sits on the arrow's own node, so a caller that needs the picture as well takes
// it from m_Img, as BuildKitchenButton does.
FlashingImage& MakeUpgradeArrow(Node& button)
{
    Image& arrow = MakePicture(button, "arrow", "city/level-arrow", {{-3, -3}, {24, 24}, Anchor::TopRight});
    arrow.SetEnabled(false);
    Bob(arrow.GetNode(), 2, 0.8f);
    auto& flash = arrow.GetNode().Add<FlashingImage>();
    flash.m_Img = &arrow;
    return flash;
}

BlockData& BuildBlockPanel(const Street& street, int restaurant)
{
    const Sheet panel =
        MakeSheet(street.panels, fmt::format("panel-{}", restaurant), {.at = Street::SiteOf(restaurant)});
    panel.SetVisible(false);
    // Only the card of the restaurant in the middle is on, and the next one's must come on with its texts.
    panel.canvas.preparedWhileOff = true;
    panel.node.roles.staysNear = true;
    UIDisplayController& worlds = *UIDisplayController::Instance;
    // The three lists grow in step, so one index finds a panel's node, canvas and raycaster.
    // BuildBlocks calls in order of id, which makes that index the restaurant's id.
    worlds.m_InfoBlocks.push_back(&panel.node);
    worlds.m_CityInfoCanvases.push_back(&panel.canvas);
    worlds.m_CityInfoGraphRays.push_back(&panel.raycaster);

    auto& block = panel.node.Add<BlockData>();
    // The id has to be set before the builders below: one copies it into a handler and another
    // picks the kitchen icon by it.
    block.m_RestaurantID = restaurant;
    Node& card = MakeSurface(panel.node, "restaurant", Surface::Card, CardPlace).GetNode();
    BuildHeader(card, block);
    BuildOpenInfo(card, block);
    BuildWakeButton(card, block);
    BuildBuyButton(card, block);
    BuildKitchenButton(card, block);
    return block;
}

} // namespace zanto::scene
