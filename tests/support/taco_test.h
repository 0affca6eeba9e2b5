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

    bool HasEarned(AchievementType achievement)
    {
        return !game.Get(fmt::format("V2_ACHV_{}", Index(achievement))).value_or("0").starts_with('0');
    }

    // The tacos that `action` adds at once; it must not last long enough for the city to pay any.
    template <class Action>
    static double Earned(Action action)
    {
        const double before = GameData::Instance->m_TacosAmount;
        action();
        return GameData::Instance->m_TacosAmount - before;
    }
};

} // namespace zanto
