#pragma once

#include "engine/component.h"

#include <array>
#include <vector>

namespace zanto {

class BarrelObject;
class Restaurant;

// The three flag pedestals, one on each crowd panel and recycled with it.
class BarrelManager : public Component, public Single<BarrelManager> {
public:
    void FakeStart();
    // Overflow: the panel stands beyond one end of the strip.
    void AssignRestaurantAtBarrel(Restaurant* r, int index, bool overflow);
    void ShuffleUpdate(int idx);
    void ManualUpdate();
    // These two take effect at each pedestal's next refresh.
    void HideAll();
    void ShowAll();

    std::array<BarrelObject*, 3> m_Barrels{};
    std::vector<Node*> m_CrowdCanvas;
    float m_ratio = 1;

private:
    static constexpr float m_baseWidth = 250;
};

} // namespace zanto
