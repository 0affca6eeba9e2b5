// The plate, with the tortilla that is rolled on it and the tacos that fly off.
#include "core/shared/sprite_resources.h"
#include "economy/city/city_builder.h"
#include "economy/counters/tps_text_manager.h"
#include "economy/roll/animation_manager.h"
#include "economy/roll/input_manager.h"
#include "economy/roll/taco_manager.h"
#include "economy/roll/tortilla_curl.h"
#include "economy/roll/tortilla_visual_controller.h"
#include "economy/sky/background_controller.h"
#include "progression/planets/camera_key_movement.h"
#include "scene/taco/taco_screen.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

constexpr int Carnes = TacoBase::MAXCARNES;
constexpr int Garnishes = 5;
// Enough for the fastest tapper not to restart one that is still on the screen.
constexpr int FlyingTacos = 10;

// Where the crease lies on a flat tortilla and on a folded one.
constexpr float CreaseAtRim = -97;
constexpr float CreaseFolded = 9;

void DressCarnes(TacoManager& tacos)
{
    SpriteResources& sprites = *SpriteResources::Instance;
    sprites.m_CarneSmallPieces = Sprites("carnes/filling", Carnes);
    sprites.m_CarneVeggetables = Sprites("table/garnish", Garnishes);
    sprites.m_FlyingTacos = Sprites("carnes/taco", Carnes);

    // The last few are desserts and marvels that want no onion.
    constexpr int FirstUngarnished = 25;
    tacos.m_CarneTextures = Sprites("carnes/tortilla", Carnes);
    for (int carne = 0; carne < Carnes; ++carne) {
        tacos.m_CarnePiecesIDx.push_back(carne);
        tacos.m_FlyingTacoIDx.push_back(carne);
        tacos.m_VeggetablesPiecesIDx.push_back(carne < FirstUngarnished ? 1 + carne % (Garnishes - 1) : 0);
    }
}

Material& MakePile(Node& plate)
{
    Node& pile = plate.AddChild("pile", {{}, {200, 200}});
    Material& material = pile.Add<Material>();
    pile.Add<Mesh>([&material](Painter& painter, const Mesh&, const Rect& rect) {
        const Sprite tortilla = material.GetTexture("_MainTex");
        painter.Turned(tortilla, {1, -8}, rect.Size(), 40, Color::Hex(0xd9a878));
        painter.Turned(tortilla, {-1, -4}, rect.Size(), 160, Color::Hex(0xefcfa0));
    });
    return material;
}

// Answers the filling.
Node& MakeTortilla(Node& plate, TacoManager& tacos, AnimationManager& roll)
{
    Node& tortilla = plate.AddChild("tortilla");
    Node& base = tortilla.AddChild("base");
    Node& direction = tortilla.AddChild("direction");
    Node& flap = tortilla.AddChild("flap");

    Node& heap = direction.AddChild("heap");
    Node& filling = heap.AddChild("filling");
    tacos.m_SmallMeatRenderers = {&MakePicture(filling, "meat", "carnes/filling-0")};
    tacos.m_VeggetablesRenderers = {&MakePicture(filling, "garnish", "table/garnish-1")};

    auto& visual = tortilla.Add<TortillaVisualController>();
    visual.m_Mat = &tortilla.Add<Material>();
    visual.m_Textures = tacos.m_CarneTextures;
    roll.m_PointHolder = &direction.AddChild("crease", {{0, CreaseAtRim}});
    visual.m_Point1 = roll.m_PointHolder;
    visual.m_Point2 = &roll.m_PointHolder->AddChild("ahead", {{0, 20}});
    tacos.m_TortillaVisualController = &visual;
    tacos.m_FrontTortillaMats.push_back(visual.m_Mat);

    auto& curl = tortilla.Add<TortillaCurl>();
    curl.m_Material = visual.m_Mat;
    curl.m_Filling = &filling;
    base.Add<Mesh>([&curl](Painter& painter, const Mesh&, const Rect&) { curl.PaintBase(painter); });
    flap.Add<Mesh>([&curl](Painter& painter, const Mesh&, const Rect&) { curl.PaintFlap(painter); });

    roll.m_TVC = &visual;
    roll.m_TacoContainer = &direction;
    roll.m_DistMinMax = {CreaseFolded, CreaseAtRim};
    // The fold scoops the filling up and pushes it ahead until it peeps out at the far rim.
    roll.m_Animator = &tortilla.Add<Animator>();
    roll.m_Animator->AddClip("Roll", 1)
        .Drive({{0, 4}, {0.45f, 16}, {1, 13}}, [&curl](float radius) { curl.m_CurlRadius = radius; })
        .MoveY(heap, {{0.3f, 0}, {1, 52}})
        .Squash(heap, {{0.3f, {1, 1}}, {1, {1.22f, 0.72f}}});
    return filling;
}

