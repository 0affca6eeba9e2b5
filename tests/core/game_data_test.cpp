/*
 * Plays a game through the driver and checks how balances and the counts of a run are earned,
 * spent, reset and saved. The tests change the live GameData directly and then read either its
 * fields or, through game.Get, the keys in the store, which proves that a value was really saved.
 * Restart leaves the game in the ordinary way, while Crash ends it without the saving that leaving
 * does, so after a crash only what was already written counts. The last test compares both endings
 * on identical sessions.
 */
#include "core/state/game_data.h"
#include "core/stats/stats_manager.h"
#include "core/time/time_manager.h"
#include "core/time/time_span.h"
#include "harness/script.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

namespace zanto {
namespace {

class GameDataTest : public GameTest {
protected:
    // Looked up at each call, so that a test which restarts the game does not go on with a
    // reference from the session before.
    static GameData& Data() { return *GameData::Instance; }
};

TEST_F(GameDataTest, TheClonerDoublesAndTheCapHolds)
{
    Boot("unlocked");
    // The loaded save brings amounts of its own, so they are cleared first. With the cloner on, 10
    // and 1 become 20 and 2, which makes the 22 below. The NaN has to be dropped before any sum,
    // because a sum with NaN is NaN from then on. Only the slide counts as a swipe.
    Data().m_TacosAmount = Data().m_TacosThisReset = Data().m_SwipesThisReset = 0;
    Data().SetTacoClonerActive(true);
    Data().AddSlideTacos(10, true);
    Data().AddTacos(1, false);
    Data().AddTacos(NAN, false);
    EXPECT_EQ(Data().m_TacosAmount, 22);
    EXPECT_EQ(Data().m_TacosThisReset, 22);
    EXPECT_EQ(Data().m_SwipesThisReset, 1);

    // One add brings at most the cap, but the run's count takes the whole double.
    Data().AddTacos(6e48, true);
    EXPECT_EQ(Data().m_TacosAmount, TacoBase::MAXTACOS);
    EXPECT_DOUBLE_EQ(Data().m_TacosThisReset, 22 + 2 * 6e48);

    game.Restart();
    // Without a name, Boot goes on from what the store holds, so the capped balance and the cloner
    // must both have been saved.
    Boot();
    EXPECT_EQ(Data().m_TacosAmount, TacoBase::MAXTACOS);
    EXPECT_TRUE(Data().TacoClonerActive());
}

TEST_F(GameDataTest, SpendingIsAllOrNothingAndSavedAtOnce)
{
    Boot("unlocked");
    // The first field is the tacos, the second the chili coins and the fourth the medals.
    // Comparing the whole string after the refusals proves that none of them took a part of a
    // balance.
    Data().ReadGameDataStr("100@5@0@7");
    EXPECT_FALSE(Data().SpendTacos(101, SpendType::Other));
    // Every ordered comparison with NaN is false, so a check that only asks whether the balance is
    // below the price would let this through.
    EXPECT_FALSE(Data().SpendTacos(NAN, SpendType::Other));
    EXPECT_FALSE(Data().SpendPremiumCoin(6));
    EXPECT_FALSE(Data().SpendMedals(8));
    EXPECT_EQ(Data().GetGameDataStr(), "100@5@0@7");

    EXPECT_TRUE(Data().SpendTacos(100, SpendType::Other));
    EXPECT_TRUE(Data().SpendPremiumCoin(5));
    EXPECT_TRUE(Data().SpendMedals(3));
    // Read without any wait in between, so each spend has to write its key itself. Of 7 medals, 4
    // are left.
    EXPECT_EQ(Play("get V2_Tacos\nget V2_PremiumCoin\nget V2_Medals"), "0\n0\n4\n");
}

TEST_F(GameDataTest, ABadEventTakesItsShareOfAnyBalance)
{
    Boot("unlocked");
    // The share is a float, but 4e45 is beyond a float's range of about 3.4e38, so the product has
    // to be worked out in double or it becomes infinite.
    for (const double balance : {1000.0, 4e45}) {
        Data().m_TacosAmount = balance;
        Data().RemoveTacoPercentage(0.25f);
        EXPECT_DOUBLE_EQ(Data().m_TacosAmount, balance * 0.75);
    }
}

TEST_F(GameDataTest, OnlyFoundCoinsCountTowardsTheDay)
{
    Boot("unlocked");
    // The first coins are not found ones and leave the day's count alone, but they fill the
    // balance to the top of int. The next 3 must then neither overflow the balance nor be missing
    // from the day's count.
    Data().AddPremiumCoins(INT_MAX, false, {});
    Data().AddPremiumCoins(3, true, {});
    EXPECT_EQ(game.Get("V2_ChiliCoinThisDay"), "3");
    EXPECT_EQ(Data().m_PremiumCoinAmout, INT_MAX);
}

TEST_F(GameDataTest, AQuietPeriodTakesThreeTicks)
{
    Boot("unlocked");
    Data().m_MenuDisplayed = true;
    EXPECT_FALSE(Data().IsZantaSuerteSafeZone());
    // The second spent with the menu open does not count towards the quiet period: two more after
    // it closes are too few, and the third completes it.
    game.Wait(1);
    Data().m_MenuDisplayed = false;
    game.Wait(2);
    EXPECT_FALSE(Data().IsZantaSuerteSafeZone());
    game.Wait(1);
    EXPECT_TRUE(Data().IsZantaSuerteSafeZone());
}

TEST_F(GameDataTest, AResetCutShortByACrashCountsTheRunOnce)
{
    LoadSave("unlocked");
    // The store is set up as a crash in the middle of a reset would leave it: the status says 2,
    // and the run's amounts have not yet been added to the totals.
    Play(R"(set V2_ResetStatus I 2
            set V2_PlayedTime S 02:00:00
            set V2_TotalPlayedTime S 23:00:00
            set V2_TacosThisReset S 500
            set V2_TacosAllTime S 40
            set V2_SwipesThisReset S 9
            set V2_R0 S 9#-1#250#2#3
            set V2_PremiumCoin I 33
            set V2_AutoTapCooldown I 50
            set V2_LoyaltyCoins I 5
            set V2_RelicInvUnlockData S 1100000000000000
            set V2_RelicInvData S 1000000000000000
            set ExpeditionInfo S 1,0,1,900)");
    Boot();
    game.Wait(3);
    EXPECT_EQ(TimeManager::Instance->GetGlobalTick(), 0) << "the clock stands still during a reset";

    Data().DoResetProtocol();
    // One frame is all the reset gets before the crash, so everything expected below must be in
    // the store by then.
    game.Frame();
    game.Crash();

    // The run is added to the totals before it is cleared: 500 and 40 tacos make 540, and 2 and 23
    // hours make 1.01:00:00, a day and an hour. The restaurant's record goes back to level 1 with
    // its third field at 0 and keeps the others.
    const std::pair<const char*, std::optional<std::string>> expected[] = {
        {"V2_ResetStatus", "0"},
        {"V2_GameResets", "1"},
        {"V2_PlayedTime", "00:00:00"},
        {"V2_TotalPlayedTime", "1.01:00:00"},
        {"V2_TacosThisReset", "0"},
        {"V2_TacosAllTime", "540"},
        {"V2_SwipesThisReset", "0"},
        {"V2_SwipesAllTime", "9"},
        {"V2_RestaurantCount", "0"},
        {"GlobalRestaurantCount", "3"},
        {"V2_CurCarne", "0"},
        {"V2_R0", "1#-1#0#2#3"},
        {"V2_PremiumCoin", "33"},
        {"V2_RelicInvData", "1100000000000000"},
        {"V2_AutoTapCooldown", "0"},
        {"V2_AutoTapTicks", std::nullopt},
        {"V2_LoyaltyCoins", std::nullopt},
        {"ExpeditionInfo", std::nullopt},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(game.Get(key), value) << key;

    game.Wait(1);
    StatsManager::Instance->RefillStaticStats();
    EXPECT_EQ(StatsManager::Instance->m_TacosSinceAlways.m_Value, 540);
    EXPECT_EQ(StatsManager::Instance->m_TotalPlayedTime.m_Value, 25 * 3600);
}

// The numbers in a stored value: the seconds of a time span, or each field of a record.
std::vector<double> Numbers(std::string_view key, const std::optional<std::string>& value)
{
    // A missing key gives an empty list, so the caller's comparison of sizes notices a key that
    // only one of the sessions has saved.
    if (!value)
        return {};
    // Covers the total as well. Read as a plain number, "01:02:03" would stop at the first colon
    // and give 1.
    if (key.ends_with("PlayedTime"))
        return {static_cast<double>(ParseTimeSpan(*value).count())};
    std::vector<double> numbers;
    std::istringstream fields(*value);
    for (std::string field; std::getline(fields, field, value->find('#') != std::string::npos ? '#' : ',');)
        numbers.push_back(std::stod(field));
    return numbers;
}

// Twenty rolls and half a minute of play on a game of its own, ended by `end` after `more` seconds. Each session starts
// from the same seed and the same moment, and so plays the same game.
std::map<std::string, std::optional<std::string>> Session(std::span<const char* const> keys, std::string_view end,
                                                          double more)
{
    // Only one game runs at a time, so a test that calls this must not have started the fixture's
    // own.
    harness::Driver session;
    std::ostringstream script;
    script << R"(include saves/mid.play
        set V2_WelcomePackItem I 0
        set V2_WelcomePackTicks I 5000
        set V2_BoostsTicks S 300#0#120#0
        set ExpeditionInfo S 1,0,0,900
        wait 3
        )";
    for (int roll = 0; roll < 20; ++roll)
        script << "swipe 160 370 160 170\nwait 0.3\n";
    script << "wait " << 30 + more << "\n" << end << "\n";
    std::istringstream in(script.str());
    std::ostringstream out;
    harness::RunScript(session, in, out, ZANTO_TESTS_DIR);
    // A script line that fails is reported in the output and not by an exception, so without this
    // check a session could go wrong unnoticed.
    EXPECT_THAT(out.str(), testing::Not(testing::HasSubstr("error"))) << end;

    std::map<std::string, std::optional<std::string>> saved;
    for (const char* key : keys)
        saved[key] = session.Get(key);
    return saved;
}

TEST_F(GameDataTest, ACrashLosesNoMoreOfWhatLeavingSavesThanTheLastSecond)
{
    // Each key that leaving the game saves. Leaving saves the random events' countdown only for a caller that says the
    // game closes for good, and none does: after a close as after a crash it starts again from the length it began
    // with.
    constexpr const char* keys[] = {
        "V2_PlayedTime",
        "V2_TotalPlayedTime",
        "V2_Tacos",
        "V2_TacosThisReset",
        "V2_SwipesThisReset",
        "V2_IngrUsedThisReset",
        "V2_DropsCollectedThisReset",
        "V2_NormalPinatasOpened",
        "V2_SuperPinatasOpened",
        "V2_MaxBonusSalsaReached",
        "V2_QuestsCompleted",
        "V2_ZantaSuertesTriggered",
        "V2_LuckyChanceTriggered",
        "V2_PinataTacos",
        "V2_QuestCurAmount",
        "V2_WelcomePackTicks",
        "V2_BoostsTicks",
        "ExpeditionInfo",
        "V2_EventCounterTime",
    };
    // The first session closes one second earlier than the other two. As all three play the same
    // game, the first two give the values at both ends of that last second, and what the crash
    // leaves must lie between them.
    const auto closedBefore = Session(keys, "restart 0", 0);
    const auto closed = Session(keys, "restart 0", 1);
    const auto crashed = Session(keys, "crash 0", 1);

    EXPECT_NE(closed.at("V2_PlayedTime"), closedBefore.at("V2_PlayedTime")) << "a second has passed";
    // These are the values the save starts with. Had the rolls not counted, the comparison below
    // would hold without testing anything.
    const std::pair<const char*, const char*> asLoaded[] = {{"V2_SwipesThisReset", "10650"},
                                                            {"V2_QuestCurAmount", "0"}};
    for (const auto& [key, loaded] : asLoaded)
        EXPECT_NE(closed.at(key), loaded) << key << " counts the rolls";
    for (const char* key : keys) {
        const std::vector<double> low = Numbers(key, closedBefore.at(key));
        const std::vector<double> high = Numbers(key, closed.at(key));
        const std::vector<double> left = Numbers(key, crashed.at(key));
        ASSERT_EQ(left.size(), high.size()) << key;
        for (std::size_t field = 0; field < left.size(); ++field) {
            // Smaller and larger are picked per field because some values count up, such as the
            // played time, and others down, such as the ticks of a boost.
            EXPECT_GE(left[field], std::min(low[field], high[field])) << key << ": " << *crashed.at(key);
            EXPECT_LE(left[field], std::max(low[field], high[field])) << key << ": " << *crashed.at(key);
        }
    }
}

} // namespace
} // namespace zanto
