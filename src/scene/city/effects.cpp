// The one-shot effects: bursts over a restaurant, showers over the whole screen, and the items' fireworks.
#include "scene/city/city.h"

#include "economy/city/city_builder.h"
#include "economy/city/visual_restaurant_controller.h"
#include "economy/restaurants/ingredient_fx.h"
#include "economy/sky/camera_scale.h"
#include "economy/sky/manager_fx.h"
#include "engine/engine.h"
#include "scene/kit/balance.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

Sprite Icon(InlineGraphID id)
{
    return Sprite(InlineIcon(id));
}

// Thrown up, to fall back.
ParticleSettings Fountain(std::vector<Sprite> sprites, int count)
{
    // Gravity is strong enough to bring pieces down again within their life. One thrown straight
    // up at 230 turns after about 0.53 s (230 / 430) and is back at its starting height after 1.07
    // s, just inside the shortest life of 1.1 s. Changing speed, gravity or life alone breaks that
    // balance.
    return {.sprites = std::move(sprites),
            .burst = count,
            .life = {1.1f, 1.6f},
            .size = {24, 38},
            .speed = {230, 370},
            .direction = {55, 125},
            .rotation = {-25, 25},
            .spin = {-160, 160},
            .area = {80, 10},
            .gravity = {0, -430}};
}

// Floating up, or with a direction of 270 sinking, all across a building.
ParticleSettings Drift(Sprite sprite, int count, float direction = 90)
{
    // Unlike in Fountain, count is a rate here and not a total. It runs for 0.9 s, so a count of
    // 14 gives about 12 or 13 pieces, spread over that time.
    return {.sprites = {sprite},
            .rate = static_cast<float>(count),
            .duration = 0.9f,
            .life = {0.8f, 1.3f},
            .size = {24, 38},
            .speed = {60, 110},
            .direction = {direction},
            .area = {200, 90},
            .sway = 4,
            .fadeIn = 0.15f};
}

ParticleSettings Shower(std::vector<Sprite> sprites)
{
    // A rate of 34 for 1.4 s gives about 48 pieces, started along a strip as wide as the band. The
    // slowest and shortest-lived piece sinks about 300 (110 * 1.5 plus 60 * 1.5 squared), the
    // fastest and longest-lived about 685.
    return {.sprites = std::move(sprites),
            .rate = 34,
            .duration = 1.4f,
            .life = {1.5f, 2.1f},
            .size = {22, 38},
            .speed = {110, 200},
            .direction = {260, 280},
            .rotation = {-30, 30},
            .spin = {-120, 120},
            .area = {Band::Width, 40},
            .gravity = {0, -120},
            .fadeIn = 0.1f};
}

// One row of the tables below, turned into nodes and particle systems by AddEffects.
struct Effect {
    // Also the slot in the manager's arrays, so an id may stand in one table only; a second row
    // with the same id would replace the first one's pointers.
    SpecialFX id;
    Vec2 at;
    // Must not be empty, because AddEffects takes front() without a check. The first system is the
    // one the manager is given, and the others hang below it.
    std::vector<ParticleSettings> systems;
};

// Places are from a restaurant's foot.
std::vector<Effect> RestaurantEffects()
{
    using enum SpecialFX;
    // Y counts upwards from the foot, so bursts start in the building's front.
    const Vec2 window{0, 80};
    // High above the foot, so that a shower has room to fall past the building.
    const Vec2 sky{0, 270};
    const Sprite taco("icons/taco");
    const Sprite clover = Icon(InlineGraphID::LUCKY);
    const Sprite marigold("city/marigold");
    // Most rows use one of the two places above. LEVELDOWN_RESTAURANT has its own, higher at 130,
    // because its arrows sink (direction 270) instead of rising.
    return {
        {PRESTIGE,
         window,
         {Fountain({Icon(InlineGraphID::PRESTIGE), Sprite("icons/star")}, 18), ConfettiBurst(60), SparkleBurst(24)}},
        {RAINING_TACOS, sky, {Shower({taco})}},
        {WAKEUP_RESTAURANT, window, {SparkleBurst(16), Fountain({marigold}, 8)}},
        {LUCKY_CHILIDROP, window, {Fountain({clover, Sprite("icons/coin")}, 12)}},
        {LUCKY_HAPPY, window, {Fountain({clover, Sprite("city/heart")}, 12)}},
        {LUCKY_TACODROP, window, {Fountain({clover, taco}, 12)}},
        {LEVELUP_CHEF, window, {Drift(Icon(InlineGraphID::CHEFS), 14), SparkleBurst(20)}},
        {LEVELDOWN_RESTAURANT, {0, 130}, {Drift(Sprite("city/drop-arrow"), 14, 270), SmokePuff(16)}},
        {CARNAVAL,
         sky,
         {Shower({marigold, Icon(InlineGraphID::FIESTA), Icon(InlineGraphID::HAPPY_3)}), ConfettiBurst(60)}},
        {LEVELUP_RESTAURANT, window, {Drift(Sprite("city/level-arrow"), 16), ConfettiBurst(30)}},
    };
}

