// The tacos that drop out of restaurants.
#include "core/shared/sprite_resources.h"
#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop.h"
#include "economy/drops/taco_drop_manager.h"
#include "scene/kit/balance.h"
#include "scene/taco/taco_screen.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto::scene {
namespace {

// From the middle of the restaurant's foot: either side of the serving window, and over it.
constexpr std::array<Vec2, 3> SpawnPoints{{{-62, 70}, {0, 95}, {62, 70}}};

// The timings and amounts come from the balance table, while the last three values describe the
// shape of the fall and are fixed here beside the spawn points they go with.
void ReadBalance(TacoDropManager& drops, const Table& balance)
{
    drops.m_SpawnTimeInterval = ReadPair(balance, "interval", Positive);
    ReadInto(drops.m_TacosForEvent, balance, "rain", Positive);
    drops.m_EventSpawnTime = balance.Float("rain_interval", Positive);
    drops.m_TacoDropTimeIdle = balance.Float("idle", Positive);
    drops.m_TacoDropTimeBlinking = balance.Float("blinking", Positive);
    drops.m_TacoBlinkingInterval = balance.Float("blink_interval", Positive);
    drops.m_TacoDropTimeDisappear = balance.Float("fading", Positive);

    drops.m_ParabolaHorizontalDisplacement = 62;
    drops.m_ScalingDuration = 0.25f;
    drops.m_BottomHeights = {-6, 16};
}

void BuildDropCanvas(Node& restaurant, Layer layer, TacoDropManager& drops)
{
    Node& node = restaurant.AddChild("drops");
    // The holder, canvas, raycaster and spawn points of a restaurant are each appended once per
    // call, so the four lists share one index, and none may be skipped.
    drops.m_SpawnHolders.push_back(&node);
    drops.m_TacoDropCanvases.push_back(&node.Add<Canvas>(layer));
    drops.m_TacoDropGraphRays.push_back(&node.Add<Raycaster>());

    TacoDropManager::SpawnPointCanvas& points = drops.m_SpawnPoints.emplace_back();
    // Writes one node for each entry of SpawnPoints straight into the manager's array, which must
    // have room for all three.
    std::ranges::transform(SpawnPoints, points.m_SpawnPoint.begin(),
                           [&node](Vec2 at) { return &node.AddChild("spawn", {at}); });
}

TacoDrop& MakeDrop(Node& parent)
{
    Image& image = MakePicture(parent, "drop", "treats/drop-0");
    Node& node = image.GetNode();
    auto& drop = node.Add<TacoDrop>();
    drop.m_Rekt = &node;
    drop.m_Image = &image;
    drop.m_Button = &MakeTappable(node, SFXGroups::TacoDrop).OnClick([&drop] { drop.ClickTaco(); });
    drop.m_Particles = &MakeParticles(node, "sparkles", SparkleBurst(10));
    // Comes last, once the drop has its node, image, button and particles, so that going on
    // standby finds them all set.
    drop.SetToStandby();
    return drop;
}

} // namespace

void BuildDrops(Stage& stage)
{
    // Loaded before any drop exists; the drops themselves are only made in the deferred step
    // below.
    SpriteResources::Instance->m_TacoDrop = Sprites("treats/drop", 12);

    auto& drops = stage.Manager<TacoDropManager>("drops");
    const Table balance = Balance("taco").Sub("drops");
    ReadBalance(drops, balance);

    const Pass pass = stage.NewPass("drops", Depth::City + 40);
    // The camera starts switched off, and the display controller is given a pointer to it so that
    // it can be switched on.
    pass.camera.SetEnabled(false);
    UIDisplayController::Instance->m_RandomDropCamera = &pass.camera;

    // The restaurants and the view's centring are read only when this deferred step runs, so they
    // may be built after this function. The layer and the pool's size are copied into the closure
    // because pass and balance are locals that will be gone.
    stage.Later([&drops, layer = pass.layer, pool = balance.Int("pool", Positive)] {
        drops.m_CurrentlyViewing = UIDisplayController::Instance->m_CenterOnChild;
        for (Node* restaurant : CityBuilder::Instance->m_RestaurantCanvasRectTs)
            BuildDropCanvas(*restaurant, layer, drops);
        // The whole pool is made once and starts out under the first restaurant's holder, so the
        // loop above must have run and the city must have at least one restaurant.
        for (int i = 0; i < pool; ++i)
            drops.m_TacosToDrop.push_back(&MakeDrop(*drops.m_SpawnHolders.front()));
    });
}

} // namespace zanto::scene
