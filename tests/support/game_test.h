#pragma once

#include "core/base/enums.h"
#include "engine/engine.h"
#include "harness/driver.h"

#include <gtest/gtest.h>

namespace zanto {

// A test of the real scene. It fails by itself if the game logs an error.
class GameTest : public testing::Test {
protected:
    // Runs lines of the playtest language and answers what they print.
    std::string Play(std::string_view script);

    // Puts tests/saves/<name>.play in the store. Change keys with game.Set before the game starts.
    void LoadSave(std::string_view name);
    // Starts the game and waits until the loading overlay has gone.
    void Boot();
    // A loaded save, booted.
    void Boot(std::string_view save);

    // Taps the buttons in turn, each of which must be within reach, and gives the screen a second to settle after each.
    void Touch(std::initializer_list<std::string_view> buttons);
    // The same for buttons that may first have to appear.
    void Go(std::initializer_list<std::string_view> buttons);

    // The screen as the last frame drew it, as 0xRRGGBB pixels: what a screenshot of the window shows.
    struct Picture {
        float pixelsPerUnit = 1;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;

        // The pixels within `radius` units of `centre`.
        std::vector<std::uint32_t> Around(Vec2 centre, float radius) const;
    };
    Picture Look();

    static double& Tacos();
    static int Coins();
    // Whether the store holds a level of it.
    bool HasEarned(AchievementType achievement);

    // For a test that provokes an error on purpose.
    void ExpectError(std::string_view partOfText);

    void TearDown() override;

    harness::Driver game;

private:
    std::vector<std::string> m_ExpectedErrors;
};

} // namespace zanto
