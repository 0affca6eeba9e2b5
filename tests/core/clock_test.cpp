/*
 * Checks how time played and time away are counted, each second once. The tests write save values,
 * leave the game by way of the background, a restart or a crash, and compare timers with the time
 * that has passed. The open restaurant from LoadOpenRestaurant serves as the gauge: CountedSeconds
 * is what has gone from its countdown. Results of a new build are mostly read after FinishLoading
 * or Boot, and the tolerances leave room for the time that loading itself takes.
 */
#include "core/lifecycle/conductor.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "services/store/premium_store_manager.h"
#include "support/game_test.h"

#include <climits>

namespace zanto {
namespace {

class ClockTest : public GameTest {
protected:
    static constexpr int OpenFor = 5000;

    // A game whose first restaurant stays open for a long time: its countdown shows how much time has been counted.
    void LoadOpenRestaurant()
    {
        LoadSave("unlocked");
        game.Set("V2_CheckoutTime", game.Options().now);
        game.Set("V2_LastSavedTick", 40);
        // The end is given on the saved counter: 5040, with 40 as the last saved tick, leaves 5000
        // seconds.
        game.Set("V2_R0", fmt::format("1#{}#0#0#4", 40 + OpenFor));
    }

    static Restaurant& First() { return *CityBuilder::Instance->m_RestaurantRefs[0]; }
    static int CountedSeconds() { return OpenFor - First().GetRemainingTicks(); }

