// The piñatas on their ropes, and the bar that fills for the next one.
#include "core/shared/sprite_resources.h"
#include "core/tweens/rect_anim.h"
#include "economy/counters/screen_counter.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_particles.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/pinatas/pinata_popup.h"
#include "progression/pinatas/talisman_pinata.h"
#include "scene/kit/balance.h"
#include "scene/kit/behaviours.h"
#include "scene/shell/shell.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

// Registers a design's pictures; it takes one hit for each whole one.
PinataPhysics::PinataData AddDesign(std::string_view name, int hits, bool special)
{
    // All designs share this one list and keep only positions in it, so nothing may be taken out
    // or reordered once a design has been added.
    SpriteList& sprites = SpriteResources::Instance->m_PinataSprites;
    // Takes a hit's number as well as a half's name, and returns the position of the picture it
    // has just added.
    const auto add = [&](const auto& part) {
        sprites.emplace_back(fmt::format("pinatas/{}-{}", name, part));
        return static_cast<int>(sprites.size()) - 1;
    };

    PinataPhysics::PinataData design{.m_LifePoints = hits};
    for (int taken = 0; taken < hits; ++taken)
        design.m_FullIDxs.push_back(add(taken));
    // Only a special design has its halves the plain way round. For the others `m_LeftIDx` points
    // at the picture called "right" and `m_RightIDx` at the one called "left".
    design.m_LeftIDx = add(special ? "left" : "right");
    design.m_RightIDx = add(special ? "right" : "left");
    return design;
}

PinataParticles& MakeDebris(Node& parent, Node& pinata)
{
    // The debris hangs beside the rope and not on it, and its particles don't follow their node,
    // so pieces already in the air keep their own course while the piñata swings. `m_Target` ties
    // it to the piñata.
    Node& node = parent.AddChild("debris");
    auto& debris = node.Add<PinataParticles>();
    debris.m_Target = &pinata;
    debris.m_Burst = &MakeParticles(node, "paper",
                                    {.sprites = {Sprite("table/confetti")},
                                     .colors = FestiveColors,
                                     .burst = 22,
                                     .life = {0.6f, 1},
                                     .size = {7, 12},
                                     .speed = {160, 380},
                                     .spin = {-500, 500},
                                     .gravity = {0, -260},
                                     .drag = 3,
                                     .followsNode = false});
    // The rate of 12 lasts for 0.3 seconds, which adds three or four sweets to the burst of 4.
    // With no drag and a stronger pull than the paper's, they drop where the paper floats.
    debris.m_Trail = &MakeParticles(node, "sweets",
                                    {.sprites = Sprites("pinatas/sweet", 3),
                                     .rate = 12,
                                     .burst = 4,
                                     .duration = 0.3f,
                                     .life = {0.8f, 1.1f},
                                     .size = {16, 22},
                                     .speed = {60, 190},
                                     .direction = {20, 160},
                                     .spin = {-300, 300},
                                     .area = {30, 20},
                                     .gravity = {0, -800},
                                     .followsNode = false});
    return debris;
}

// Only references, for wiring up the manager. The nodes hold the components, so a rig may go out
// of scope once it has been read.
struct Rig {
    PinataPhysics& physics;
    RecTAnim& hoist;
    Button& button;
};