// Places are from the middle of the screen.
std::vector<Effect> ScreenEffects()
{
    using enum SpecialFX;
    // Just under the top bar, counted from the middle: with a screen 800 high and a bar of 50 this
    // is 400 - 50 = 350. The size is read once, while the scene is built.
    const Vec2 top{0, Screen::Size().y / 2 - Band::TopBar};
    const Sprite taco("icons/taco");
    const Sprite arrow("city/level-arrow");
    return {
        {GOURMET, top, {Shower({Sprite("city/heart"), Icon(InlineGraphID::HAPPY_3), Sprite("icons/star")})}},
        {LEVELUP_CARNE, {}, {Drift(arrow, 14), SparkleBurst(18)}},
        {LEVELUP_UI_CARNE, {}, {SparkleBurst(12)}},
        {LEVELUP_UI_RESTAURANT, {83, -24}, {Fountain({arrow}, 3), SparkleBurst(10)}},
        {PINATA_TIME, top, {Shower({Icon(InlineGraphID::PINATA_1), Icon(InlineGraphID::PINATA_2)}), ConfettiBurst(50)}},
        {TACO_TAPPER, {}, {Fountain({Icon(InlineGraphID::TAPPER_1), taco}, 14), SparkleBurst(16)}},
        {AUTO_TAPPER, {}, {Fountain({taco}, 8), SparkleBurst(12)}},
        {ZANTO_TACO, top, {Shower({taco, Icon(InlineGraphID::SUNTACO)}), ConfettiBurst(40)}},
        {ZANTO_TIP, {0, -40}, {Fountain({taco}, 18), SparkleBurst(18)}},
    };
}

// Called once for each table with the same manager, so the two calls fill different slots of the
// same two arrays.
void AddEffects(ManagerFX& manager, Node& parent, const std::vector<Effect>& effects)
{
    for (const auto& [id, at, systems] : effects) {
        // The holder stands on the ground line, where the effects of a restaurant are moved to it.
        Node& holder = parent.AddChild(fmt::format("effect-{}", Index(id)));
        // Only this system gets the row's offset. The extras are made inside its node without a
        // place of their own, so they share its position and follow it.
        ParticleSystem& first = MakeParticles(holder, "particles", systems.front(), at);
        // Starts at 1 because system 0 was made above; for a row with a single system, such as
        // RAINING_TACOS, nothing is added.
        for (std::size_t i = 1; i < systems.size(); ++i)
            MakeParticles(first.GetNode(), fmt::format("extra-{}", i), systems[i]);
        // The manager learns of the first system only, so the extras have to be reached through
        // its node.
        manager.m_FXs[Index(id)] = &first;
        // The holder is handed over for moving, not the particle node. Moving the holder keeps the
        // row's offset inside it, so an effect at {0, 80} stays 80 above wherever the holder is
        // put.
        manager.m_FXPos[Index(id)] = &holder;
    }
}

