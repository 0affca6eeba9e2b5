#pragma once

#include "harness/driver.h"

namespace zanto {
class ScrollView;
enum class Worlds;
} // namespace zanto

namespace zanto::autoplay {

// How things are reached by touch. Each call makes one move at the most and takes a person's time over it, so that
// whatever comes up in between can be dealt with. Those named Reach answer true, without a move, once they are there.
class Fingers {
public:
    explicit Fingers(harness::Driver& game) : m_Game(game) { }

    // Taps the first of these buttons that a touch would reach; false, without a move, when there is none.
    bool Tap(std::initializer_list<std::string_view> names);
    bool Tap(const Node& button);
    void TapAt(Vec2 spot);
    // Taps a button, or scrolls its list towards it.
    void TapInList(const Node& button);
    // Ends at rest, so that nothing glides on.
    void Drag(Vec2 from, Vec2 by);
    void Roll();
    // Leaves the open pop-up the way that costs nothing; false when it has no such button yet.
    bool Dismiss();

    bool ReachWorld(Worlds world);
    bool ReachRestaurant(int restaurant);
    bool ReachKitchen(int restaurant);
    bool ReachCarnes();
    // Heads for a page of the menu drawer.
    void OpenFromMenu(std::string_view tile);

private:
    void StepAlongStreet(int from, int to);

    harness::Driver& m_Game;
};

} // namespace zanto::autoplay