// Each takes over from the folded tortilla, at its size, and shrinks as it leaves. `serve` is called as it does.
void BuildFlyingTacos(Node& table, TacoManager& tacos, AnimationManager& roll, const std::function<void()>& serve)
{
    constexpr float Flight = 0.25f;
    for (int i = 0; i < FlyingTacos; ++i) {
        Node& direction = table.AddChild("flying-taco");
        Image& taco = MakePicture(direction, "taco", "carnes/taco-0");
        Node& node = taco.GetNode();
        node.SetActive(false);

        const float spin = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(20 + 9 * (i % 3));
        Animator& animator = direction.Add<Animator>();
        animator.AddClip("TacoFly", Flight)
            .Show(node, {{0, true}, {Flight, false}})
            .MoveY(node, {{0, 46}, {0.11f, 140, Ease::Linear}, {Flight, 60 + Screen::Size().y * 0.6f}})
            .Scale(node, {{0, 1}, {0.02f, 1.04f, Ease::Out}, {0.13f, 0.55f, Ease::InOut}, {Flight, 0.4f}})
            .Rotate(node, {{0, 0}, {Flight, spin}})
            .At(0, serve);

        roll.m_HalfTacoContainer.push_back(&direction);
        roll.m_SpriteHalfTaco.push_back(&animator);
        tacos.m_FlyingTacoRenderers.push_back(&taco);
    }
}

// The next filling lands with a plop and a few crumbs.
std::function<void()> AddServing(Node& table, Node& filling)
{
    Animator& plop = filling.Add<Animator>();
    plop.AddClip("Plop", 0.2f).Scale(filling, {{0, 0.55f}, {0.2f, 1, Ease::Back}});
    ParticleSystem& crumbs = MakeParticles(table, "crumbs",
                                           {.sprites = Sprites("carnes/vegetable", 6),
                                            .burst = 5,
                                            .life = {0.35f, 0.55f},
                                            .size = {11, 17},
                                            .speed = {260, 480},
                                            .rotation = {0, 360},
                                            .spin = {-400, 400},
                                            .area = {50, 50},
                                            .drag = 4});
    return [&plop, &crumbs] {
        plop.Play("Plop");
        crumbs.Play();
    };
}

void BuildSteam(Node& plate)
{
    MakeParticles(plate, "steam",
                  {.sprites = {Sprite("table/steam")},
                   .colors = {Color::White().WithAlpha(0.6f)},
                   .rate = 1.3f,
                   .life = {1.8f, 2.4f},
                   .size = {26, 34},
                   .speed = {18, 26},
                   .direction = {82, 98},
                   .area = {84, 24},
                   .sway = 3,
                   .endScale = 1.4f,
                   .fadeIn = 0.35f,
                   .fadeOut = 0.55f,
                   .playsOnCreate = true},
                  {0, 44});
}

void BuildSideDishes(Node& table)
{
    MakePicture(table, "salsa-verde", "table/salsa-verde", {{-126, -124}});
    MakePicture(table, "salsa-roja", "table/salsa-roja", {{-82, 146}});
}

// City taps count on the restaurant's picture, wherever the screen's height puts it.
void FitCityBand(InputManager& input)
{
    constexpr float Height = 185;
    const float screen = Screen::Size().y;
    const float foot = CityBuilder::Instance->m_RestaurantCanvasRectTs.front()->WorldPosition().y + screen / 2;
    input.m_MIN_YCityLMultiplier = foot / screen;
    input.m_MAX_YCityLMultiplier = (foot + Height) / screen;
    // The signposts' arrows reach right up to the block.
    input.m_BaseSeparatorWidth = 0;
}

} // namespace

void BuildPlate(Stage& stage, const TacoScreen& screen)
{
    // In this order, so that a touch is read, turned into progress and drawn in one frame.
    auto& input = stage.Manager<InputManager>("input");
    auto& roll = stage.Manager<AnimationManager>("roll");
    auto& tacos = stage.Manager<TacoManager>("tacos");
    DressCarnes(tacos);
    tacos.m_BGController = BackgroundController::Instance;

    BuildSideDishes(screen.table);
    Node& plate = screen.table.AddChild("plate");
    MakePicture(plate, "dish", "table/plate");
    MakePicture(plate, "lime", "table/lime", {{92, -90}}).GetNode().SetRotation(42);
    tacos.m_FrontTortillaMats = {&MakePile(plate)};
    Node& filling = MakeTortilla(plate, tacos, roll);
    BuildSteam(plate);
    BuildFlyingTacos(screen.table, tacos, roll, AddServing(screen.table, filling));

    const Table balance = Balance("taco").Sub("roll");
    roll.m_BGTacoContrainer = &plate;
    roll.m_MinDistance = balance.Float("min_distance");
    roll.m_MaxDistance = balance.Float("max_distance", {roll.m_MinDistance + 1});

    // Amounts rise from above the plate: on the filling they would be lost.
    TPSTextManager::Instance->m_PositionOffset = {0, 152};
    TPSTextManager::Instance->m_TortillaRadius = 26;

    // Touches on the belt and on the top bar belong to their buttons.
    input.m_AnimManager = &roll;
    input.m_minYTortillaValue = (Band::Bottom + Band::Belt) / Screen::Size().y;
    input.m_minYWithMoreButtonsValue = (Band::Bottom - UIMoreButtons::m_HidePosition) / Screen::Size().y;
    input.m_maxYTortillaValue = 1 - Band::TopBar / Screen::Size().y;
    stage.Later([&stage, &input] {
        FitCityBand(input);
        input.m_SliderMain = UIDisplayController::Instance->m_SliderCanvas;
        input.m_PerkCamera = stage.One<CameraKeyMovement>().m_Cam;
    });
}

} // namespace zanto::scene
