#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <vector>

namespace zanto {

class TacoDrop;
class UICenterOnChild;

// Makes the tappable drops that fall out of restaurants: now and then by a timer, as a rain, as a burst, or singly.
class TacoDropManager : public TacoBase, public Single<TacoDropManager> {
public:
    struct SpawnPointCanvas {
        std::array<Node*, 3> m_SpawnPoint{};
    };

    void FakeStart();
    void SetTacoParameters();
    void FillProbs();
    void OnTick();

    // Sequences of drops over one restaurant.
    void ActivateEvent(int restaurant, bool altered);
    void WakeupEvent(int restaurant, int amount);

    // Single drops.
    void DropChilicoin(int restaurant);
    void DropHappiness(int restaurant);
    void DropTaco(int restaurant);
    void MakeDropAppearAt(int restaurant, DropType type, bool ignoreIfAsleep, bool rainTaco);

    // The first free slot of the pool, or -1.
    int GetLiveTaco() const;
    Vec2 GetPosition(int restaurant) const;
    Vec2 GetPosition() const;
    DropType GetRandomDropType() const;

    // Only the centred restaurant and its neighbours show their drops; -1 shows none.
    void DisplayCanvas(int centered);
    void SetCanvasEnabled(bool enabled, int restaurant);

    // By restaurant.
    std::vector<Canvas*> m_TacoDropCanvases;
    std::vector<Raycaster*> m_TacoDropGraphRays;
    std::vector<Node*> m_SpawnHolders;
    std::vector<SpawnPointCanvas> m_SpawnPoints;

    std::vector<TacoDrop*> m_TacosToDrop;
    UICenterOnChild* m_CurrentlyViewing = nullptr;

    Vec2 m_SpawnTimeInterval;
    float m_EventSpawnTime = 0;
    std::array<int, 2> m_TacosForEvent{};
    float m_TacoDropTimeIdle = 0;
    float m_TacoDropTimeBlinking = 0;
    float m_TacoBlinkingInterval = 0;
    float m_TacoDropTimeDisappear = 0;
    float m_ParabolaHorizontalDisplacement = 0;
    float m_ParabolaDuration = 0.75f;
    float m_ScalingDuration = 0;
    float m_TargetScale = 1;
    Vec2 m_BottomHeights;

    bool m_isEvent = false;
    bool m_IsWakeUp = false;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr std::array<int, 3> m_DropPoints{90, 5, 5};

    bool BeginSequence(int restaurant);
    // False once the sequence has made all its drops.
    bool AdvanceSequence(float dt, int drops, bool rain);
    void ShowDrops(bool shown, int restaurant);

    bool m_Initialized = false;
    std::array<int, 3> m_DropProbs{};
    float m_ETASpawn = 0;
    float m_SpawnTacoTime = 0;

    // A rain and a burst share one timer, one count and one restaurant.
    float m_ETAEventSpawn = 0;
    int m_TacosMadeForEvent = 0;
    int m_RestaurantIdx = 0;
    int m_EventID = 0;
    int m_TacosForWakeup = 0;
};

} // namespace zanto
