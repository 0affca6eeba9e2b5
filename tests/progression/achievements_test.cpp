/*
 * An achievement rises through reports to TryUnlockAchievement, which also puts its medals in
 * stock until the player cashes them. The tests follow one achievement through the manager, its
 * saved record and the screen. The record is one digit for the level followed by the medals in
 * stock, so "3120" means level 3 with 120 medals. Damage is played by writing the record and
 * loading it again.
 */
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "progression/achievements/achievement_base.h"
#include "progression/achievements/achievement_manager.h"
#include "support/game_test.h"

namespace zanto {
namespace {

constexpr AchievementType Drops = AchievementType::COLLECT_TACODROPS;
// Has to belong to the same achievement as Drops; the entry tapped in the medals list carries the
// number 34 too.
constexpr const char* DropsKey = "V2_ACHV_34";

class AchievementsTest : public GameTest {
protected:
    static AchievementManager& Manager() { return *AchievementManager::Instance; }
    static AchievementBase& Achievement(AchievementType type) { return *Manager().m_Achievements[Index(type)]; }
};

TEST_F(AchievementsTest, AReportRaisesOneLevelAtMostAndStocksItsMedals)
{
    Boot("unlocked");
    const AchievementBase& drops = Achievement(Drops);
    const int levelsBefore = Manager().m_AchievementLevels;
    EXPECT_FALSE(Manager().TryUnlockAchievement(Drops, drops.m_AmountForCompletion[0] - 1));

    int stock = 0;
    for (int level = 1; level <= drops.LevelCount(); ++level) {
        // The amount lies far beyond the goals, yet one report may raise only one level, so it
        // takes as many reports as there are levels.
        EXPECT_TRUE(Manager().TryUnlockAchievement(Drops, 1e30));
        // Nothing is cashed in between, so the stock is the sum so far. Levels count from 1 and
        // their medals from 0.
        stock += drops.m_StarMedals[level - 1];
        EXPECT_EQ(game.Get(DropsKey), fmt::format("{}{}", level, stock));
    }
    // A complete achievement answers true whatever amount is reported.
    EXPECT_TRUE(Manager().TryUnlockAchievement(Drops, 0)) << "complete";
    game.Background(60);
    Boot();
    // The total is counted again from the saved records after the restart.
    EXPECT_EQ(Manager().m_AchievementLevels, levelsBefore + drops.LevelCount());
}

TEST_F(AchievementsTest, ADamagedRecordReadsAsTheNearestValidOne)
{
    Boot("unlocked");
    AchievementBase& drops = Achievement(Drops);
    // A first character that is no digit gives level 0, and a rest that is negative or too large
    // gives an empty stock. In "94" the 9 is cut to the highest level while the 4 still counts.
    const std::tuple<const char*, int, int> cases[] = {
        {"3120", 3, 120},
        {"", 0, 0},
        {"2", 2, 0},
        {"x7", 0, 7},
        {"1-5", 1, 0},
        {"199999999999", 1, 0},
        {"94", drops.LevelCount(), 4},
    };
    for (const auto& [stored, level, stock] : cases) {
        game.Set(DropsKey, stored);
        drops.LoadAchievement();
        EXPECT_EQ(drops.m_AchievementLevel, level) << stored;
        EXPECT_EQ(drops.m_StockedStars, stock) << stored;
    }
    // Depends on "94" being the last case, which leaves the achievement at its highest level.
    EXPECT_TRUE(drops.m_IsCompleted);
}

TEST_F(AchievementsTest, TappingAnEntryCashesItsMedalsOnce)
{
    LoadSave("unlocked");
    game.Set(DropsKey, "3120");
    Boot();
    Play("tap navigation/menu\nwait 0.5\ntap more/medals\nwait 1\ntap achievement-34\ntap achievement-34");
    // The second tap finds the stock empty, so there are 120 medals and not 240.
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, 120);
    EXPECT_TRUE(game.Shows("Collect taco drops."));
    // The crash comes straight after the taps, so both the emptied record "30" and the paid medals
    // must already be saved. Saving only one of them would lose the medals or pay them twice.
    game.Crash();
    EXPECT_EQ(game.Get(DropsKey), "30");
    Boot();
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, 120);
}

TEST_F(AchievementsTest, ASecretIsToldOnlyOnceComplete)
{
    Boot("unlocked");
    const int credits = Index(AchievementType::OPEN_CREDITS);
    EXPECT_EQ(Manager().GetAchvDesc(credits), "???");
    Manager().TryUnlockAchievement(AchievementType::OPEN_CREDITS, 0);
    EXPECT_NE(Manager().GetAchvDesc(credits), "???");
}

TEST_F(AchievementsTest, BannersShowOneAfterAnotherAndATapMovesOn)
{
    Boot("unlocked");
    // Three reports in the same frame make three banners, which have to wait for one another.
    for (int i = 0; i < 3; ++i)
        Manager().TryUnlockAchievement(Drops, 1e30);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Catch of the Day 1"));
    game.Tap("holder/resting");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Catch of the Day 2"));
    // The third banner comes without a tap, once the second has had its time.
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("Catch of the Day 3"); }, 4));
    game.Wait(4);
    EXPECT_FALSE(game.CanTap("holder/resting"));
}

// A banner on its way in or out is never an empty strip: it wears its heading all the way, and only then its name.
TEST_F(AchievementsTest, ASlidingBannerWearsItsHeading)
{
    Boot("unlocked");
    const std::string heading = LanguageData::GetLanguage("Label", "achievement_unlocked");
    Manager().TryUnlockAchievement(Drops, 1e30);
    // Looks at 0.1, 0.2 and 0.3 seconds, while the banner is still sliding in and its name must
    // not show yet.
    for (int frame = 0; frame < 3; ++frame) {
        game.Wait(0.1);
        EXPECT_TRUE(game.Shows(heading)) << "sliding in, at " << game.Elapsed();
        EXPECT_FALSE(game.Shows("Catch of the Day 1"));
    }
    game.Wait(1);
    // Sends the resting banner away early, so that the next look falls on its way out.
    game.Tap("holder/resting");
    game.Wait(0.1);
    EXPECT_TRUE(game.Shows(heading)) << "sliding out";
    game.Wait(1);
    EXPECT_FALSE(game.Shows(heading));
}

} // namespace

} // namespace zanto
