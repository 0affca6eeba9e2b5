#pragma once

#include "core/state/game_data.h"
#include "support/game_test.h"

namespace zanto {

// A game in which everything is unlocked, and the few journeys that the tests of the services share.
class StoreTest : public GameTest {
protected:
    StoreTest() { LoadSave("unlocked"); }

    // Waits for the button, taps it, and lets whatever it starts slide into place.
    void Tap(std::string_view button)
    {
        game.WaitUntil([&] { return game.CanTap(button); }, 5);
        game.Tap(button);
        game.Wait(1);
    }

    // The same for a button that may be further up or down a list.
    void ScrollAndTap(std::string_view button)
    {
        game.Wheel({160, 280}, 100);
        for (int turn = 0; turn < 60 && !game.CanTap(button); ++turn) {
            game.Wheel({160, 280}, -1);
            game.Wait(0.2);
        }
        game.Wait(0.5);
        Tap(button);
    }

    void OpenPremiumStore() { Play("tap navigation/store\nwait 1.2\ntap store-belt/premium\nwait 1"); }

    static int Coins() { return GameData::Instance->m_PremiumCoinAmout; }
};

} // namespace zanto