    void FinishLoading()
    {
        // Without this frame, the wait could be satisfied by the state from before the game was
        // left.
        game.Frame();
        ASSERT_TRUE(game.WaitUntil([] { return Conductor::Instance->IsLoadingDone(); }));
    }
};

TEST_F(ClockTest, TicksOnceASecondWithoutDrift)
{
    Boot("unlocked");
    const int before = TimeManager::Instance->GetGlobalTick();
    game.Wait(60);
    EXPECT_EQ(TimeManager::Instance->GetGlobalTick() - before, 60);
    EXPECT_EQ(game.Get("V2_LastSavedTick"), std::to_string(before + 60));
}

TEST_F(ClockTest, TimeAwayIsCountedOnceHoweverTheGameWasLeft)
{
    LoadOpenRestaurant();
    Boot();
    for (const char* leave : {"background 300", "restart 300", "crash 300"}) {
        const int before = CountedSeconds();
        const double stored = First().m_TacoStorage;
        Play(leave);
        FinishLoading();
        EXPECT_NEAR(CountedSeconds() - before, 300, 2) << leave;
        EXPECT_NEAR(TimeManager::Instance->GetOfflineTicks(), 300, 2) << leave;
        EXPECT_GT(First().m_TacoStorage, stored) << leave;
        game.Wait(2);
    }
}

TEST_F(ClockTest, ClosingBeforeTheFirstTickDoesNotCountAnAbsenceTwice)
{
    LoadOpenRestaurant();
    game.Restart(600);
    // Too short for a tick, so the crash comes before the new count has begun. Counting the
    // absence again would give 1200.
    game.Wait(0.2);
    const double stored = First().m_TacoStorage;
    ASSERT_GT(stored, 0);

    game.Crash();
    game.Wait(0.2);
    EXPECT_NEAR(CountedSeconds(), 600, 2);
    EXPECT_NEAR(First().m_TacoStorage, stored, stored / 100);
}

TEST_F(ClockTest, TheWelcomeOfferRunsDownOnceHoweverEarlyTheGameCrashes)
{
    constexpr int offered = 50000;
    LoadOpenRestaurant();
    game.Set("V2_WelcomePackItem", 0);
    game.Set("V2_WelcomePackTicks", offered);
    for (const double played : {0.01, 0.5, 30.0}) {
        game.Crash(1000);
        game.Wait(played);
    }
    game.Crash();
    Boot();
    // The elapsed time covers the three absences of 1000 s and the play between them; one lost or
    // repeated would be 1000 off.
    EXPECT_NEAR(PremiumStoreManager::Instance->m_WelcomePackTicks, offered - game.Elapsed(), 5);
}

TEST_F(ClockTest, EveryTimerLosesAnAbsenceOnceAtWhicheverStepOfTheBuildTheGameEnds)
{
    constexpr int away = 20;
    const struct {
        const char* key;
        const char* beforeTicks;
        int ticks;
    } timers[] = {
        {"V2_FreeTacoTapperTime", "", 500},     {"V2_FreeTacoTapperBonus", "", 50}, {"V2_EventBonus", "", 60},
        {"V2_TalismanPinataCooldown", "", 500}, {"V2_AutoTapCooldown", "", 250},    {"V2_BoostsTicks", "", 200},
        {"ExpeditionInfo", "1,0,0,", 900},
    };
    // A timer saved already reduced beside an old checkout time would lose the absence twice.
    // Ending after 1, 2 and 60 frames tries different points of the build.
    for (const int frames : {1, 2, 60}) {
        LoadSave("unlocked");
        Play(R"(set V2_FreeTacoTapperState I 1
            set V2_FreeTacoTapperTime I 500
            set V2_FreeTacoTapperBonus F 50
            set V2_EventManagerState I 4
            set V2_ActiveEvent I 6
            set V2_EventBonus F 60
            set V2_TalismanPinataStatus I 1
            set V2_TalismanPinataCooldown I 500
            set V2_AutoTapStatus I 1
            set V2_AutoTapCooldown I 250
            set V2_BoostsTicks S 200#0#0#0
            set ExpeditionInfo S 1,0,0,900)");
        game.Set("V2_CheckoutTime", TimeManager::Now().ToText());
        game.Crash(away);
        game.Wait(frames / 60.0);
        game.Crash();
        FinishLoading();
        game.Crash();
        for (const auto& [key, beforeTicks, ticks] : timers) {
            // The prefix is cut off, and stoi stops at the first character that is not part of the
            // number, so 180#0#0#0 reads as 180.
            const int left = std::stoi(game.Get(key)->substr(std::string_view(beforeTicks).size()));
            EXPECT_NEAR(left, ticks - away, 2) << key << " after " << frames << " frames";
        }
    }
}

TEST_F(ClockTest, TimeAwayWhileLoadingIsNotLost)
{
    LoadOpenRestaurant();
    game.Wait(0.5);
    ASSERT_TRUE(GameData::Instance->m_IsLoading);
    game.Background(600);
    FinishLoading();
    EXPECT_NEAR(CountedSeconds(), 600, 4);
}

TEST_F(ClockTest, NoTickMeetsARebuild)
{
    Boot("unlocked");
    // The six waits grow in steps of a sixth of a second, and after none of them may a tick be
    // counted before loading is done.
    for (int frames = 0; frames < 60; frames += 10) {
        game.Wait(frames / 60.0);
        game.Background(5);
        FinishLoading();
        EXPECT_EQ(TimeManager::Instance->GetGlobalTick(), 0) << frames;
    }
}

TEST_F(ClockTest, AClockSetBackEarnsNothing)
{
    LoadOpenRestaurant();
    game.Set("V2_ChiliCoinThisDay", 7);
    game.Restart(-2 * TimeManager::m_TicksPerDay);
    FinishLoading();
    EXPECT_TRUE(GameData::Instance->m_CheetosFound);
    EXPECT_EQ(TimeManager::Instance->GetOfflineTicks(), 0);
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 7);