// A ring of light that spreads from the building, with an emblem that leaps over its roof.
void BuildFanfare(ManagerFX& manager, Node& layer)
{
    Node& node = layer.AddChild("fanfare");
    Image& ring = MakePicture(node, "ring", "kit/ring", {{0, 90}, {300, 300}});
    Image& emblem = MakePicture(node, "emblem", "icons/star", {.size = {72, 72}});
    // Ring and emblem start invisible, so nothing shows before a clip is played. Both clips set
    // the alpha to 1 at their start and bring it back to 0.
    ring.color = Palette::Maize.WithAlpha(0);
    emblem.SetAlpha(0);
    ParticleSystem& confetti = MakeParticles(node, "confetti", ConfettiBurst(70), {0, 130});

    auto& animator = node.Add<Animator>();
    // Both clips move the same ring and emblem in the same way and differ in the picture. It is
    // swapped in at time 0, since the other clip may have left its own there.
    const auto fanfare = [&](std::string name, Sprite picture) -> Clip& {
        // The ring grows from 30 to 360 across (300 * 0.1 to 300 * 1.2) and has faded out when it
        // stops at 0.7 s. The emblem is at its height by 0.6 s, stays opaque until 0.9 s and is
        // gone when the clip ends at 1.2 s.
        return animator.AddClip(std::move(name), 1.2f)
            .Swap(emblem, {{0, picture}})
            .Scale(ring.GetNode(), {{0, 0.1f}, {0.7f, 1.2f, Ease::Out}})
            .Fade(ring, {{0, 1}, {0.7f, 0, Ease::In}})
            .MoveY(emblem.GetNode(), {{0, 100}, {0.6f, 200, Ease::Back}})
            .Scale(emblem.GetNode(), {{0, 0.2f}, {0.5f, 1, Ease::Back}})
            .Fade(emblem, {{0, 1}, {0.9f, 1}, {1.2f, 0}});
    };
    fanfare("LevelUpFX", Sprite("city/level-arrow"));
    // The callback runs after this function has returned. The capture stays valid because confetti
    // refers to the component in the node tree, not to a local object.
    fanfare("BuyFX", Sprite("icons/star")).At(0.1f, [&confetti] { confetti.Play(); });
    manager.m_ImageRect = &node;
    manager.m_ImageAnim = &animator;
}

void BuildItemFireworks(Node& layer)
{
    const Table balance = Balance("city").Sub("item_effect");
    Node& node = layer.AddChild("items");
    auto& fireworks = node.Add<IngredientFX>();
    fireworks.m_RectT = &node;
    fireworks.m_ShowDelay = balance.Float("show_seconds", Positive);
    // Key and field have different names here: fade_seconds in the balance fills m_FireworkDelay.
    fireworks.m_FireworkDelay = balance.Float("fade_seconds", Positive);
    ReadInto(fireworks.m_HappynessDropProbabilities, balance, "happiness_drop_chances", Share);

    constexpr Vec2 places[] = {{0, 190}, {-70, 160}, {70, 160}};
    // The number of places sets how many bursts and items are made, so the two arrays of
    // IngredientFX need room for three. Burst i and item i share a place and belong together.
    for (int i = 0; i < std::ssize(places); ++i) {
        fireworks.m_IngredientParticles[i] =
            &MakeParticles(node, fmt::format("burst-{}", i), SparkleBurst(22), places[i]);
        fireworks.m_IngredientImgs[i] = &node.AddChild(fmt::format("item-{}", i), {places[i], {60, 60}}).Add<Image>();
        Pulse(fireworks.m_IngredientImgs[i]->GetNode(), 0.12f, 0.6f);
    }
}

} // namespace

void BuildEffects(Stage& stage, const Street& street)
{
    auto& manager = stage.Manager<ManagerFX>("effects-manager");
    // Needs the city to be built already: the first restaurant must exist and have its controller
    // and image set.
    manager.m_Sample = CityBuilder::Instance->At(0).m_Controller->m_Image;
    AddEffects(manager, street.effects, RestaurantEffects());
    // Over the overlays, since two of these answer buttons there.
    AddEffects(manager, stage.NewSheet(stage.NewPass("screen-effects", Depth::Bars - 1), "screen-effects").node,
               ScreenEffects());
    BuildFanfare(manager, street.effects);
    BuildItemFireworks(street.effects);
    // The CameraScale manager is made at once, in the capture, but its camera is looked up when
    // the postponed call runs. UIDisplayController therefore need not exist yet at this point.
    stage.Later([&scale = stage.Manager<CameraScale>("camera-scale")] {
        scale.m_Camera = UIDisplayController::Instance->m_Taco3DCamera;
    });
}

} // namespace zanto::scene
