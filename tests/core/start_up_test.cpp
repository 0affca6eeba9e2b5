/*
 * Starts the game in several ways and checks what the player sees and what the managers hold along
 * the way. A test either lets time pass by hand with game.Wait or has Boot carry the start
 * through, then reads singletons such as Conductor, TimeManager and LoadingManager. Saved values
 * and options that a start should find are set before its Boot.
 */
#include "core/debug/rola_testing.h"
#include "core/lifecycle/conductor.h"
#include "core/lifecycle/loading_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_service.h"
#include "support/game_test.h"
#include "tutorials/tutorial_manager.h"

#include <gmock/gmock.h>

namespace zanto {
namespace {

class StartUpTest : public GameTest {
protected:
    static bool IsCovered() { return LoadingManager::Instance->m_LoadingCanvas->IsEnabled(); }
};

TEST_F(StartUpTest, ANewGameWaitsBehindTheTitleForThePlayersAnswer)
{
    // Half a minute goes by without an answer, and still no global tick is counted: the start
    // hangs on the tap below and not on a timer.
    game.Wait(30);
    EXPECT_TRUE(game.Shows("Zanto Taco"));
    EXPECT_FALSE(game.Shows("Carnes")) << "the taco screen lies behind the title";
    EXPECT_FALSE(Conductor::Instance->IsLoadingDone());
    EXPECT_EQ(TimeManager::Instance->GetGlobalTick(), 0);

    const auto buttons = game.Buttons();
    ASSERT_FALSE(buttons.empty());
    // The last button listed is taken as the answer, so the order of game.Buttons() matters. The
    // assertion above keeps back() off an empty list.
    game.Tap(buttons.back().at);
    game.Wait(4);
    EXPECT_TRUE(TutorialManager::Instance->m_OnIntroSequence);
    EXPECT_FALSE(IsCovered());
    EXPECT_GT(TimeManager::Instance->GetGlobalTick(), 0);
}

TEST_F(StartUpTest, AnAnalyticsServiceThatNeverAnswersDoesNotHoldTheGameUp)
{
    game.Start();
    AnalyticsService::Instance()->SetEnabled(false);
    game.Wait(2);
    EXPECT_FALSE(Conductor::Instance->IsLoadingDone());

    Boot();
    EXPECT_TRUE(TutorialManager::Instance->m_OnIntroSequence);
    EXPECT_GT(TimeManager::Instance->GetGlobalTick(), 0);
    // No value at all is stored, rather than a refusal, and that leaves the question open.
    EXPECT_FALSE(game.Get(AnalyticsService::USER_CONSENT_KEY)) << "the question is left for the next start";
}

TEST_F(StartUpTest, AReturnRebuildsWithoutShowingTheTitleAgain)
{
    Boot("unlocked");
    EXPECT_FALSE(IsCovered());
    game.Background(10);
    EXPECT_FALSE(game.WaitUntil(IsCovered, 3));
    EXPECT_FALSE(GameData::Instance->m_IsLoading);
}

TEST_F(StartUpTest, AStartIntoAPendingResetStillStartsTheAdverts)
{
    LoadSave("unlocked");
    game.Set("V2_ResetStatus", 1);
    Boot();
    EXPECT_TRUE(AdManager::Instance->IsAvailable());
}

TEST_F(StartUpTest, TheCurtainOfPotsComesStaysAndGoesEvenAcrossAReturn)
{
    Boot("unlocked");
    LoadingManager::Instance->ShowPotsFade(true, 2, false);
    game.Background(1);
    // The curtain is still opaque at 2.9 and gone at 2.9 + 1.3 = 4.2, so the two waits bracket the
    // moment it leaves.
    game.Wait(2.9);
    EXPECT_EQ(LoadingManager::Instance->m_HelperFade->color.a, 1);
    EXPECT_TRUE(game.Shows("Zanta Suerte"));
    EXPECT_TRUE(game.Buttons().empty());
    game.Wait(1.3);
    EXPECT_FALSE(IsCovered());
}

TEST_F(StartUpTest, TheDebugPanelExistsOnlyWhenAskedFor)
{
    Boot("unlocked");
    EXPECT_FALSE(Scene::Current().Root().Find("cheats"));

    game.Restart();
    game.Options().debug = true;
    Boot();
    // Only the difference is checked, so the test does not depend on the amount in the save.
    const int medals = GameData::Instance->m_MedalsAmount;
    Play("tap navigation/menu\nwait 1\ntap cheats\ntap more-medals");
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, medals + 1000);

    Touch({"hard-reset"});
    EXPECT_EQ(game.Get("V2_RestaurantCount"), "0");
}

TEST_F(StartUpTest, TheMusicBenchCrossFadesAndPlaysEachTrackAlone)
{
    game.Options().debug = true;
    Boot("unlocked");
    const ROLATESTING& bench = *Scene::Current().Find<ROLATESTING>();
    // Counts only looping sources that play above zero volume, so a single sound effect or a track
    // faded to silence is left out.
    const auto heard = [] {
        std::vector<const AudioSource*> sources;
        for (const AudioSource* source : Scene::Current().FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->loop && source->volume > 0)
                sources.push_back(source);
        }
        return sources;
    };

    Play("tap navigation/menu\nwait 1\ntap cheats\ntap bench-start\nwait 3");
    EXPECT_THAT(heard(), testing::ElementsAre(bench.m_SourceA));
    // Half a second in, both sources sound. The next switch falls into that fade and must not turn
    // it back towards A.
    Play("tap bench-switch\nwait 0.5");
    EXPECT_THAT(heard(), testing::ElementsAre(bench.m_SourceA, bench.m_SourceB));
    Touch({"bench-switch"});
    EXPECT_THAT(heard(), testing::ElementsAre(bench.m_SourceB)) << "a switch in mid-fade is ignored";
    Play("tap bench-next\ntap bench-next");
    EXPECT_THAT(heard(), testing::ElementsAre(bench.m_Sources[1]));
}

} // namespace
} // namespace zanto
