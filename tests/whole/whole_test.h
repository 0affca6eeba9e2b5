#pragma once

#include "harness/monkey.h"
#include "platform/prefs.h"
#include "support/game_test.h"

namespace zanto {

// A whole number from the environment, by which a longer or a shorter run is asked for.
inline int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// A test that starts the game many times, from stores that it has kept or made.
class WholeTest : public GameTest {
protected:
    // Damaged values and missing translations are warned of at every start.
    WholeTest() { Log::SetLevel(Log::Level::Error); }

    platform::PrefTable Stored()
    {
        game.GetPlatform();
        return platform::Prefs().All();
    }

    // Ends the game without warning and leaves exactly these values in the store.
    void Store(const platform::PrefTable& values)
    {
        game.Crash();
        game.GetPlatform();
        platform::Prefs().DeleteAll();
        for (const auto& [key, value] : values)
            platform::Prefs().Set(key, value);
        platform::Prefs().Commit();
    }

    // Whether the game starts, and a player can roll and look around, with no error logged.
    testing::AssertionResult Plays()
    {
        harness::WayFinder player(game);
        std::string fault = !player.RollATaco() ? "cannot roll"
            : !player.VisitCity()               ? "cannot reach the city"
            : !player.OpenStore()               ? "cannot open the store"
            : !player.OpenOptions()             ? "cannot open the options"
                                                : harness::CurrencyFault();
        for (const std::string& error : game.Errors())
            fault += "; logged: " + error;
        Log::ForgetErrors();
        return fault.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << fault;
    }
};

} // namespace zanto
