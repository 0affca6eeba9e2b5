/*
 * Plays the jar events from countdown to result: the jars appear, a swipe sends a tortilla at one,
 * and the result is accepted, retried, or changed with coins or a video. Events are forced or
 * weighted on the live manager after Boot, while BootIntoResult writes a finished draw into the
 * save and skips the jars. The state moves from WAITING through PRESELECTION to SELECTED, and some
 * events then run on for a while. The checks count from the save's 500 tacos and 20 coins.
 */
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/roll/taco_manager.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"
#include "progression/events/jarron_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory.h"
#include "support/game_test.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

using enum TacoEventType;
using enum EventManager::EventManagerState;

class RandomEventsTest : public GameTest {
protected:
    void SetUp() override
    {
        LoadSave("unlocked");
        game.Set("V2_WelcomePackItem", 1);
    }

    // Starts the game on an event's result, as if it had been closed there.
    void BootIntoResult(TacoEventType type, float value)
    {
        // The game is not running yet. These three keys belong together and must be written before
        // Play starts it.
        game.Set("V2_EventManagerState", Index(SELECTED));
        game.Set("V2_ActiveEvent", Index(type));
        game.Set("V2_EventBonus", 'F', std::to_string(value));
        Play("await event/accept\nwait 0.5");
    }

    // Jars on the screen are not enough: while input is locked a swipe would be lost. A failure
    // here leaves only this helper, and the test goes on.
    void WaitForJars()
    {
        ASSERT_TRUE(
            game.WaitUntil([] { return Events().m_ProcessingEvent && !GameData::Instance->m_InputLocked; }, 15));
    }

    // Rolls towards where the jar is, `aside` degrees off.
    void Throw(int jar, float aside = 0)
    {
        // The jars stand 120 degrees apart. With the rotator at 0, jar 1 is at 220 degrees, and an
        // `aside` of 60 aims midway between two jars. The y is turned over because screen
        // coordinates grow downwards.
        const Vec2 way =
            Vec2::FromDegrees(JarronManager::Instance->t_JarronRotator->Rotation() + 100 + 120.0f * jar + aside)
            * Vec2{1, -1};
        const Vec2 centre = game.ScreenSize() / 2;
        // The swipe starts 70 behind the centre and ends 155 beyond it, so it crosses the centre
        // on its way to the jar.
        game.Swipe(centre - way * 70, centre + way * 155, 0.15);
    }

    void PlayToResult(int jar)
    {
        // Only shortens the countdown: one that has already run out is not set back to 1.
        Events().m_RemainingCountTime = std::min(Events().m_RemainingCountTime, 1);
        WaitForJars();
        Throw(jar);
        Play("await event/accept");
    }

    static EventManager& Events() { return *EventManager::Instance; }
};

TEST_F(RandomEventsTest, OnlyATacoThatHitsAJarRevealsTheEvent)
{
    Boot();
    Events().m_FORCEEVENT = true;
    Events().m_FORCEDEVENT = CHILI_COINS;
    Events().m_RemainingCountTime = 1;
    WaitForJars();
    // Halfway between two jars is a sure miss, after which the event must still be hidden.
    Throw(0, 60);
    EXPECT_EQ(Events().GetCurState(), PRESELECTION);
    EXPECT_EQ(Tacos(), 500) << "a throw pays nothing";
    const JarronManager& jars = *JarronManager::Instance;
    EXPECT_TRUE(jars.m_MissPuff->IsPlaying()) << "a miss shows where the tortilla went by";
    // The puff has to lie on the circle of the jars, at `m_Orbit` from its centre.
    EXPECT_NEAR(Distance(*game.Locate(jars.m_MissPuff->GetNode()), *game.Locate(*jars.t_JarronRotator)), jars.m_Orbit,
                1);

    // The value is drawn and saved before a jar is hit, so the crash below must not change what
    // the second throw pays.
    const auto drawn = game.Get("V2_EventBonus");
    game.Crash(5);
    game.Start();
    WaitForJars();
    Throw(1);
    EXPECT_FALSE(JarronManager::Instance->m_MissPuff->IsPlaying()) << "a hit is no miss";
    Play("await event/accept");
    EXPECT_FALSE(game.CanTap("event/coins"));
    Touch({"event/accept"});
    EXPECT_EQ(Coins(), 20 + std::stoi(*drawn));
    EXPECT_EQ(Events().GetCurState(), WAITING);
    EXPECT_TRUE(game.CanTap("navigation/city"));
}

