/*
 * Takes the free and the automatic tapper through working, resting and being ready again, both
 * within one run and across restarts that let time pass. Long spells are cut to seconds by writing
 * to the tapper after Boot. The free tapper shares the AlteredInput flag with the rest of the
 * game, so several tests check that the end of one spell leaves the flag as the others need it.
 */
#include "economy/roll/taco_manager.h"
#include "economy/tappers/auto_tapper.h"
#include "economy/tappers/free_taco_tapper.h"
#include "progression/events/event_manager.h"
#include "support/taco_test.h"

namespace zanto {

class TappersTest : public TacoTest {
protected:
    using State = FreeTacoTapperState;

    // Looks up the instance at each call, so a test does not hold on to a tapper from before a
    // restart.
    static FreeTacoTapper& Free() { return *FreeTacoTapper::Instance; }

    void ComeBackAfter(double seconds)
    {
        game.Restart(seconds);
        Boot();
    }
};

TEST_F(TappersTest, TheFreeTapperTakesTapsThenRestsThenIsOfferedAgain)
{
    Boot();
    Free().m_FreeTacoTapperTime[0] = 4;
    // The cooldown counts from the start of the spell and includes the working time. With 4 and 8
    // the tapper works until second 4, rests until second 8, and is ready by the last checks,
    // after 5 + 4 = 9 seconds.
    Free().m_CooldownFree[0] = 8;
    Free().StartFreeTacoTapper();
    game.Tap(Plate);
    EXPECT_EQ(TacosMade(), 1);
    const char* countdown = "Next Taco Tapper";
    EXPECT_FALSE(game.Shows(countdown));

    game.Wait(5);
    game.Tap(Plate);
    EXPECT_EQ(TacosMade(), 1);
    EXPECT_FALSE(game.CanTap("free-tapper"));
    EXPECT_TRUE(game.Shows(countdown)) << "the hourglass says what it counts down to";

    game.Wait(4);
    EXPECT_FALSE(game.Shows(countdown));
    Touch({"free-tapper", "tapper-offer/close"});
    EXPECT_EQ(Free().m_FreeTacoTapperCurState, State::AVAILABLE);
    Roll();
    EXPECT_EQ(TacosMade(), 2) << "closing the offer gives the tortilla back";
}

TEST_F(TappersTest, TheFreeTapperRunsOnWhileTheGameIsClosed)
{
    Boot();
    Free().StartFreeTacoTapper();
    // The absences add up, as each restart follows on the one before: the second already begins 5
    // seconds into the spell, so a further full working time surely goes past its end. The list is
    // built before the first restart.
    for (const auto& [away, state] : {std::pair{5, State::ACTIVE},
                                      {static_cast<int>(Free().GetBaseBonusValue()), State::COOLDOWN},
                                      {Free().GetBaseCooldown(), State::AVAILABLE}}) {
        ComeBackAfter(away);
        EXPECT_EQ(Free().m_FreeTacoTapperCurState, state) << away;
        EXPECT_EQ(GameData::Instance->AlteredInput, state == State::ACTIVE) << away;
    }
}

TEST_F(TappersTest, TimeAwayIsTakenOffTheCooldownOnlyOnce)
{
    Boot();
    Free().StartFreeTacoTapper();
    ComeBackAfter(100);
    const int left = Free().m_RemainingCountTime;
    EXPECT_NEAR(left, Free().GetBaseCooldown() - 100, 5);
    // Initializing again must not subtract the same 100 seconds a second time, which would leave
    // 100 less than the first reading.
    Free().Initialize(true);
    EXPECT_EQ(Free().m_RemainingCountTime, left);
}

TEST_F(TappersTest, TheEndOfTheCooldownLeavesTheTapperEventItsInput)
{
    // The free tapper is stored as resting with little time left and the event as running, so the
    // cooldown ends in the middle of the event.
    game.Set("V2_FreeTacoTapperState", Index(State::COOLDOWN));
    game.Set("V2_FreeTacoTapperTime", 8);
    game.Set("V2_EventManagerState", Index(EventManager::EventManagerState::ONEVENT));
    game.Set("V2_ActiveEvent", Index(TacoEventType::TACOTAPPER));
    game.Set("V2_EventBonus", 'F', "20");
    Boot();
    const EventManager& events = *EventManager::Instance;

    ASSERT_TRUE(game.WaitUntil([] { return Free().m_FreeTacoTapperCurState == State::AVAILABLE; }));
    // The free tapper is merely available by now, so this tap counts because of the event. Had the
    // end of the cooldown switched the altered input off, it would make nothing.
    game.Tap(Plate);
    EXPECT_EQ(TacosMade(), 1);
    EXPECT_FALSE(game.CanTap("free-tapper"));

    ASSERT_TRUE(game.WaitUntil([&] { return !events.IsOnTacoTapper(); }, 60));
    EXPECT_TRUE(game.CanTap("free-tapper"));
}

TEST_F(TappersTest, GainingTheAutoTapperLetsAFreeSpellRunOut)
{
    Boot();
    Free().m_FreeTacoTapperTime[0] = 4;
    Free().StartFreeTacoTapper();
    // Gaining the automatic tapper in the middle of a free spell must neither cut the spell short
    // nor keep its input switched on after the 4 seconds.
    GameData::Instance->SetAutoTapActive(true);
    AutoTapper::Instance->FakeStart(0);
    EXPECT_TRUE(GameData::Instance->AlteredInput);
    game.Wait(5);
    EXPECT_FALSE(GameData::Instance->AlteredInput);
}

TEST_F(TappersTest, TheAutoTapperKeepsItsActiveTimeButRestsWhileAway)
{
    game.Set("V2_AutoTapStatus", 1);
    Boot();
    game.Tap("auto-tapper");
    EXPECT_NEAR(Earned([] { AutoTapper::Instance->OnTick(); }),
                AutoTapper::Instance->m_TapsPerSecond * TacoManager::Instance->GetSlideBaseProduction(), 1e-6);

    // Working time stands still during an absence: even after 1000 seconds nearly all of it is
    // left.
    ComeBackAfter(1000);
    EXPECT_NEAR(AutoTapper::Instance->m_ActiveTicks, AutoTapper::Instance->m_MaxActiveTicks, 5);

    // With one tick left, 1.1 seconds end the working time and start the rest, which does run on
    // during an absence. Returning 50 short of its length leaves about 50, and 100 more stop at 0
    // instead of going below it.
    AutoTapper::Instance->m_ActiveTicks = 1;
    game.Wait(1.1);
    ComeBackAfter(AutoTapper::Instance->m_MaxCooldownTicks - 50);
    EXPECT_NEAR(AutoTapper::Instance->m_CooldownTicks, 50, 4);
    EXPECT_FALSE(game.CanTap("auto-tapper"));

    ComeBackAfter(100);
    EXPECT_EQ(AutoTapper::Instance->m_CooldownTicks, 0);
}

} // namespace zanto
