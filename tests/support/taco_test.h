#pragma once

#include "core/state/game_data.h"
#include "support/game_test.h"

namespace zanto {

// A game past its lessons, resting on the taco screen. Set keys, then Boot().
class TacoTest : public GameTest {
protected:
    static constexpr Vec2 Plate{160, 284};

    void SetUp() override { LoadSave("unlocked"); }

    void Roll() { game.Swipe(Plate + Vec2{0, 60}, Plate - Vec2{0, 60}, 0.15); }

    static int TacosMade() { return static_cast<int>(GameData::Instance->m_UserDrags); }

    // The tacos that `action` adds at once; it must not last long enough for the city to pay any.
    template <class Action>
    static double Earned(Action action)
    {
        const double before = Tacos();
        action();
        return Tacos() - before;
    }
};

} // namespace zanto