// A piñata on a rope that is tied above the top of the screen; `at` is where its middle rests, from the top centre.
Rig MakeRig(Node& parent, std::string name, Vec2 at, float scale, float swing)
{
    // Each design on either rope is shown in a box with the proportions of this one picture,
    // whatever the size of its own.
    const Vec2 size = Sprite("pinatas/sol-0").Size() * scale;
    const Vec2 lowered{at.x, 0};
    // Raised, the piñata's middle is one whole height above the top of the screen. At -160 with a
    // height of 200, the knot goes up to 360, the middle to 200 and the lower edge to 100, so
    // nothing peeps in.
    const Vec2 raised{at.x, size.y - at.y};

    Node& knot = parent.AddChild(name + "-rope", {raised, {}, Anchor::Top});
    RecTAnim& hoist = AddMover(knot);
    // The order counts, as the movements are told apart by position: the first lowers, the second
    // hoists. Lowering overshoots by 12 and then settles back. Only its first goal names a
    // starting point.
    hoist.m_Animations = {
        {.m_AnimGoals = {{true, raised, lowered - Vec2{0, 12}, 0.3f}, {false, {}, lowered, 0.12f}}},
        {.m_AnimGoals = {{false, {}, raised, 0.2f}}},
    };

    auto& physics = knot.Add<PinataPhysics>();
    physics.m_PinataRectT = &knot;
    // The rope hangs from its upper end and reaches 4 into the piñata, so no gap shows. At -160
    // with a height of 200 it is 160 - 100 + 4 = 64 long, and the piñata begins at 60.
    physics.m_RopeImg = &knot.AddChild("rope", {.size = {8 * scale, -at.y - size.y / 2 + 4}, .pivot = {0.5f, 1}})
                             .Add<Image>(Sprite("pinatas/rope"));

    const auto addPart = [&](std::string part) {
        return &knot.AddChild(std::move(part), {{0, at.y}, size}).Add<Image>();
    };
    // The halves come before the whole piñata, so the whole one lies on top. All three hang from
    // the knot, as the rope does, so turning the knot swings them together. `name` is moved from
    // in the last call and can't be used after it.
    physics.m_PinataImg_PartL = addPart("left");
    physics.m_PinataImg_PartR = addPart("right");
    physics.m_PinataImg_Full = addPart(std::move(name));
    physics.m_PinataRectT_L = &physics.m_PinataImg_PartL->GetNode();
    physics.m_PinataRectT_R = &physics.m_PinataImg_PartR->GetNode();

    Node& body = physics.m_PinataImg_Full->GetNode();
    physics.m_PinatasParticles = &MakeDebris(parent, body);
    physics.m_MaxAngle = swing;
    physics.m_GravityAccel = 3;
    // Tied to the swing, so a wider one loses proportionally more: about 1.43 for a swing of 10,
    // 1.29 for 9.
    physics.m_decrementRate = swing / 7;
    physics.m_clickPush = 1.3f;

    Button& button = MakeTappable(body, SFXGroups::None);
    // The piñata starts out of sight, so its button is off until something enables it.
    button.SetEnabled(false);
    return {physics, hoist, button};
}

void HangPinatas(Node& parent, PinataManager& pinatas)
{
    const Rig normal = MakeRig(parent, "pinata", {2, -160}, 1.2f, 10);
    // Braces add the designs from left to right. If the list was empty, "estrella" takes 0 to 6
    // (five whole pictures and two halves), "burro" 7 to 13 and "chile" 14 to 20; "sol" below then
    // takes 21 to 30, with eight whole ones.
    normal.physics.m_PinatasData = {AddDesign("estrella", 5, false), AddDesign("burro", 5, false),
                                    AddDesign("chile", 5, false)};
    // The flag tells the manager which piñata was hit: false for this one, true for the super one.
    normal.button.OnClick([&pinatas] { pinatas.PinataClick(false); });
    pinatas.m_NormalPinataPhysics = &normal.physics;
    pinatas.m_NormalPinataAnim = &normal.hoist;
    pinatas.m_NormalPinataButton = &normal.button;

    const Rig super = MakeRig(parent, "super-pinata", {-8, -280}, 1.6f, 9);
    super.physics.m_PinatasData = {AddDesign("sol", 8, true)};
    super.button.OnClick([&pinatas] { pinatas.PinataClick(true); });
    pinatas.m_SpecialPinataPhysics = &super.physics;
    pinatas.m_SpecialPinataAnim = &super.hoist;
    pinatas.m_SpecialPinataButton = &super.button;
}

void BuildFillBar(Node& belt, PinataPopup& popup)
{
    Node& bar = MakePicture(belt, "pinata-bar", "table/bar", {{-104, 0}, {142, 22}, Anchor::Right}).GetNode();
    // The popup keeps both pictures, so the filler can change between them. The filler is made
    // from the first, which must therefore be set before it.
    popup.m_BarNormal = Sprite("table/fill-pinata");
    popup.m_BarFlash = Sprite("table/fill-flash");
    popup.m_BarFiller = &MakePicture(bar, "fill", popup.m_BarNormal);
    popup.m_BarFiller->fillAmount = 0;
    popup.m_PinataIcon = &MakePicture(bar, "icon", "pinatas/icon", {{2, 2}, {}, Anchor::Right});
    Sway(popup.m_PinataIcon->GetNode(), 8);
}

