#include "core/effects/ui_scale_fade_anim.h"
#include "core/shared/sprite_resources.h"
#include "core/tweens/rect_anim.h"
#include "core/tweens/rect_move.h"
#include "economy/counters/screen_counter.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_particles.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/pinatas/pinata_popup.h"
#include "progression/pinatas/talisman_pinata.h"
#include "scene/shell/shell.h"
#include "scene/taco/taco_screen.h"

namespace zanto::scene {
namespace {

// Registers a design's pictures; it takes one hit for each whole one.
PinataPhysics::PinataData AddDesign(std::string_view name, int hits, bool special)
{
    SpriteList& sprites = SpriteResources::Instance->m_PinataSprites;
    const auto add = [&](const auto& part) {
        sprites.emplace_back(fmt::format("pinatas/{}-{}", name, part));
        return static_cast<int>(sprites.size()) - 1;
    };

    PinataPhysics::PinataData design{.m_LifePoints = hits};
    for (int taken = 0; taken < hits; ++taken)
        design.m_FullIDxs.push_back(add(taken));
    design.m_LeftIDx = add(special ? "left" : "right");
    design.m_RightIDx = add(special ? "right" : "left");
    return design;
}

PinataParticles& AddDebris(Node& parent, Node& pinata)
{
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

struct Rig {
    PinataPhysics& physics;
    RecTAnim& hoist;
    Button& button;
};

// A piñata on a rope that is tied above the top of the screen; `at` is where its middle rests, from the top centre.
Rig AddRig(Node& parent, std::string name, Vec2 at, float scale, float swing)
{
    const Vec2 size = Sprite("pinatas/sol-0").Size() * scale;
    const Vec2 lowered{at.x, 0};
    const Vec2 raised{at.x, size.y - at.y};

    Node& knot = parent.AddChild(name + "-rope", {raised, {}, Anchor::Top});
    auto& hoist = knot.Add<RecTAnim>();
    hoist.m_RectTransformMove = &knot.Add<RecTMove>();
    hoist.m_Animations = {
        {.m_AnimGoals = {{true, raised, lowered - Vec2{0, 12}, 0.3f}, {false, {}, lowered, 0.12f}}},
        {.m_AnimGoals = {{false, {}, raised, 0.2f}}},
    };

    auto& physics = knot.Add<PinataPhysics>();
    physics.m_PinataRectT = &knot;
    physics.m_RopeImg = &knot.AddChild("rope", {.size = {8 * scale, -at.y - size.y / 2 + 4}, .pivot = {0.5f, 1}})
                             .Add<Image>(Sprite("pinatas/rope"));

    const auto addPart = [&](std::string part) {
        return &knot.AddChild(std::move(part), {{0, at.y}, size}).Add<Image>();
    };
    physics.m_PinataImg_PartL = addPart("left");
    physics.m_PinataImg_PartR = addPart("right");
    physics.m_PinataImg_Full = addPart(std::move(name));
    physics.m_PinataRectT_L = &physics.m_PinataImg_PartL->GetNode();
    physics.m_PinataRectT_R = &physics.m_PinataImg_PartR->GetNode();

    Node& body = physics.m_PinataImg_Full->GetNode();
    physics.m_PinatasParticles = &AddDebris(parent, body);
    physics.m_MaxAngle = swing;
    physics.m_GravityAccel = 3;
    physics.m_decrementRate = swing / 7;
    physics.m_clickPush = 1.3f;

    Button& button = MakeTappable(body, SFXGroups::None);
    button.SetEnabled(false);
    return {physics, hoist, button};
}

void HangPinatas(Node& parent, PinataManager& pinatas)
{
    const Rig normal = AddRig(parent, "pinata", {2, -160}, 1.2f, 10);
    normal.physics.m_PinatasData = {AddDesign("estrella", 5, false), AddDesign("burro", 5, false),
                                    AddDesign("chile", 5, false)};
    normal.button.OnClick([&pinatas] { pinatas.PinataClick(false); });
    pinatas.m_NormalPinataPhysics = &normal.physics;
    pinatas.m_NormalPinataAnim = &normal.hoist;
    pinatas.m_NormalPinataButton = &normal.button;

    const Rig super = AddRig(parent, "super-pinata", {-8, -280}, 1.6f, 9);
    super.physics.m_PinatasData = {AddDesign("sol", 8, true)};
    super.button.OnClick([&pinatas] { pinatas.PinataClick(true); });
    pinatas.m_SpecialPinataPhysics = &super.physics;
    pinatas.m_SpecialPinataAnim = &super.hoist;
    pinatas.m_SpecialPinataButton = &super.button;
}

void AddFillBar(Node& belt, PinataPopup& popup)
{
    Node& bar = MakePicture(belt, "pinata-bar", "table/bar", {{-104, 0}, {142, 22}, Anchor::Right}).GetNode();
    popup.m_BarNormal = Sprite("table/fill-pinata");
    popup.m_BarFlash = Sprite("table/fill-flash");
    popup.m_BarFiller = &MakePicture(bar, "fill", popup.m_BarNormal);
    popup.m_BarFiller->fillAmount = 0;
    popup.m_PinataIcon = &MakePicture(bar, "icon", "pinatas/icon", {{2, 2}, {}, Anchor::Right});
    Sway(popup.m_PinataIcon->GetNode(), 8);
}

void AddPrizeButtons(Node& frame, PinataPopup& popup, PinataManager& pinatas)
{
    const Vec2 size{116, 48};
    const TwoLineButton video = MakeVideoButton(frame, "video", size);
    video.button.OnClick([&pinatas] { pinatas.FreeButtonClick(); });
    popup.m_FreeButton = &video.button.button;
    popup.m_RectFreeBtn = &video.button.node;
    popup.m_FreeHeaderText = &video.header;
    popup.m_FreeContentText = &video.content;
    popup.m_FreeBtnPos = {-62, -84};
    popup.m_FreeBtnNoPremPos = {-62, -112};

    const TwoLineButton coins =
        MakeTwoLineButton(frame, "double", {.at = {62, -84}, .size = size, .look = Look::Premium});
    coins.button.OnClick([&pinatas] { pinatas.PremiumButtonClick(); });
    popup.m_PremiumButton = &coins.button.button;
    popup.m_PremiumHeaderText = &coins.header;
    popup.m_PremiumContentText = &coins.content;

    popup.m_LoneCoinButton = &MakeTappable(popup.m_RectPrizeIcon->AddChild("lone-coin", {{}, {70, 70}}));
    popup.m_LoneCoinButton->OnClick([&pinatas] { pinatas.PremiumButtonClick(); });

    const KitButton ok = MakeButton(frame, "ok", {.size = {140, 42}, .label = {"Button", "ok"}});
    ok.OnClick([&pinatas] { pinatas.AcceptButtonClick(); });
    popup.m_RectOKBtn = &ok.node;
    popup.m_OKBtnPos = {0, -135};
    popup.m_OKBtnPosNoPrem = {62, -112};
    popup.m_OKBtnPosBoost = {0, -108};
}

PinataPopup& BuildPrizePopup(Stage& stage, PinataManager& pinatas)
{
    const Popup frame = MakePopup(stage, "pinata-prize", {.size = PopUpSize::px630, .titled = true});
    auto& popup = frame.node.Add<PinataPopup>();
    popup.m_PinataCanvas = &frame.canvas;
    popup.m_Raycaster = &frame.raycaster;

    // A boost comes in a lower frame.
    const float drop = (PopupFrameSize(PopUpSize::px630).y - PopupFrameSize(PopUpSize::px540).y) / 2;
    popup.m_PrizeHeader = frame.title;
    popup.m_RectHeader = frame.title->GetNode().Parent();
    const float headerY = popup.m_RectHeader->Position().y;
    popup.m_HeaderPositions = {headerY - drop, headerY};

    const Showcase showcase = MakeShowcase(frame.node, {});
    showcase.node.SetSiblingIndex(0);
    popup.m_RectPrizeIcon = &showcase.node;
    popup.m_PrizeIcon = &showcase.picture;
    popup.m_PrizeIconPositions = {0, 98};
    popup.m_PrizeIconPosBoost = {0, 98 - drop};
    popup.m_Animator = &frame.node.Add<UIScaleFadeAnim>();
    popup.m_Animator->m_Targets = {&showcase.picture};

    ParticleSettings confetti = ConfettiBurst(50);
    confetti.rate = 14;
    popup.m_PrizeParticles = &showcase.sparks;
    popup.m_SuperPrizeParticles = &MakeParticles(frame.node, "confetti", confetti);
    popup.m_SuperPrizeParticles->GetNode().SetSiblingIndex(1);
    popup.m_TransParticles = {&popup.m_SuperPrizeParticles->GetNode()};
    popup.m_ParticlesPositions = {popup.m_PrizeIconPosBoost.y, popup.m_PrizeIconPositions.y};

    popup.m_DescriptionPrizeText = &MakeText(frame.node, "description", {}, {{}, {240, 42}}, 15);
    popup.m_DescriptionBoostText = &MakeText(frame.node, "boost-description", {}, {{0, -30}, {230, 76}}, 16);
    popup.m_RectInstructions = &popup.m_DescriptionPrizeText->GetNode();
    popup.m_InstructionsPositions = {20 - drop, 20};

    Node& plate = MakeSurface(frame.node, "plate", Surface::Dark, {{}, {140, 46}}).GetNode();
    popup.m_RectInfoHolder = &plate;
    popup.m_DynamicPrizeInfo =
        &MakeStrong(plate, "caption", {}, {{0, -11}, {-12, 15}, Anchor::TopEdge}, 12, Palette::Masa);
    popup.m_DynamicPrizeText =
        &MakeTitle(plate, "value", {}, {{0, 16}, {-12, 28}, Anchor::BottomEdge}, 21, Palette::Maize);
    popup.m_HolderSizes = {140, 220};
    popup.m_InfoHolderPositions = {-28 - drop, -28};

    AddPrizeButtons(frame.node, popup, pinatas);
    return popup;
}

void AddTalisman(Stage& stage, Node& parent, PinataManager& pinatas)
{
    auto& talisman = stage.Manager<TalismanPinata>("pinata-talisman");
    talisman.m_Counter =
        &MakeScreenCounter(parent, "talisman", "pinatas/icon", {{-6, -192}, {}, Anchor::TopRight, {1, 0.5f}});
    talisman.m_Counter->m_Button->OnClick([&talisman] { talisman.OnClick(); });
    pinatas.m_PinataTalismanController = &talisman;
    pinatas.m_MultiPinataScreenCounter = talisman.m_Counter;
}

void ReadSizes(const Table& table, PinataManager::Pair& sizes, PinataManager::Pair& weights)
{
    ReadInto(sizes, table, "sizes");
    ReadInto(weights, table, "weights");
}

void Tune(PinataManager& pinatas)
{
    const Table tuning = Balance("pinatas");
    pinatas.m_TimeToCreateAPinata = tuning.Float("fill_seconds", Positive);
    pinatas.m_PinataMultForActivity = tuning.Float("fill_rate_in_combo", Positive);
    pinatas.m_ChefUpgradeAmount = tuning.Int("chef_levels", Positive);

    const Table normal = tuning.Sub("normal");
    ReadInto(pinatas.m_NormalPrizeProbs, normal, "prizes");
    ReadSizes(normal.Sub("tacos"), pinatas.m_TacosMultipliers, pinatas.m_TacosProbs);
    ReadSizes(normal.Sub("chili_coins"), pinatas.m_ChiliCoinValues, pinatas.m_ChiliCoinProbs);
    ReadSizes(normal.Sub("tip"), pinatas.m_ZantoTipMultipliers, pinatas.m_ZantoTipProbs);

    const Table super = tuning.Sub("super");
    ReadInto(pinatas.m_SpecialPrizeProbs, super, "prizes");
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
    Tune(pinatas);
    AddTalisman(stage, screen.widgets, pinatas);
    HangPinatas(screen.widgets, pinatas);
    pinatas.m_Popup = &BuildPrizePopup(stage, pinatas);
    AddFillBar(belt, *pinatas.m_Popup);
    pinatas.m_PinataIcon = pinatas.m_Popup->m_PinataIcon;
}

} // namespace zanto::scene