// The countdown runs out while the player's finger is on the carnes button: the tap was aimed at the list, and the
// list opens; the jars come once it is closed again.
TEST_F(RandomEventsTest, ATapBegunBeforeTheJarsComeReachesItsButton)
{
    Boot();
    const Vec2 carnes = *game.FindButton("carnes");
    game.Press(carnes);
    Events().m_RemainingCountTime = 1;
    // The countdown ends while the finger is down. The state moves on at once, but the jars hold
    // back until the tap is over and the list is closed.
    game.Wait(2.5);
    EXPECT_EQ(Events().GetCurState(), PRESELECTION);
    EXPECT_FALSE(Events().m_ProcessingEvent) << "not while the finger is down";
    game.Release();
    game.Wait(2.5);
    EXPECT_EQ(UIOverlayManager::Instance->m_CurState, OverlayID::Carne);
    EXPECT_FALSE(Events().m_ProcessingEvent) << "not over the list";
    Play("tap carne-list/close");
    WaitForJars();
}

TEST_F(RandomEventsTest, TheThirdOffersARetryAndGreenWhiteRedEarnsAnAchievement)
{
    Boot();
    Events().m_GoodLuckChances = {100};
    // The first event outweighs the second by a million to one, so it is as good as certain. Once
    // it is refused, its weight drops out and the second is all that is left.
    Events().m_PositiveProbs = {1000000, 1, 0, 0, 0, 0, 0};
    // The hits go to jars 0, 2 and then 1, the order that the achievement asks for. Only the third
    // event offers a retry.
    for (const int jar : {0, 2}) {
        PlayToResult(jar);
        EXPECT_FALSE(game.CanTap("event/retry"));
        Play("tap event/accept");
    }
    PlayToResult(1);
    EXPECT_TRUE(HasEarned(AchievementType::ZANTA_SUERTE_GREEN_WHITE_RED));

    Play("tap event/retry");
    PlayToResult(0);
    EXPECT_EQ(Events().GetCurTacoState(), CHILI_COINS) << "the refused event is left out";
    EXPECT_FALSE(game.CanTap("event/retry"));
    EXPECT_EQ(game.Get("V2_JarronesKey"), "0");
}

TEST_F(RandomEventsTest, TheTalismanOffersOneRetryAtEveryEvent)
{
    game.Set("V2_TalismanZantaSuertePlusStatus", 1);
    Boot();
    Events().m_GoodLuckChances = {100};
    Events().m_PositiveProbs = {1000000, 1, 0, 0, 0, 0, 0};
    Events().m_ExtraZantaSuerteProb = 0;
    // Two events stay short of the third, which would offer a retry even without the talisman.
    for (int event = 0; event < 2; ++event) {
        PlayToResult(0);
        Play("tap event/retry");
        PlayToResult(0);
        EXPECT_FALSE(game.CanTap("event/retry"));
        Play("tap event/accept");
    }
}

TEST_F(RandomEventsTest, WhatTheGuideWasSayingWhenTheJarsCameIsSaidAgainAfterThem)
{
    Boot();
    Events().m_GoodLuckChances = {100};
    Events().m_PositiveProbs = {1000000, 1, 0, 0, 0, 0, 0};
    TacoPeopleManager& people = *TacoPeopleManager::Instance;
    const std::string line = people.GetGuideTutorial(3);
    people.MakeTutorial(3, false);
    game.Wait(2);
    // The line has to be on the screen first, or its absence later would prove nothing.
    ASSERT_TRUE(game.Shows(line));

    PlayToResult(0);
    // Eight seconds give a line that was merely late the time to show up behind the result.
    game.Wait(8);
    EXPECT_FALSE(game.Shows(line)) << "not behind the result";
    Play("tap event/accept\nwait 2");
    EXPECT_TRUE(game.Shows(line));
}