    // Neither the first ticks nor the next start, which no longer sees a cheat, may give a fresh day's coins.
    game.Wait(5);
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 7);
    game.Restart(10);
    FinishLoading();
    EXPECT_FALSE(GameData::Instance->m_CheetosFound);
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 7);
    // Two days back and three forward end a day past the saved date, so the coins are cleared at
    // last.
    game.Restart(3 * TimeManager::m_TicksPerDay);
    FinishLoading();
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 0) << "once the day that was saved is over";

    game.Set("V2_ChiliCoinThisDay", 7);
    // Taken at its word, a year this far ahead would keep the saved day from ever being over.
    game.Set("V2_ThisYear", INT_MAX);
    game.Restart(10);
    FinishLoading();
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 0) << "a damaged year";
}

TEST_F(ClockTest, AnUnreadableCheckoutTimeEndsEveryTimer)
{
    LoadOpenRestaurant();
    game.Set("V2_CheckoutTime", "yesterday");
    FinishLoading();

    const TimeManager& clock = *TimeManager::Instance;
    EXPECT_EQ(clock.GetOfflineTicks(), INT_MAX);
    EXPECT_EQ(clock.GetRemainingTicksSinceLastTickSaved(100), 0);
    // From the saved tick 40 to the end at 100 are 60 ticks, which limits the boundless absence.
    EXPECT_EQ(clock.GetProductiveTicks(100), 60);
    EXPECT_FALSE(First().m_IsAwake);
}

TEST_F(ClockTest, EndTicksOfTheEarlierCounter)
{
    LoadOpenRestaurant();
    game.Restart(30);
    game.Wait(0.1);

    const TimeManager& clock = *TimeManager::Instance;
    // The counter stood at 40 and 30 seconds went by, reaching 70. An end at 100 leaves 30 and was
    // productive for all 30; an end at 60 leaves none and was productive for 20. Ends before 40,
    // down to INT_MIN, give 0.
    const std::tuple<int, int, int> cases[] = {{100, 30, 30}, {60, 0, 20}, {39, 0, 0}, {INT_MIN, 0, 0}};
    for (const auto& [endTick, remaining, productive] : cases) {
        EXPECT_EQ(clock.GetRemainingTicksSinceLastTickSaved(endTick), remaining) << endTick;
        EXPECT_EQ(clock.GetProductiveTicks(endTick), productive) << endTick;
    }
    // The second argument takes the place of the 30 seconds away: 100 - 40 - 50 = 10, while 61
    // would give -1 and is raised to 0.
    EXPECT_EQ(clock.GetRemainingTicksSinceLastTickSaved(100, 50), 10);
    EXPECT_EQ(clock.GetRemainingTicksSinceLastTickSaved(100, 61), 0);
}

TEST_F(ClockTest, MidnightClearsTheCoinsFoundToday)
{
    LoadOpenRestaurant();
    game.Set("V2_ThisDay", 60);
    game.Set("V2_ThisYear", 2026);
    game.Set("V2_ChiliCoinThisDay", 7);
    // Stops 10 seconds short of midnight, so loading still sees day 60 and the 15 seconds below
    // cross into day 61.
    game.Restart(14 * 3600 - 10);
    Boot();
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 7);
    EXPECT_EQ(TimeManager::Instance->GetDaytimeRange(), 2);

    game.Wait(15);
    EXPECT_EQ(game.Get("V2_ChiliCoinThisDay"), "0");
    EXPECT_EQ(game.Get("V2_ThisDay"), "61");
}

TEST_F(ClockTest, PlayedTimeSurvivesALanguageChangeAndLeavesOutTimeAway)
{
    LoadOpenRestaurant();
    game.Set("V2_PlayedTime", "01:00:00");
    Boot();
    game.Background(200);
    game.Wait(20);

    Touch({"options", "languages/es", "yes"});
    Boot();
    EXPECT_EQ(game.Get("V2_Language"), "1");
    // One saved hour is 3600, plus 20 seconds of play and about 2 of loading; the 200 in the
    // background are left out.
    EXPECT_NEAR(TimeManager::Instance->GetPlayedTimeInSeconds(), 3622, 3);
}

} // namespace
} // namespace zanto
