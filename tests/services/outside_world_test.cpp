// Consent, notifications, the rating prompt and links.
#include "economy/city/city_builder.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/local_notifications_service.h"
#include "services/social/rate_popup.h"
#include "services/store/ui_store_manager.h"
#include "store_test.h"
#include "ui/popups/pop_up_manager.h"

#include <fstream>

namespace zanto {
namespace {

class ConsentTest : public StoreTest {
protected:
    // Answers the question, reports an event before and after a restart, and gives what reached the log.
    std::string LogAfterAnswering(std::string_view answer)
    {
        // With no stored answer the game asks its question and stays in loading until one is
        // given.
        game.Unset("QSV-user-consent");
        game.Wait(5);
        EXPECT_TRUE(GameData::Instance->m_IsLoading) << "the game waits for the answer";
        // Reported before any answer, this event must not turn up later, even if the answer is
        // yes; the count of two lines in the allowing test would give it away.
        AnalyticsService::Instance()->LogEvent("TOO_EARLY", {});
        Go({answer});
        Boot();
        AnalyticsService::Instance()->LogFTUEEvent(2);
        // The second event is logged by a restarted game, which has to remember the answer without
        // asking again.
        game.Restart();
        Boot();
        AnalyticsService::Instance()->LogEvent("PINATA_OPENED", {{AnalyticParam::PINATA_TYPE, "NORMAL"}});
        return Logged();
    }

