// The row of restaurant icons that slides out from under the top bar.
#include "scene/city/city.h"

#include "core/shared/sprite_resources.h"
#include "core/tweens/image_anim.h"
#include "economy/city/block_position_set.h"
#include "economy/city/map_button_data.h"
#include "economy/city/ui_map_manager.h"
#include "engine/engine.h"
#include "scene/kit/behaviours.h"
#include "ui/overlays/taco_legacy_anim_controller.h"

namespace zanto::scene {
namespace {

// Width of a cell and the distance from one to the next, so the icons stand side by side without a
// gap.
constexpr int Step = 44;
constexpr float Height = 52;
// The bar's centre when it is out: half its height below the top bar, so its upper edge touches
// the top bar's lower edge.
constexpr float Shown = -Band::TopBar - Height / 2;
// Moved up by the bar's height and 4 more. With a top bar of 60, Shown is -86 and Hidden is -30,
// so the hidden bar ends at -56, 4 above the top bar's lower edge.
constexpr float Hidden = Shown + Height + 4;
constexpr float SlideSeconds = 0.3f;
constexpr Place Cell{{0, -1}, {Step, Step}, Anchor::Left};

// Needs m_RectTransform to be set already, as the gift is made inside that node.
void BuildGift(MapButtonData& icon)
{
    icon.m_HasAGift = true;
    icon.m_GiftImage = &MakePicture(*icon.m_RectTransform, "gift", "city/gift-0", {.at = {-9, -9}});
    icon.m_GiftImageAnim = &AddFlipbook(*icon.m_GiftImage, {ImageAnim::Frames(Sprites("city/gift", 4), 0.15f)});
    // Four frames of 0.15 s each make a round of 0.6 s, which repeats.
    icon.m_GiftImageAnim->m_Animations.front().m_IsLoop = true;
}

// The id is also the index of the restaurant's picture, so m_RestaurantIcons must be filled before
// the map is built.
MapButtonData& MakeIcon(Node& node, int id, bool hasGift)
{
    auto& icon = node.Add<MapButtonData>();
    icon.m_ID = id;
    icon.m_RectTransform = &node;
    icon.m_Highlight = &MakePicture(node, "highlight", "city/map-highlight");
    icon.m_ButtonImage = &MakePicture(node, "tile", "city/map-tile");
    icon.m_IconRestImage =
        &MakePicture(node, "restaurant", SpriteResources::Instance->m_RestaurantIcons[id], {.size = {32, 32}});
    // Made without a sprite; the icon keeps the pointer so that one can be set later.
    icon.m_StatusImage = &node.AddChild("status", {.at = {11, 11}}).Add<Image>();
    if (hasGift)
        BuildGift(icon);
    MakeTappable(node).OnClick([&icon] { icon.MapButtonClick(); });
    return icon;
}

TacoLegacyAnimController& MakeSlide(Node& owner, Node& bar)
{
    auto& animator = owner.Add<Animator>();
    // The bar has to be made active at time 0, since it starts inactive and MapUp leaves it so.
    animator.AddClip("MapDown", SlideSeconds)
        .Show(bar, {{0, true}})
        .MoveY(bar, {{0, Hidden}, {SlideSeconds, Shown, Ease::Out}});
    // The bar is switched off at the very end of the slide; any earlier and it would vanish while
    // still moving.
    animator.AddClip("MapUp", SlideSeconds)
        .MoveY(bar, {{0, Shown}, {SlideSeconds, Hidden, Ease::In}})
        .At(SlideSeconds, [&bar] { bar.SetActive(false); });
    bar.SetActive(false);

    auto& slide = owner.Add<TacoLegacyAnimController>();
    slide.m_LecagyAnimation = &animator;
    slide.m_ItsMap = true;
    return slide;
}

} // namespace

void BuildMinimap(Stage& stage, const Street& street)
{
    SpriteResources& sprites = *SpriteResources::Instance;
    sprites.m_MapIcon_Sleep = Sprite("city/map-sleep");
    sprites.m_MapIcon_OnSale = Sprite("city/map-sale");
    sprites.m_MapIcon_OnSale_Gift = Sprite("city/map-sale-gift");
    sprites.m_MapIcon_Gift = Sprite("city/map-gift");

    const Sheet sheet = stage.NewSheet(stage.NewPass("minimap", Depth::City + 50), "minimap");
    sheet.SetVisible(false);
    Node& bar = sheet.node.AddChild("map", {{0, Hidden}, {0, Height}, Anchor::TopEdge});
    // It reaches up behind the top bar, whose lower edge is curved.
    MakeBlocker(bar, "back", Palette::DeepPurple, {{0, 16}, {0, 32}, Anchor::Fill});
    MakeSolid(bar, "edge", Palette::Plum, {{}, {0, 2}, Anchor::BottomEdge});
    // One cell more than there are restaurants, for the trophy at the end: 10 restaurants would
    // make the row 44 * 11 = 484 wide.
    Node& row = bar.AddChild("row", {{}, {Step * (TacoBase::RESTSIZE + 1), Height}, Anchor::Left, {0, 0.5f}});

    auto& map = sheet.node.Add<UIMapManager>();
    map.m_CityCenterOnChild = &street.snap;
    map.m_OverlayCanvas = &sheet.canvas;
    map.m_GraphRay = &sheet.raycaster;
    map.m_MapAnimator = &MakeSlide(sheet.node, bar);
    map.m_Bar = &bar.Add<ScrollView>(row, ScrollView::Axis::Horizontal, false);
    map.m_ScreenReference = &sheet.node;
    map.m_MapAreaReference = &bar;
    map.m_SliderContent = &row;
    map.m_StepWidth = map.m_DistanceBetweenElements = Step;

    auto& cells = row.Add<BlockPositionSet>();
    cells.m_Prefix = "icon-";
    // Half a step, because blocks are placed by their centre: the cells lie at 22, 66, 110 and so
    // on.
    cells.m_InitPos = Step / 2;
    cells.m_Distance = Step;
    const std::vector<Table> rows = RestaurantRows();
    // Icons are added in the order of their ids, so the position in m_ButtonsData equals the id.
    // The balance needs at least RESTSIZE rows. Has is asked before Bool, so a row without a gift
    // entry counts as having none.
    for (int id = 0; id < TacoBase::RESTSIZE; ++id)
        map.m_ButtonsData.push_back(&MakeIcon(cells.AddBlock(Cell), id, rows[id].Has("gift") && rows[id].Bool("gift")));
    // Takes the last cell and is not put in m_ButtonsData, so it is a plain picture without a
    // click.
    MakePicture(cells.AddBlock(Cell), "trophy", "icons/trophy");
}

} // namespace zanto::scene
