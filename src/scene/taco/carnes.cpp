// The recipes and the overlay that sells them.
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/carnes/carne_button_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/carnes/ui_carne_manager.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell.h"
#include "scene/taco/taco_screen.h"
#include "ui/worlds/ui_center_on_child_vert.h"

namespace zanto::scene {
namespace {

// This one count sizes the sprites, the costs, the rows and the snap points, which are all matched
// by index.
constexpr int Carnes = TacoBase::MAXCARNES;
constexpr Vec2 RowSize{304, 72};
constexpr float RowSpacing = 5;
// The strip kept free above the list. The total boxes are 42 high and centred 43 below the top, so
// they end at 64 and leave 4 before the first row. Taller boxes need a larger value here.
constexpr float TotalsHeight = 68;

void BuildRecipes(Stage& stage)
{
    auto& carnes = stage.Manager<CarneManager>("carnes");
    const Table balance = Balance("taco").Sub("carnes");
    carnes.m_carneMultValue = balance.Float("value", Positive);
    carnes.m_carneGrowth = balance.Float("growth", Positive);
    carnes.m_LvCostFactor = balance.Float("level_cost", Positive);
    carnes.m_productionFactor = balance.Float("production_factor", Positive);
    // The number of costs is passed along because the loop below indexes the result for every
    // recipe.
    const std::vector<double> costs = balance.Doubles("base_costs", Carnes);
    for (int carne = 0; carne < Carnes; ++carne)
        carnes.m_Carnes[carne].m_BaseCost = costs[carne];
}

struct Total {
    Image& holder;
    Label& title;
    Label& value;
};

// The two boxes are 146 wide and stand at -77 and 77, so they cover -150 to -4 and 4 to 150, with
// 8 between them.
Total MakeTotal(Node& body, std::string name, float x)
{
    Image& holder = MakeSurface(body, std::move(name), Surface::Dark, {{x, -43}, {146, 42}, Anchor::Top});
    return {holder, MakeStrong(holder.GetNode(), "title", {}, {{0, 12}, {136, 15}}, 12, Palette::Turquoise),
            MakeTitle(holder.GetNode(), "value", {}, {{0, -7}, {136, 24}}, 18)};
}

void BuildTotals(Node& body, UICarneManager& list)
{
    list.m_Header_TPD = &MakeTitle(body, "yield", {}, {{0, -10}, {300, 22}, Anchor::Top}, 15);

    const Total carnes = MakeTotal(body, "total", -77);
    // The first box is kept as a node and the second, below, as an image, because the manager's
    // two fields differ in type.
    list.m_TPD_Holder = &carnes.holder.GetNode();
    list.m_Title_TotalTPD = &carnes.title;
    list.m_TotalTPD = &carnes.value;

    const Total sun = MakeTotal(body, "sun-power", 77);
    list.m_SunPower_Holder = &sun.holder;
    list.m_Title_SunPower = &sun.title;
    list.m_SunPower = &sun.value;
}

// Builds one row in its locked look and gives the row data everything it needs to change that
// look. The parts for all states are made at once, so changing state means switching parts and
// never building any.
CarneButtonData& MakeRow(Node& content, int carne)
{
    Image& holder = MakePicture(content, fmt::format("carne-{}", carne), "table/card-locked", {{}, RowSize});
    Node& node = holder.GetNode();
    auto& row = node.Add<CarneButtonData>();
    row.m_CarneID = carne;
    row.m_Holder = &holder;
    row.m_BoughtCard = Sprite("table/card-bought");
    row.m_OfferCard = Sprite("table/card-offer");
    // Taken from the picture itself, so the locked card is named in one place only. It must be
    // read before anything changes the holder's sprite.
    row.m_LockedCard = holder.sprite;

    const Place picture{{37, 2}, {58, 58}, Anchor::Left};
    row.m_CarneImage = &MakePicture(node, "picture", SpriteResources::Instance->m_Carnes[carne], picture);
    // Centred on the same spot as the picture, so that one can stand in for the other.
    row.m_QuestionMark = &MakePicture(node, "unknown", "table/question", {picture.at, {}, Anchor::Left});

    // The first row has no button, and a story to tell instead.
    const float width = carne == 0 ? 226 : 134;
    // The text starts at x = 70 in a row 304 wide. With 134 it ends at 204, just short of the
    // button, which covers 207 to 297; with 226 it runs to 296 and uses the button's place too.
    row.m_Description = &MakeTitle(node, "description", {}, {{70, 2}, {width, 62}, Anchor::Left, {0, 0.5f}}, 14,
                                   Palette::Cream, Align::Left);

    const Vec2 corner{-52, 2};
    // Button, lock and trophy are made for row 0 as well, so the row's pointers are set whichever
    // recipe it shows. All three share one corner and are meant to take turns there.
    const TwoLineButton buy = MakeTwoLineButton(node, "buy", {.at = corner, .size = {90, 50}, .anchor = Anchor::Right});
    buy.button.OnClick([&row] { row.Upgrade(); });
    row.m_Btn = &buy.button.button;
    row.m_Btn_BG = &buy.button.face;
    // The recipe's number is read from the row and its cost asked for at each check, so the button
    // follows the price as the level rises.
    GreyWhenShort(buy.button.button, buy.button.face, [&row] {
        return GameData::Instance->CanAfford(CarneManager::Instance->GetCarneCost2(row.m_CarneID));
    });
    row.m_Header_Btn = &buy.header;
    row.m_Content_Btn = &buy.content;
    row.m_Lock = &MakePicture(node, "lock", "icons/lock", {corner, {}, Anchor::Right});
    row.m_MaxLevelIcon = &MakePicture(node, "mastered", "icons/trophy", {corner, {44, 44}, Anchor::Right});
    return row;
}

// For each row, the scroll value that brings it near the middle with a whole row at the top, so that the list never
// rests with a row cut under its totals; the top of the list is 1.
std::vector<float> SnapPoints(float viewHeight)
{
    // One row with its spacing is 72 + 5 = 77. In a view 400 high, (400 / 77 - 1) / 2 is about
    // 2.1, so two whole rows stay above the chosen one. With 20 recipes the travel would be 1540 -
    // 400 = 1140, and row 5 would get 1 - 3 * 77 / 1140, about 0.80. Rows 0 to 2 are clamped to 1,
    // and rows near the end to 0. The rows together must be taller than the view, since travel is
    // the divisor.
    const float pitch = RowSize.y + RowSpacing;
    const float travel = Carnes * pitch - viewHeight;
    const int rowsAbove = std::max(static_cast<int>((viewHeight / pitch - 1) / 2), 0);
    std::vector<float> points;
    for (int row = 0; row < Carnes; ++row)
        points.push_back(1 - Clamp01(static_cast<float>(row - rowsAbove) * pitch / travel));
    return points;
}

} // namespace

void BuildCarnes(Stage& stage, const TacoScreen& screen)
{
    // The sprites must be in place before the rows are made, because MakeRow takes each picture
    // from here by the recipe's number.
    SpriteResources::Instance->m_Carnes = Sprites("carnes/icon", Carnes);
    BuildRecipes(stage);

    const Overlay overlay = MakeOverlay(stage, "carne-list", {.id = OverlayID::Carne, .title = {"Button", "carnes"}});
    auto& list = stage.Manager<UICarneManager>("carne-overlay");
    list.m_OverlayCanvases = {&overlay.sheet.canvas};
    list.m_GraphRays = {&overlay.sheet.raycaster};
    list.m_SliderCamera = &overlay.camera;
    list.m_SliderAnimator = &overlay.slider;
    BuildTotals(overlay.body, list);

    // Shortens the list by the totals' height and lowers its centre by half of that, so only the
    // top edge moves and the bottom stays on the body's edge.
    const List rows =
        MakeList(overlay.body, "rows", {{0, -TotalsHeight / 2}, {0, -TotalsHeight}, Anchor::Fill}, RowSpacing);
    // Rows are added in the order of the recipes, so a position in m_ButtonsData is the recipe's
    // number, and the snap points follow the same order.
    for (int carne = 0; carne < Carnes; ++carne)
        list.m_ButtonsData.push_back(&MakeRow(rows.content, carne));
    list.m_SliderMovilCanvasRect = &rows.node;
    list.m_SliderInitialPosY = rows.node.Position().y;
    list.m_CenterOnChild = &rows.node.Add<UICenterOnChildVert>();
    list.m_CenterOnChild->m_ScrollDependent = &rows.view;
    // Computed from the list's size after the totals have been taken off, so this has to follow
    // MakeList.
    list.m_CenterOnChild->m_Points = SnapPoints(rows.node.Size().y);

    list.m_UpgradeParticles = &MakeParticles(overlay.body, "sparkles", SparkleBurst());
    // These fly over the taco's table and not in the overlay, so they belong to the screen behind
    // the list.
    list.m_TacoUpgradeParticles = &MakeParticles(screen.table, "new-recipe", ConfettiBurst(60));
}

} // namespace zanto::scene
