#include "core/lifecycle/conductor.h"
#include "core/lifecycle/loading_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "services/adverts/ad_manager.h"
#include "support/game_test.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {
namespace {

class StartUpTest : public GameTest {
protected:
    static bool IsCovered() { return LoadingManager::Instance->m_LoadingCanvas->IsEnabled(); }
};

TEST_F(StartUpTest, ANewGameWaitsBehindTheTitleForThePlayersAnswer)
{
    game.Wait(30);
    EXPECT_TRUE(game.Shows("Zanto Taco"));
    EXPECT_FALSE(Conductor::Instance->IsLoadingDone());
    EXPECT_EQ(TimeManager::Instance->GetGlobalTick(), 0);

    const auto buttons = game.Buttons();
    ASSERT_FALSE(buttons.empty());
    game.Tap(buttons.back().at);
    game.Wait(4);
    EXPECT_TRUE(TutorialManager::Instance->m_OnIntroSequence);
    EXPECT_FALSE(IsCovered());
    EXPECT_GT(TimeManager::Instance->GetGlobalTick(), 0);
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
    const int medals = GameData::Instance->m_MedalsAmount;
    Play("tap navigation/menu\nwait 1\ntap cheats\ntap more-medals");
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, medals + 1000);

    Play("tap hard-reset\nwait 1");
    EXPECT_EQ(game.Get("V2_RestaurantCount"), "0");
}

} // namespace
} // namespace zanto
