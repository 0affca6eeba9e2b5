/*
 * Drives the game's screens with taps, wheel turns and waiting, then compares what they show with
 * what is stored. A test picks a save, sets the keys it depends on, walks to a screen with Touch,
 * and reads the store through game.Get or the nodes through Scene::Current(). Keys that the start
 * has to see are set between LoadSave and Boot, and the tests that loop end each pass with Restart
 * or Crash, so that the next pass boots anew.
 */
#include "core/state/game_data.h"
#include "economy/counters/globe_text_stats.h"
#include "engine/engine.h"
#include "scene/kit/behaviours.h"
#include "support/game_test.h"
#include "ui/layout/aspect_adapters.h"
#include "ui/layout/ui_ls_adapt_manager.h"
#include "ui/screens/stats_message_controller.h"
#include "ui/screens/ui_stats_overlay_manager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zanto {
namespace {

using ScreensTest = GameTest;

TEST_F(ScreensTest, NotificationSwitchesNeedThePermissionAndAreSavedOnClosing)
{
    Boot("unlocked");
    Touch({"top-bar/options"});
    EXPECT_FALSE(game.CanTap("notifications/first"));
    Touch({"options/close"});

    game.Set("V2_NotifsPermission", 1);
    Touch({"top-bar/options", "notifications/first"});
    // The tap alone must not store the choice. Closing the screen does, and the switch that was
    // not touched stays at 0.
    EXPECT_NE(game.Get("V2_NotifFirstRestaurant"), "1");
    Touch({"options/close"});
    EXPECT_EQ(game.Get("V2_NotifFirstRestaurant"), "1");
    EXPECT_EQ(game.Get("V2_NotifLastRestaurant"), "0");
}

// What the switch shows is what the player hears: at once, after the screen is closed and opened again, and after a
// restart.
TEST_F(ScreensTest, TheMusicAndSoundSwitchesShowTheirState)
{
    Boot("mid");
    // Looks the switch up anew at each call, because the screen is reopened and the game restarted
    // between calls and an old node may be gone. A picture that is neither of the two gives "?",
    // which fails both comparisons.
    const auto shows = [](std::string_view which) {
        const Sprite picture =
            Scene::Current().Root().Find(fmt::format("audio/{}/switch", which))->Get<Image>()->sprite;
        return picture == Sprite("shell/switch-on") ? "on" : picture == Sprite("shell/switch-off") ? "off" : "?";
    };
    Touch({"top-bar/options", "audio/music"});
    EXPECT_EQ(game.Get("V2_UnmutedMusic"), "0");
    EXPECT_STREQ(shows("music"), "off");
    EXPECT_STREQ(shows("sounds"), "on");

    Touch({"audio/sounds", "options/close", "top-bar/options"});
    EXPECT_EQ(game.Get("V2_UnmutedSounds"), "0");
    EXPECT_STREQ(shows("music"), "off");
    EXPECT_STREQ(shows("sounds"), "off");

    // Leaves music on and sounds off, so the restart has one of each to bring back: a start that
    // reset both switches, or mixed them up, would show.
    Touch({"audio/music"});
    EXPECT_STREQ(shows("music"), "on");
    game.Restart();
    Boot();
    EXPECT_STREQ(shows("music"), "on");
    EXPECT_STREQ(shows("sounds"), "off");
}

// Choosing a language reloads the game before the screen closes, which is when the switches are saved otherwise.
TEST_F(ScreensTest, ANoticeSwitchedOnOutlivesALanguageChosenInTheSameVisit)
{
    LoadSave("unlocked");
    game.Set("V2_NotifsPermission", 1);
    Boot();
    // There is no options/close between the switch and the language, so the stored value cannot
    // come from the usual saving on closing.
    Touch({"top-bar/options", "notifications/first", "languages/es", "language-change/yes"});
    game.Wait(0.5);
    Boot();
    Touch({"top-bar/options"});
    EXPECT_EQ(Scene::Current().Root().Find("notifications/first/switch")->Get<Image>()->sprite,
              Sprite("shell/switch-on"));
    EXPECT_EQ(game.Get("V2_NotifFirstRestaurant"), "1");
    EXPECT_EQ(game.Get("V2_NotifLastRestaurant"), "0");
}

TEST_F(ScreensTest, ALanguageIsStoredOnlyOnceConfirmedAndCannotBeChosenAgain)
{
    Boot("unlocked");
    Touch({"top-bar/options", "languages/ja", "language-change/no"});
    // The refused choice leaves en in use, and the language in use is the one whose button takes
    // no tap. Had ja been stored, the key would hold 7, as it holds 8 for ko below.
    EXPECT_FALSE(game.CanTap("languages/en"));
    EXPECT_NE(game.Get("V2_Language"), "7");

    Touch({"languages/ko", "language-change/yes"});
    EXPECT_EQ(game.Get("V2_Language"), "8");
    game.Wait(0.5);
    Boot();
    Touch({"top-bar/options"});
    EXPECT_FALSE(game.CanTap("languages/ko"));
    EXPECT_TRUE(game.CanTap("languages/en"));
}

TEST_F(ScreensTest, TheAllTimeStatisticsAppearAfterTheFirstReset)
{
    LoadSave("unlocked");
    // The save is loaded once and only the count of resets differs between the passes, so the
    // count alone decides whether the text is there.
    for (const int resets : {0, 1}) {
        game.Set("V2_GameResets", resets);
        Boot();
        Touch({"navigation/menu", "more/stats"});
        game.Wheel({160, 300}, -100);
        game.Wait(1);
        EXPECT_EQ(game.Shows("Cosmic ritual"), resets > 0);
        game.Restart();
    }
}

TEST_F(ScreensTest, TheMascotsTakeTurnsToSpeakAfterTwoIdles)
{
    Boot("unlocked");
    const StatsMessageController& talk = *UIStatsOverlayManager::Instance->m_StatsMessageController;
    Touch({"top-bar/options"});
    // Nothing is said at 14 seconds and the cactus speaks by 16. At 42 seconds its message is gone
    // and the other mascot has the turn.
    game.Wait(14);
    EXPECT_FALSE(talk.m_CactusMessage->IS_LIVING());
    game.Wait(2);
    EXPECT_TRUE(talk.m_CactusMessage->IS_LIVING());
    game.Wait(26);
    EXPECT_FALSE(talk.m_CactusMessage->IS_LIVING());
    EXPECT_TRUE(talk.m_TacocamMessage->IS_LIVING());
}

TEST_F(ScreensTest, APriceThatCannotBePaidGreysItsButtonUntilItCan)
{
    // The taps that lead to a screen, the path of the button looked at there, and whether its
    // price is in coins or in tacos.
    struct Case {
        std::initializer_list<std::string_view> way;
        std::string_view button;
        bool inCoins;
    };
    const Case cases[] = {
        {{"navigation/store"}, "boosts/list/content/fiesta/take", true},
        {{"carnes"}, "carne-10/buy", false},
        {{"navigation/city"}, "panel-10/restaurant/buy", false},
        {{"navigation/city", "panel-9/restaurant/edit"}, "level-up", false},
        {{"navigation/city", "panel-9/restaurant/edit", "kitchen-belt/salsa"}, "slot-2", true},
        {{"navigation/hut"}, "quest/skip", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.button);
        LoadSave("mid");
        // One coin and 1000 tacos are too little for any price in the table, whichever currency it
        // is in. They are set after LoadSave, on top of what the save holds.
        game.Set("V2_PremiumCoin", 1);
        game.Set("V2_Tacos", "1000");
        game.Unset("V2_BonusSlot29"); // the third salsa of the restaurant in view is still for sale
        Boot();
        Touch(test.way);
        const Node* button = Scene::Current().Root().Find(test.button);
        // The next line goes through the pointer, so a missing button has to end the test here.
        ASSERT_NE(button, nullptr);
        const Image& face = *button->Get<Button>()->GetImage();
        EXPECT_EQ(face.ink, Ink::Grey);
        // One rule writes that ink, and it can be found beside the face.
        const auto owners = face.GetNode().Parent()->GetAll<scene::ShortOfPriceInk>();
        // Owners are matched by the address of the face, since the parent may hold such rules for
        // other faces too. Exactly one must point at this one.
        EXPECT_EQ(std::ranges::count_if(owners, [&face](const auto* ink) { return &ink->Face() == &face; }), 1);

        (test.inCoins ? GameData::Instance->m_PremiumCoinAmout = 10000 : Tacos() = 1e30);
        // Only the currency of this price has been raised, and nothing is tapped: the ink has to
        // follow the balance by itself.
        game.Wait(0.1);
        EXPECT_EQ(face.ink, Ink::Plain);
        game.Crash();
    }
}

// A globe that grows over the buttons above the cactus hides one caption whole and another in part: the check for
// labels that do not fit reports the text run onto the caption that still shows.
TEST_F(ScreensTest, ALongSpeechRunsOntoTheButtonsAboveTheMascotAndIsReported)
{
    Boot("tour");
    Touch({"top-bar/options"});
    GlobeTextStats& globe = *UIStatsOverlayManager::Instance->m_StatsMessageController->m_CactusMessage;
    globe.MakeMessage(
        "Free hugs for all! Anyone? Anybody at all? No? Not even one? Not today, nor tomorrow, nor ever?");
    game.Wait(4);
    // If the globe had already closed, there would be no text to run onto anything and the report
    // below would mean nothing.
    ASSERT_TRUE(globe.IS_LIVING());
    const std::vector<std::string> found = game.Overflows();
    EXPECT_THAT(
        found,
        testing::Contains(testing::HasSubstr("runs onto options/sheet/body/cards/content/services/links/label")));
    // This caption is the one hidden whole, so it must not be reported although the globe lies
    // over it.
    EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("cloud/label"))));
}

TEST_F(ScreensTest, OnlyAScreenLongerThanNineBySixteenIsAdapted)
{
    LoadSave("unlocked");
    // Whatever the scene's height rounds to, the display's own shape decides.
    const std::tuple<int, bool, double> cases[] = {{1920, false, 200}, {1921, true, 199.6}, {2340, true, 163.8}};
    // 1080 by 1920 is exactly nine by sixteen and keeps the full 200. One pixel more already
    // counts as long, but narrows the panel by less than the tolerance, so there the flag makes
    // the difference; at 2340 the width does too.
    for (const auto& [height, isLong, width] : cases) {
        game.Options().width = 1080;
        game.Options().height = height;
        Boot();
        EXPECT_EQ(UILSAdaptManager::Instance->m_IsLongScreen, isLong);

        // The panel is added after Boot, to the scene of this pass, and the helper gets a moment
        // to run before the size is read.
        Node& panel = Scene::Current().Root().AddChild("panel", {{100, 0}, {200, 50}});
        panel.Add<UIWidthHelper>();
        game.Wait(0.1);
        EXPECT_NEAR(panel.Size().x, width, 0.5);
        game.Restart();
    }
}

} // namespace

} // namespace zanto
