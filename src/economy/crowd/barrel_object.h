#pragma once

#include "engine/component.h"

#include <array>

namespace zanto {

class BarrelBalloon;
class Restaurant;

// A barrel with a flagpole that flies one flag for each filled slot of a restaurant.
class BarrelObject : public Component {
public:
    // A pedestal is drawn at its natural size, whatever the scale of the people beside it.
    void FakeStart(float /*scale*/) { }
    void AssignRestaurant(Restaurant* r, bool over);
    // With shuffle the pedestal has just changed restaurant, so old flags vanish instead of falling.
    void UpdateBalloons(bool shuffle);
    void ShowRestaurant(bool show) { showPedestal = show; }

    Node* rt_FlagPedestal = nullptr;
    Image* i_Flagpole = nullptr;
    std::array<BarrelBalloon*, 3> m_Flags{};

private:
    void UpdateFlag(int slot, Color tint, bool shuffle);

    Restaurant* m_Restaurant = nullptr;
    bool showPedestal = true;
};

} // namespace zanto