TEST_F(RandomEventsTest, AJarsWindowIsOpenAtBothEndsAndWrapsAround)
{
    Boot();
    JarronManager& jars = *JarronManager::Instance;
    // The tolerance is the whole width, 15 to each side. A jar at 350 takes what lies between 335
    // and 365, which is 5: so 4 hits, while 5 and 335 miss. A jar at 590 stands at 230, and 235
    // hits it.
    jars.m_angleTolerance = 30;
    for (const auto& [jar, tortilla, hit] : {std::tuple{350.0f, 4.0f, true},
                                             {350.0f, 5.0f, false},
                                             {350.0f, 335.0f, false},
                                             {5.0f, 355.0f, true},
                                             {590.0f, 235.0f, true}})
        EXPECT_EQ(jars.CalculateHit(jar, tortilla), hit) << jar << " " << tortilla;
}

TEST_F(RandomEventsTest, EachEventPaysOrTakesAndCoinsDoubleOrAvoidIt)
{
    struct Case {
        TacoEventType type;
        float value;
        // Measured before and after the choice, and the difference is compared. A yes or no counts
        // as 1 or 0, so `true` expects a change and `false` expects none.
        std::function<double()> measure;
        double accepted;
        double paidFor;
    };
    // Paying doubles a gain and cancels a loss: 7 becomes 14, and -250 becomes 0. ZANTOTACO is
    // counted in units of the slide's production, which is taken as at least 1. MULTIPINATAS asks
    // for more than 3 waiting, which its value of 3 reaches only when paid for.
    const Case cases[] = {
        {ZANTOTACO, 7, [] { return (Tacos() - 500) / std::max(TacoManager::Instance->GetSlideBaseProduction(), 1.0); },
         7, 14},
        {FIESTA, 0, [] { return FiestaManager::Instance->m_OnFiesta; }, true, true},
        {GOURMET, 1, [] { return CityBuilder::Instance->GetCurHappiness(1); }, 1, 2},
        {RAINING_TACOS, 2, [] { return UIDisplayController::Instance->IsCityDisplayed(); }, true, true},
        {ECLIPSE, 30, [] { return Events().IsOnEclipse(); }, true, false},
        {BANDIDO_1, 0, [] { return Inventory::Instance->GetIngredientAmount(0); }, -4, 0},
        {ACCIDENTE, 1, [] { return CityBuilder::Instance->GetRestaurantLevel(1); }, -1, 0},
        {TACO_TAXES, 0.25f, [] { return CityBuilder::Instance->GetRestaurantStorage(1); }, -250, 0},
        {BANDIDO_2, 0.1f, Tacos, -50, 0},
        {TACOTAPPER, 45, [] { return GameData::Instance->AlteredInput ? Events().m_CurBonusValue : 0; }, 45, 90},
        {MULTIPINATAS, 3, [this] { return std::stoi(game.Get("V2_MultiPinataPending").value_or("0")) > 3; }, false,
         true},
    };
    for (const Case& test : cases) {
        for (const bool paid : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, paid: {}", EnumName(test.type), paid));
            LoadSave("unlocked");
            game.Set("V2_MultiPinataPending", 0);
            // The 1000 is what restaurant 1 has in store, of which a tax of 0.25 takes 250.
            game.Set("V2_R1", "5#-1#1000#1#2");
            game.Set("V2_IngredientInvData", "9");
            game.Unset("V2_CheckoutTime");
            BootIntoResult(test.type, test.value);
            EXPECT_EQ(game.Overflows(), std::vector<std::string>{});
            const double before = test.measure();
            game.Tap(paid ? "event/coins" : "event/accept");
            // The tolerance takes up float rounding: 0.1f lies a little above 0.1, so a tenth of
            // 500 can come out as 50.0000007.
            EXPECT_NEAR(test.measure() - before, paid ? test.paidFor : test.accepted, 1e-6);
            EXPECT_EQ(Coins(), paid ? 20 - GameData::Instance->m_DoubleEventCost : 20);
            game.Crash();
        }
    }
}

TEST_F(RandomEventsTest, EveryEventComesOutOfAJarWithAValueThatSurvivesARestart)
{
    game.Set("V2_R1", "5#-1#0#1#2");
    game.Set("V2_IngredientInvData", "0:9");
    for (int type = Index(ZANTOTACO); type <= Index(MULTIPINATAS); ++type) {
        SCOPED_TRACE(EnumName(static_cast<TacoEventType>(type)));
        // The round before may have left an event in the save, so the state is put back before the
        // game starts.
        game.Set("V2_EventManagerState", Index(LOADINGDATA));
        Boot();
        Events().m_FORCEEVENT = true;
        Events().m_FORCEDEVENT = static_cast<TacoEventType>(type);
        PlayToResult(0);
        // The shown text is compared instead of the raw number, so a value that is restored but
        // read differently also fails.
        const std::string value = Events().GetBonusContent(Events().m_FORCEDEVENT);

        Play("crash 0\nawait event/accept");
        EXPECT_EQ(Index(Events().GetCurTacoState()), type);
        EXPECT_EQ(Events().GetBonusContent(Events().GetCurTacoState()), value);
        game.Tap("event/accept");
        EXPECT_NE(Events().GetCurState(), SELECTED);
        game.Crash();
    }
}