void BuildTalisman(Stage& stage, Node& parent, PinataManager& pinatas)
{
    auto& talisman = stage.Manager<TalismanPinata>("pinata-talisman");
    talisman.m_Counter =
        &MakeScreenCounter(parent, "talisman", "pinatas/icon", {{-6, -192}, {}, Anchor::TopRight, {1, 0.5f}});
    talisman.m_Counter->m_Button->OnClick([&talisman] { talisman.OnClick(); });
    pinatas.m_PinataTalismanController = &talisman;
    // The manager and the talisman hold the same counter, so a change by one shows for the other;
    // taps go to the talisman alone.
    pinatas.m_MultiPinataScreenCounter = talisman.m_Counter;
}

// A size and its weight belong together by position, so the two lists in the balance must be
// edited in step.
void ReadSizes(const Table& table, PinataManager::Pair& sizes, PinataManager::Pair& weights)
{
    ReadInto(sizes, table, "sizes", Positive);
    ReadInto(weights, table, "weights", Positive);
}

// The "normal" and "super" tables have the same layout and differ only in where they are stored:
// the super values go to the fields with `Sp` or `Special` in their names.
void ReadBalance(PinataManager& pinatas)
{
    const Table balance = Balance("pinatas");
    pinatas.m_TimeToCreateAPinata = balance.Float("fill_seconds", Positive);
    pinatas.m_PinataMultForActivity = balance.Float("fill_rate_in_combo", Positive);
    pinatas.m_ChefUpgradeAmount = balance.Int("chef_levels", Positive);

    const Table normal = balance.Sub("normal");
    ReadInto(pinatas.m_NormalPrizeProbs, normal, "prizes", Positive);
    ReadSizes(normal.Sub("tacos"), pinatas.m_TacosMultipliers, pinatas.m_TacosProbs);
    ReadSizes(normal.Sub("chili_coins"), pinatas.m_ChiliCoinValues, pinatas.m_ChiliCoinProbs);
    ReadSizes(normal.Sub("tip"), pinatas.m_ZantoTipMultipliers, pinatas.m_ZantoTipProbs);

    const Table super = balance.Sub("super");
    ReadInto(pinatas.m_SpecialPrizeProbs, super, "prizes", Positive);
    ReadSizes(super.Sub("tacos"), pinatas.m_SpTacosMultiplier, pinatas.m_SpTacosProbs);
    ReadSizes(super.Sub("chili_coins"), pinatas.m_SpChiliCoinValues, pinatas.m_SpChiliCoinProbs);
    ReadSizes(super.Sub("tip"), pinatas.m_SpZantoTipMultipliers, pinatas.m_SpZantoTipProbs);
}

} // namespace

void BuildPinatas(Stage& stage, const TacoScreen& screen, Node& belt)
{
    SpriteResources& sprites = *SpriteResources::Instance;
    sprites.m_NPinataPrizes = Sprites("pinatas/prize", 6);
    sprites.m_SPinataPrizes = Sprites("pinatas/super-prize", 6);
    sprites.m_BoostPrizes = Sprites("store/boost", 4);

    auto& pinatas = stage.Manager<PinataManager>("pinatas");
    ReadBalance(pinatas);
    BuildTalisman(stage, screen.widgets, pinatas);
    HangPinatas(screen.widgets, pinatas);
    // The popup has to exist before the fill bar, whose parts are stored in it, and the icon can
    // be copied to the manager only after the bar has made it. In another order the manager would
    // get no icon.
    pinatas.m_Popup = &BuildPinataPrize(stage, pinatas);
    BuildFillBar(belt, *pinatas.m_Popup);
    pinatas.m_PinataIcon = pinatas.m_Popup->m_PinataIcon;
}

} // namespace zanto::scene