    // A log that was never created reads as an empty string, which is what declining expects. The
    // allowing test reads the same path and finds its events there.
    std::string Logged()
    {
        std::ifstream log(game.GetPlatform().DataPath() / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(log), {}};
    }
};

TEST_F(ConsentTest, DecliningWritesNoEvent)
{
    EXPECT_EQ(LogAfterAnswering("left"), "");
}

TEST_F(ConsentTest, AllowingWritesTheEventsFromThenOn)
{
    const std::string log = LogAfterAnswering("right");
    // Each event ends its own line, so two line ends mean the tutorial step and the piñata and
    // nothing else.
    EXPECT_EQ(std::ranges::count(log, '\n'), 2);
    EXPECT_NE(log.find(R"("event":"V1_FTUE","parameters":{"ID":"2"})"), log.npos) << log;
    EXPECT_NE(log.find(R"("event":"V1_PINATA_OPENED","parameters":{"PINATA_TYPE":"NORMAL"})"), log.npos) << log;
}

TEST_F(ConsentTest, AStartIntoAPendingResetReportsItAndSoDoesTheSceneAfterIt)
{
    game.Set("V2_ResetStatus", 2);
    game.Set("V2_CosmicSeedsAmount", "1000");
    Play("await top/leave 15\nwait 1\ntap top/leave\nwait 1\ntap leave-space/continue\nwait 4");
    // Logged in the scene that follows the reset, to prove that events still reach the file after
    // the change of scene.
    AnalyticsService::Instance()->LogEvent("RELOADED", {});

    const std::string log = Logged();
    // The events are searched for as exact text, so the order of the parameters and the quotes
    // around numbers matter.
    for (const char* event :
         {R"("V1_FIRST_RESET","parameters":{"GAME_TIME":"0","REAL_TIME":"0"})",
          R"("V1_RESET_ACTIVATED","parameters":{"GAME_TIME":"0","PERK_PURCHASED":"1","REAL_TIME":"0","RESETS":"1"})",
          "V1_RELOADED"})
        EXPECT_NE(log.find(event), log.npos) << event << " is not in\n" << log;
}

using OutsideWorldTest = StoreTest;

TEST_F(OutsideWorldTest, NotificationsAreScheduledForTheTimeAwayOnly)
{
    game.Set("V2_NotifFirstRestaurant", 1);
    Boot();
    // The boost wakes the restaurants, so there is a first one to fall asleep during the absence.
    UIStoreManager::Instance->GiveABoostItemForFree(Index(BoostPrize::NewDawn));
    Go({"pinata-prize/ok"});

    // The second absence shows that the numbering starts at 0 again and that the four
    // notifications do not pile up to eight.
    for (int absence = 0; absence < 2; ++absence) {
        Scene::Current().Pause(true);
        // This is a reference to the live list, so the check after resuming sees it emptied.
        const auto& pending = platform::Notifications().Pending();
        ASSERT_EQ(pending.size(), 4u);
        EXPECT_EQ(pending.front().notification.title, "Siesta time");
        EXPECT_EQ(pending.front().notification.seconds, CityBuilder::Instance->GetTicksForFirstRestaurantToGoSleep());
        EXPECT_EQ(game.Get("V2_NotifsIDsToCancel"), "notifid_0,notifid_1,notifid_2,notifid_3");
        Scene::Current().Pause(false);
        EXPECT_TRUE(pending.empty());
        Boot();
    }
}

TEST_F(OutsideWorldTest, AMachineThatWakesWithTheGameInFrontShowsNoNotification)
{
    constexpr double month = 30 * 86400;
    Boot();
    const auto& shown = game.GetPlatform().Recorded().notifications;
    // The same month passes twice, first with the game in front and then in the background, and
    // only the second may show anything. `shown` is a reference, so it follows both.
    game.Sleep(month);
    Boot();
    EXPECT_TRUE(shown.empty());
    game.Background(month);
    EXPECT_FALSE(shown.empty());
}

TEST_F(OutsideWorldTest, ADeniedPermissionLeadsToTheSettings)
{
    Boot();
    platform::Notifications().SetPermission(platform::NotificationPermission::Denied);
    PopUpManager::Instance->DisplayNotificationsPopup();
    Go({"notify-question/yes"});
    // The player's yes is saved although the permission is denied; the next tap takes the way to
    // the settings.
    EXPECT_EQ(game.Get("V2_NotifLastRestaurant"), "1");
    Go({"right"});
    EXPECT_FALSE(GameData::Instance->m_InputLocked);

    LocalNotificationsService::Instance()->RegisterLocalNotification(NotifType::RTN_0);
    EXPECT_EQ(platform::Notifications().Pending().size(), 1u);
}

TEST_F(OutsideWorldTest, TheCactusPaysOnceAndOnlyThoseWhoAgree)
{
    Boot();
    const int bribe = RatePopup::Instance->m_CoinBribe;
    // Each letter is one tap on yes or no. The order matters: the first two dialogues end unpaid,
    // the third pays the bribe, and the last has no taps because the popup must not open again
    // after that.
    const std::pair<const char*, int> dialogues[] = {{"nn", 0}, {"ynn", 0}, {"nynynn", bribe}, {"", 0}};
    for (const auto& [answers, coins] : dialogues) {
        const int before = Coins();
        RatePopup::Instance->DisplayRatePopup(false);
        game.Wait(1);
        for (const char answer : std::string_view(answers))
            Go({answer == 'y' ? "rating/yes" : "rating/no"});
        EXPECT_EQ(Coins() - before, coins) << answers;
        EXPECT_FALSE(PopUpManager::Instance->IsPopupActive() || GameData::Instance->m_InputLocked) << answers;
    }
}

TEST_F(OutsideWorldTest, ButtonsWithoutAnAddressCannotBeTapped)
{
    Boot();
    RatePopup::Instance->DisplayRatePopup(false);
    // Three yeses lead to the step whose yes would open a page; without an address it has to stay
    // dead while no still works.
    for (int i = 0; i < 3; ++i)
        Go({"rating/yes"});
    EXPECT_FALSE(game.CanTap("rating/yes"));
    Go({"rating/no"});
    EXPECT_FALSE(game.CanTap("rating/page") || game.CanTap("rating/chat"));
    Go({"rating/no"});

    PopUpManager::Instance->DisplayExternalLinkPopup();
    game.Wait(1);
    EXPECT_EQ(game.Buttons().size(), 2u) << "only the credits and the cross";
}

TEST_F(OutsideWorldTest, TheForumAdviceGivesTheTacoBack)
{
    Boot();
    PopUpManager::Instance->DisplayRedditAdvice();
    Go({"forum-advice/cancel"});
    EXPECT_FALSE(GameData::Instance->m_InputLocked);
}

TEST_F(OutsideWorldTest, OnlyAListedLaunchLinkSetsTheRewardFlag)
{
    // The listed word counts even with more text after it. It comes last because a flag already at
    // 1 would hide what the other two launches do.
    const std::pair<const char*, const char*> launches[] = {
        {"zanto-taco://play", "0"}, {"zanto-taco://play?adios", "0"}, {"zanto-taco://play?bienvenida?x", "1"}};
    for (const auto& [link, flag] : launches) {
        game.Options().launchLink = link;
        game.Restart();
        Boot();
        game.Wait(1);
        // A flag that was never written counts as 0.
        EXPECT_EQ(game.Get("Dummy").value_or("0"), flag) << link;
    }
}

TEST_F(OutsideWorldTest, ALaterLinkIsNotForgottenInAReload)
{
    // The launch link is not a listed one, so the 1 at the end can come only from the link
    // activated while the game runs.
    game.Options().launchLink = "zanto-taco://play?adios";
    game.Restart();
    Boot();
    platform::Links().Activate("zanto-taco://play?bienvenida");
    game.Wait(1);
    Scene::Reload();
    game.Wait(5);
    EXPECT_EQ(game.Get("Dummy"), "1");
}

} // namespace
} // namespace zanto
