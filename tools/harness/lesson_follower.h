#pragma once

#include "harness/driver.h"

namespace zanto::harness {

// A player who does what the lessons ask, by touch alone: rolls the intro's moon, turns the guide's pages, taps where a
// hand points and visits the hut when it first flashes. Prizes, events and questions are left to the caller.
class LessonFollower {
public:
    explicit LessonFollower(Driver& game) : m_Game(game) { }

    // Makes one move, or waits a moment for a lesson that is busy. False when no lesson wants anything right now.
    bool Step();
    // One swipe across the tortilla.
    void Roll();

private:
    bool FollowHand();
    bool VisitHut();
    bool TryTap(std::string_view button);

    Driver& m_Game;
};

} // namespace zanto::harness