TEST_F(RandomEventsTest, ARestoredPrizeShowsItsValueAndAVideoDoublesItOnce)
{
    BootIntoResult(ZANTOTACO, 777);
    EXPECT_TRUE(game.Shows("x777"));
    const double prize = 777 * std::max(TacoManager::Instance->GetSlideBaseProduction(), 1.0);
    Play("tap event/video\nwait 20\ntap collect\nawait success/ok\ntap success/ok");
    // The video has already doubled the prize, and applying it a second time must add nothing.
    Events().ApplyEventByVideoAdd();
    EXPECT_EQ(Tacos(), 500 + 2 * prize);
}

TEST_F(RandomEventsTest, TheBanditRobsAFortuneToo)
{
    // 1E+45 is beyond a float and any 64-bit integer, so the sum holds only if the robbery is
    // worked out in doubles.
    game.Set("V2_Tacos", "1E+45");
    BootIntoResult(BANDIDO_2, 0.25f);
    game.Tap("event/accept");
    EXPECT_DOUBLE_EQ(Tacos(), 0.75e45);
}

TEST_F(RandomEventsTest, AnEclipseRunsOnWhileAwayAndAFiestaEndsIt)
{
    BootIntoResult(ECLIPSE, 60);
    Play("tap event/accept\nwait 5\nbackground 20\nwait 3");
    // The time away counts too: 60 less 5, 20 and 3 leaves 32.
    EXPECT_NEAR(Events().m_CurBonusValue, 32, 2);
    FiestaManager::Instance->StartFiesta(FiestaType::Fiesta1);
    game.Wait(1.1);
    EXPECT_EQ(Events().GetCurState(), WAITING);
    EXPECT_TRUE(HasEarned(AchievementType::ACTIVATE_FIESTA_ECLIPSE));
}

TEST_F(RandomEventsTest, TheTapperMakesTacosFromTapsUntilItRunsOut)
{
    BootIntoResult(TACOTAPPER, 45);
    Play("tap event/accept\nwait 1\ntap 160 280\nwait 1");
    EXPECT_GT(Tacos(), 500);
    // 100 seconds away outlast the 45 of the tapper, so the game must come back with normal input.
    Play("restart 100\nwait 4");
    EXPECT_FALSE(GameData::Instance->AlteredInput);
    EXPECT_EQ(Events().GetCurState(), WAITING);
}

TEST_F(RandomEventsTest, DamagedValuesFallBackToANewCountdown)
{
    struct Saved {
        int state;
        int event;
        const char* value;
    };
    // Some rows name a state or an event that does not exist, such as 9 or 77, and others pair an
    // event with a value it cannot have. The index of 99 and the huge countdown below are added to
    // every row, so each round checks those as well.
    for (const Saved saved : {Saved{9, 1, "3"},
                              {2, 0, "3"},
                              {3, 77, "3"},
                              {3, 8, "25"},
                              {3, 7, "-1"},
                              {3, 10, "4"},
                              {4, 2, "3"},
                              {1, 0, "0"}}) {
        game.Set("V2_EventManagerState", saved.state);
        game.Set("V2_ActiveEvent", saved.event);
        game.Set("V2_EventBonus", 'F', saved.value);
        game.Set("V2_EventGoodChanceIDx", 99);
        game.Set("V2_EventCounterTime", 2000000000);
        game.Wait(3);
        EXPECT_EQ(Events().GetCurState(), WAITING) << saved.state << " " << saved.event;
        // The huge saved countdown must not survive: what remains may be no longer than the
        // longest regular wait.
        EXPECT_LE(Events().m_RemainingCountTime, std::ranges::max(Events().m_EventTimes));
        EXPECT_EQ(Events().m_GoodLuckChanceIDx, 0);
        game.Crash();
    }
}

} // namespace
} // namespace zanto
