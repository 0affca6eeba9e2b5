#pragma once

#include "core/state/game_data.h"
#include "support/game_test.h"

namespace zanto {

// A game in which everything is unlocked, and the few journeys that the tests of the services share.
class StoreTest : public GameTest {
protected:
    StoreTest() { LoadSave("unlocked"); }

    // The same for a button that may be further up or down a list.
    void ScrollAndTap(std::string_view button)
    {
        game.Wheel({160, 280}, 100);
        for (int turn = 0; turn < 60 && !game.CanTap(button); ++turn) {
            game.Wheel({160, 280}, -1);
            game.Wait(0.2);
        }
        game.Wait(0.5);
        Go({button});
    }

    void OpenPremiumStore() { Play("tap navigation/store\nwait 1.2\ntap store-belt/premium\nwait 1"); }
};

} // namespace zanto
