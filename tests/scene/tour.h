#pragma once

#include "support/game_test.h"

#include <set>
#include <span>

namespace zanto {

class Tour;

// A stretch of the tour. Each begins on the same well-off save, with the game not yet started.
struct TourLeg {
    const char* name;
    void (*walk)(Tour& tour);
};

std::span<const TourLeg> TourLegs();

// Visits every screen in every language that has texts, and fails on a logged error or a label that does not fit.
// TOUR_SHOTS names a folder for a picture of each stop, and TOUR_SIZE another window than 480x852.
// --gtest_filter='*/de_*' picks a language, '*/de_store' one leg of it.
class Tour : public GameTest, public testing::WithParamInterface<std::tuple<int, TourLeg>> {
public:
    using GameTest::Boot;
    using GameTest::game;
    using GameTest::Play;

    // Taps each of the blank-separated buttons as soon as it can be reached, and lets the screen settle.
    void Go(std::string_view buttons);
    // A stop: checks what is on the screen now.
    void Look(const std::string& stop);
    // Go and Look.
    void Visit(std::string_view buttons, const std::string& stop);
    // A stop for each screenful of the list in front.
    void LookDownList(const std::string& stop);

protected:
    void SetUp() override;

private:
    std::set<std::string> m_Reported;
};

} // namespace zanto
