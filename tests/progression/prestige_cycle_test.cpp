/*
 * Follows a prestige reset from the ritual through the jade cinematic and the planets to a new
 * run, and checks both the managers and the saved keys on the way. AcceptRitual, WatchCinematic
 * and BeginNewRun must be used in that order, as each starts on the screen the one before leads
 * to. V2_ResetStatus tracks the same path: 1 plays the cinematic, 2 stands while the planets are
 * open and 0 means that the new run has begun. Other tests reach the planets by a plain visit,
 * which buys perks but must leave the run alone.
 */
#include "core/shared/signal_manager.h"
#include "core/state/game_data.h"
#include "core/tweens/image_anim.h"
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "engine/text/text_style.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/planets/camera_key_movement.h"
#include "progression/planets/planet_controller.h"
#include "progression/planets/space_manager.h"
#include "progression/ritual/reset_anim_manager.h"
#include "progression/ritual/ui_reset_manager.h"
#include "support/game_test.h"
#include "tutorials/steps/tuto_reset_ritual.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {
namespace {

class PrestigeCycleTest : public GameTest {
protected:
    // Six restaurants, the first of them open for business, and one carne.
    void SetUp() override
    {
        // The stored save is the base and the keys below are laid over it. The count of six has to
        // agree with the records V2_R0 to V2_R5 written by the loop.
        LoadSave("unlocked");
        game.Set("V2_RestaurantCount", 6);
        for (int id = 0; id < 6; ++id)
            game.Set(fmt::format("V2_R{}", id), id == 0 ? "20#900#0#1#2" : "1#-1#0#1#2");
    }

    void OpenRitual() { Touch({"navigation/menu", "more/ritual"}); }

    // The suggestion does not appear in every setup, so it is closed only when it can be tapped.
    // The method returns right after the acceptance and does not wait for the cinematic.
    void AcceptRitual()
    {
        OpenRitual();
        Touch({"start-ritual"});
        if (game.CanTap("suggestion/close"))
            Touch({"suggestion/close"});
        Play("tap ritual-confirm/accept");
    }

    void TapJade(int taps)
    {
        for (int tap = 0; tap < taps; ++tap)
            game.Tap(Vec2{160, 230});
    }

    // Taps only count once the prompt is shown, hence the wait before them. A failed ASSERT_TRUE
    // leaves this helper but not the calling test, which then runs on and reports further
    // failures.
    void WatchCinematic()
    {
        ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("Tap the jade"); }, 15));
        TapJade(30);
        Play("await top/leave 40\nwait 1");
    }

    // Expects the planets screen to be open after a ritual. The final wait covers the fade and the
    // reload of the scene.
    void BeginNewRun() { Play("tap top/leave\nwait 1\ntap leave-space/continue\nwait 4"); }

    // A later run, in which the planets can be visited.
    void BootWithPlanets(std::string_view bought, std::string_view seeds)
    {
        // The perks are stored as one character per planet, with '1' for a bought one: "11" owns
        // planets 0 and 1. Everything is set before Boot so that the game starts with it.
        game.Set("V2_Perks", bought);
        game.Set("V2_CosmicSeedsAmount", seeds);
        game.Set("V2_GameResets", 1);
        game.Set("V2_TUTOGameReset", 1);
        Boot();
    }

    void VisitPlanets()
    {
        OpenRitual();
        Play("tap visit-planets\nawait top/leave");
    }

    // Reads the save rather than the running game. A missing key counts as 0, while text that is
    // not a number makes std::stod throw.
    double Stored(std::string_view key) { return std::stod(game.Get(key).value_or("0")); }
};

TEST_F(PrestigeCycleTest, RunsFromTheRitualToANewRunWithItsPerksInForce)
{
    Boot();
    const double yield = GameData::Instance->m_PlanetSeedCalculated;
    // The price must be above zero here, or the final check for a free restaurant would prove
    // nothing.
    const double price = CityBuilder::Instance->GetRestaurantCost(0);
    ASSERT_GT(price, 0);
    ASSERT_GE(yield, 98);

    AcceptRitual();
    // Calls the reset directly, as a repeated press would, after the seeds have been granted. The
    // stored amount must stay at one yield, not two.
    ResetAnimManager::Instance->StartReset();
    EXPECT_EQ(Stored("V2_CosmicSeedsAmount"), yield) << "a second press grants nothing";
    EXPECT_EQ(Stored("V2_CosmicSeedsGenerated"), yield);

    WatchCinematic();
    const auto cost = [](int planet) { return PerkManager::Instance->m_Perks[planet].m_PerkCost; };
    // The first planet takes its seeds as the screen opens, and says so beside the smaller count.
    EXPECT_TRUE(game.Shows(TacoBase::To4DFormat(yield - cost(0))));
    EXPECT_TRUE(game.Shows("Awakened for " + TacoBase::To4DFormat(cost(0)))) << "where the promised seeds went";
    Play("tap planet-4\ntap perk/buy\nwait 2\nswipe 160 350 160 150");
    // Only purchases lower the stored amount. With a yield of 120 and costs of 1 and 30, it would
    // be 89.
    EXPECT_EQ(Stored("V2_CosmicSeedsAmount"), yield - cost(0) - cost(4));

    // Going back from the leave dialog must not begin the new run, so the status stays at 2 until
    // the player continues.
    Touch({"top/leave", "leave-space/back"});
    EXPECT_EQ(game.Get("V2_ResetStatus"), "2");
    BeginNewRun();

    EXPECT_EQ(game.Get("V2_ResetStatus"), "0");
    EXPECT_EQ(game.Get("V2_GameResets"), "1");
    EXPECT_EQ(Tacos(), 0) << "the old city must not pay into the new run";
    EXPECT_EQ(CityBuilder::Instance->m_RestaurantCount, 0);
    EXPECT_TRUE(game.Get("V2_R0")->starts_with("1#"));
    // Planet 0, paid for on arrival, and planet 4, bought by hand.
    EXPECT_EQ(PerkManager::Instance->GetPerksUnlocked(), 2);
    EXPECT_EQ(CityBuilder::Instance->GetRestaurantCost(0), 0);
}

// The ritual's fires burn however the ritual is opened: from the menu, from the hut's belt and by its lesson.
TEST_F(PrestigeCycleTest, TheRitualsFiresBurnHoweverItOpens)
{
    // Burning means that the image is active and its sprite changes within 0.2 s, so neither a
    // still picture nor a hidden animation passes.
    const auto burning = [this] {
        const Image& fire = *UIResetManager::Instance->m_FireAnims.at(0)->m_Image;
        const Sprite before = fire.sprite;
        game.Wait(0.2);
        return fire.IsActiveAndEnabled() && !(fire.sprite == before);
    };
    const std::pair<const char*, const char*> ways[]{{"navigation/menu", "more/ritual"},
                                                     {"navigation/hut", "hut-belt/ritual"}};
    Boot();
    for (const auto& [to, ritual] : ways) {
        SCOPED_TRACE(ritual);
        Touch({to, ritual});
        ASSERT_TRUE(game.CanTap("start-ritual"));
        EXPECT_TRUE(burning());
        Touch({"ritual/close"});
        game.Wait(1);
        // The fires must stop on closing. This also makes the next opening prove that it lights
        // them again.
        EXPECT_FALSE(burning());
    }

    Touch({"navigation/taco"});
    // Jumps straight to the stage that opens the ritual instead of playing the lesson from its
    // start.
    TutorialManager::Instance->m_TUTOResetRitual->MoveToStagePart(TUTOResetRitual::LocalStage::OpenOverlay);
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("start-ritual"); }));
    EXPECT_TRUE(burning()) << "the lesson";
}

TEST_F(PrestigeCycleTest, SurvivesACrashOrAPauseAtEveryStage)
{
    game.Set("V2_TalismanPlanetSeedStatus", 1);
    Boot();
    // The seed talisman doubles the grant, but the calculated figure does not include it. If 100
    // is calculated and planet 0 costs 1, then 200 are granted and 199 are left.
    const double granted = 2 * GameData::Instance->m_PlanetSeedCalculated;
    const double left = granted - PerkManager::Instance->m_Perks[0].m_PerkCost;

    AcceptRitual();
    // Interrupts the cinematic before the jade is broken. After the crash its prompt has to come
    // up again, since WatchCinematic waits for it.
    Play("wait 2\nbackground 600\nwait 2\ncrash 600");
    WatchCinematic();
    Play("background 600\nwait 3\ncrash 600\nawait top/leave 15\nwait 1");
    EXPECT_EQ(Stored("V2_CosmicSeedsAmount"), left);

    // The pause and the crash both fall shortly after the player continues. No tap follows, so the
    // game has to reach the new run by itself.
    Play("tap top/leave\nwait 1\ntap leave-space/continue\nwait 0.3\nbackground 60\nwait 0.3\ncrash 5\nwait 4");
    EXPECT_FALSE(ResetAnimManager::Instance->OnResetZone());
    EXPECT_EQ(game.Get("V2_GameResets"), "1");
    EXPECT_EQ(GameData::Instance->m_CosmicSeedAmount, left);
    // The generated total keeps the whole grant, while the amount above it is reduced by what was
    // spent.
    EXPECT_EQ(GameData::Instance->m_CosmicSeedsGenerated, granted);
    EXPECT_EQ(Tacos(), 0);
    EXPECT_EQ(CityBuilder::Instance->m_RestaurantCount, 0);
}

// Until the run ends, the Sun says where the ritual's seeds went, also after a restart or a crash on the planets.
TEST_F(PrestigeCycleTest, TheSunsNoteOutlivesARestartOnThePlanets)
{
    Boot();
    const double cost = PerkManager::Instance->m_Perks[0].m_PerkCost;
    const std::string left = TacoBase::To4DFormat(GameData::Instance->m_PlanetSeedCalculated - cost);
    const std::string note = "Awakened for " + TacoBase::To4DFormat(cost);
    AcceptRitual();
    WatchCinematic();
    // The second pass starts from the state the first one restored, so the note has to survive a
    // restart and then a crash.
    for (const std::string leave : {"restart 60", "crash 60"}) {
        ASSERT_TRUE(game.Shows(note)) << leave;
        Play(leave + "\nawait top/leave 15\nwait 1");
        EXPECT_TRUE(game.Shows(note)) << leave;
        EXPECT_TRUE(game.Shows(left)) << leave;
    }
    BeginNewRun();
    // The key must be gone altogether, not merely set to zero.
    EXPECT_EQ(game.Get("V2_RootPaidOnArrival"), std::nullopt) << "the next ritual finds the Sun awake";
}

TEST_F(PrestigeCycleTest, RunsFromTheExpeditionThroughTheIntroWithACrashAtEachStage)
{
    game.Set("V2_WelcomePackItem", 1);
    game.Set("V2_Tacos", "1E+48");
    // Goes from the main screen to the temple. It is used again after each crash because the game
    // then starts over from the main screen.
    const auto openTemple = [&] {
        Play("await navigation/city\nwait 2\ntap navigation/city\nwait 1\ntap signpost\nwait 1");
    };
    openTemple();
    Play("tap start-expedition\ncrash 0\nwait 3");
    game.Crash();
    ASSERT_TRUE(game.Get("ExpeditionInfo")->starts_with("1,"));
    // Written while the game is down, so the next start reads it. The short last field lets the
    // expedition be finished within the waits that follow, whereas the record stored by the game
    // is only checked for being under way.
    game.Set("ExpeditionInfo", "1,0,0,2");
    openTemple();
    Play("tap finish-expedition\nwait 1.5\ncrash 0");
    openTemple();
    Play("tap temple-ritual\nwait 1\ntap start-ritual\nwait 1\ntap suggestion/take\nwait 2");
    // Read after the suggestion is taken and still without its doubling, which is why twice this
    // value is expected in the save.
    const double yield = GameData::Instance->m_PlanetSeedCalculated;
    EXPECT_TRUE(
        UIResetManager::Instance->m_SeedAmount->Text().starts_with(TacoBase::GetInlineStr(InlineGraphID::SEEDDOUBLE)));
    // Crashes a second after the acceptance, so the seeds have to be in the save well before the
    // cinematic ends.
    Play("tap ok\nwait 1\ntap ritual-confirm/accept\nwait 1\ncrash 0");
    EXPECT_EQ(Stored("V2_CosmicSeedsAmount"), 2 * yield);

    WatchCinematic();
    Play("tap planet-4\ntap perk/buy\ncrash 0\nawait top/leave\nwait 1\nswipe 160 350 160 150\nwait 1");
    BeginNewRun();
    game.Crash();
    game.Start();
    // Rolls through the intro until the city button can be tapped. The limit of 60 ends the loop
    // if it never can, and the check below then fails.
    for (int roll = 0; roll < 60 && !game.CanTap("navigation/city"); ++roll)
        Play("swipe 160 360 160 140\nwait 1");

    EXPECT_TRUE(game.CanTap("navigation/city"));
    EXPECT_EQ(game.Get("V2_GameResets"), "1");
    // The comparison is of exact text: the game writes the cleared record with spaces after the
    // commas, unlike the records seeded by the tests.
    EXPECT_EQ(game.Get("ExpeditionInfo"), "0, 0, 0, 0");
    EXPECT_EQ(CityBuilder::Instance->GetRestaurantCost(0), 0);
    EXPECT_GT(PerkManager::Instance->M_SolarPower(), 0);
}

TEST_F(PrestigeCycleTest, TheResetEndsAnExpeditionUnderWay)
{
    // Long enough that the expedition cannot finish during the test, so only the reset can clear
    // the record.
    game.Set("ExpeditionInfo", "1,0,0,3000");
    Boot();
    AcceptRitual();
    WatchCinematic();
    BeginNewRun();
    EXPECT_EQ(game.Get("ExpeditionInfo"), "0, 0, 0, 0");
}

// The run is cleared as the planets fade out and the scene reloads a moment later: a crash in between finds the new
// run begun, with nothing of the old one left in it.
TEST_F(PrestigeCycleTest, ACrashAsThePlanetsFadeOutLeavesTheNewRunEmpty)
{
    Boot();
    // Lets the old run fill some of its pinata bar. Without that, a low value after the crash
    // would say nothing about clearing.
    Play("wait 8");
    const float oldFill = PinataManager::Instance->m_CurTimeToNextPinata;
    AcceptRitual();
    WatchCinematic();
    Play("tap top/leave\nwait 1\ntap leave-space/continue\nwait 0.3\ncrash 0\nwait 0.1");

    EXPECT_GT(oldFill, 0) << "the old run filled its pinata";
    EXPECT_EQ(game.Get("V2_ResetStatus"), "0");
    EXPECT_EQ(game.Get("V2_SwipesThisReset"), "0");
    EXPECT_EQ(game.Get("V2_BoostsTicks"), "0#0#0#0");
    EXPECT_LT(PinataManager::Instance->m_CurTimeToNextPinata, 1) << "no more than the new run's first moment";
}

TEST_F(PrestigeCycleTest, TheJadeBreaksAtTheThirtiethTapAfterItsEntrance)
{
    // With this status the game boots straight into the cinematic, without a ritual.
    game.Set("V2_ResetStatus", 1);
    Boot();
    // These taps come during the entrance and must not count. If they did, the jade would break at
    // the 20th tap of the next series instead of surviving all 29.
    TapJade(10);
    game.Wait(5);
    TapJade(29);
    EXPECT_TRUE(ResetAnimManager::Instance->m_JadeImage->IsEnabled());
    TapJade(1);
    EXPECT_FALSE(ResetAnimManager::Instance->m_JadeImage->IsEnabled());
}

// A missing clip would lock the save for good, and logs an error.
TEST_F(PrestigeCycleTest, EveryAstronautReachesThePlanets)
{
    // The keys are set anew while the game is down, and the crash at the end of each round stops
    // it again for the next one.
    for (int resets = 1; resets <= ResetAnimManager::AstronautVariants; ++resets) {
        game.Set("V2_ResetStatus", 1);
        game.Set("V2_GameResets", resets);
        WatchCinematic();
        // The remainder makes the animations repeat: 12 resets give 12, 13 give 0 and 14 give 1.
        EXPECT_EQ(ResetAnimManager::Instance->m_CurAstronautAnimation, resets % 13);
        game.Crash();
    }
}

// A cut reads as a cut, and a planet's effect never says "+ -20%".
TEST_F(PrestigeCycleTest, EveryPlanetsEffectReadsAsOneSignedFigure)
{
    BootWithPlanets("1", "0");
    VisitPlanets();
    PlanetController& tree = *PlanetController::Instance;
    for (int planet = 0; planet < static_cast<int>(tree.m_AllPlanets.size()); ++planet) {
        tree.SelectOnePlanet(planet, false);
        // The texts for a planet on sale and for one already bought are joined, so a bad sign is
        // found whichever of them describes the planet.
        const std::string shown = PlainText(tree.m_TextPerkForSaleDesc->Text() + tree.m_TextPerkPurchasedDesc->Text());
        EXPECT_EQ(shown.find("+ -"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("+-"), std::string::npos) << shown;
    }
}

TEST_F(PrestigeCycleTest, AVisitBuysWithoutEverWipingTheRun)
{
    BootWithPlanets("1", "0");
    // Exactly the price of planet 1, so nothing is left after buying it. Planet 5 can then be
    // tapped, but not bought.
    GameData::Instance->m_CosmicSeedAmount = PerkManager::Instance->m_Perks[1].m_PerkCost;
    VisitPlanets();
    EXPECT_FALSE(game.CanTap("navigation/taco"));
    EXPECT_FALSE(game.CanTap("planet-5")) << "its parent is not bought";

    Play("tap planet-1\ntap perk/buy\nwait 2");
    EXPECT_GT(PerkManager::Instance->GetEmpireBonus(), 0);
    Play("tap planet-5");
    EXPECT_FALSE(game.CanTap("perk/buy")) << "too few seeds";

    // Sends the signal for a space reset directly, without its button. During a visit it must not
    // wipe anything, which the six restaurants below confirm.
    SignalManager::EmmiSignal_Bool(eSignalTag::Btn_DoSpaceReset, true);
    Play("tap top/leave");
    EXPECT_FALSE(SpaceManager::Instance()->IsVisible());
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("navigation/taco"));
    EXPECT_EQ(game.Get("V2_RestaurantCount"), "6");
    // Two bought planets and 36 others make up the 38 flags of a full record.
    EXPECT_EQ(game.Get("V2_Perks"), "11" + std::string(36, '0'));
}

TEST_F(PrestigeCycleTest, TheScreenBehindAVisitShowsWhatWasBought)
{
    BootWithPlanets("10100001", "9000");
    // Enters through the visit button of the screen that is open, so it works from both the ritual
    // and the perks screen, and returns to that same screen.
    const auto buy = [&](int planet) {
        Play("tap visit-planets\nawait top/leave");
        PlanetController::Instance->SelectOnePlanet(planet, false);
        Play("tap perk/buy\nwait 2\ntap top/leave\nwait 1");
    };
    OpenRitual();
    const std::string before = UIResetManager::Instance->m_SeedAmount->Text();
    buy(15);
    // Makes sure that the purchase raised the multiplier. Otherwise an unchanged seed text would
    // be correct and the next check would mislead.
    ASSERT_GT(PerkManager::Instance->GetCosmicSeedMultiplier(), 1);
    EXPECT_NE(UIResetManager::Instance->m_SeedAmount->Text(), before);

    Touch({"ritual/close", "navigation/menu", "more/perks"});
    buy(1);
    EXPECT_EQ(PlainText(UIInventoryManager::Instance->m_CurrencyText->Text()),
              TacoBase::To4DFormat(GameData::Instance->m_CosmicSeedAmount));
}

TEST_F(PrestigeCycleTest, ADiscountBoughtOnAVisitReachesThePricesOnShow)
{
    game.Options().debug = true; // the cheats reach the planets from over the carnes
    BootWithPlanets("11", "9000");
    // Leaves the opening of the planets to the caller, since the ritual and the cheats reach them
    // by different buttons.
    const auto buy = [&](int planet) {
        Play("await top/leave");
        PlanetController::Instance->SelectOnePlanet(planet, false);
        Play("tap perk/buy\nwait 2\ntap top/leave\nwait 1");
    };
    const auto shows = [&](double price) { return game.Shows(TacoBase::To4DFormat(price)); };

    Touch({"navigation/city", "icon-6"});
    // Restaurants 0 to 5 are owned in this save, so 6 is the first one still for sale.
    const double restaurant = CityBuilder::Instance->GetRestaurantCost(6);
    ASSERT_TRUE(shows(restaurant));
    OpenRitual();
    Touch({"visit-planets"});
    buy(5);
    Touch({"ritual/close"});
    // The price must really have dropped before the screen is checked; an unchanged price would be
    // on show without any refresh. The carne below follows the same pattern.
    ASSERT_LT(CityBuilder::Instance->GetRestaurantCost(6), restaurant);
    EXPECT_TRUE(shows(CityBuilder::Instance->GetRestaurantCost(6)));

    Go({"navigation/taco", "carnes"});
    const double carne = CarneManager::Instance->GetCarneCost2(2);
    ASSERT_TRUE(shows(carne));
    Touch({"navigation/menu", "cheats", "open-space"});
    buy(2);
    ASSERT_LT(CarneManager::Instance->GetCarneCost2(2), carne);
    EXPECT_TRUE(shows(CarneManager::Instance->GetCarneCost2(2)));
}

TEST_F(PrestigeCycleTest, ReopeningWhileALineIsDrawnFinishesThePurchase)
{
    BootWithPlanets("1", "1000000");
    VisitPlanets();
    // There is no wait between buying and leaving, so the screen closes while the line is still
    // being drawn. The assertion below confirms that this state was reached.
    Play("tap planet-1\ntap perk/buy\ntap top/leave\nawait visit-planets");
    ASSERT_TRUE(PlanetController::Instance->IS_APPEARING());
    Play("tap visit-planets\nawait top/leave\nwait 1\ntap planet-2\ntap perk/buy");
    // Planets 0, 1 and 2: the interrupted purchase counts, and the reopened screen accepts
    // another.
    EXPECT_EQ(PerkManager::Instance->GetPerksUnlocked(), 3);
}

TEST_F(PrestigeCycleTest, TheViewStaysWithinTheTreeAndStillMovesAfterAZoom)
{
    BootWithPlanets("1", "0");
    VisitPlanets();
    const CameraKeyMovement& view = *PlanetController::Instance->m_CamKeyMovement;
    const Vec2 knob = *game.Locate(*view.m_Slider->handle);
    // Drags the knob to the end of its slider, where the zoom is 1 / (1 + 2 * 1), a third. The
    // view itself must not move with the drag.
    game.Swipe(knob, knob - Vec2{0, 150});
    EXPECT_FLOAT_EQ(view.m_Cam->zoom, 1.0f / 3);
    EXPECT_EQ(view.m_Cam->GetNode().Position(), Vec2{});

    // At a third of the size, finger travel counts three times. The 20 units in height move the
    // view by 60, while the 230 across would move it by 690 and are stopped at the edge.
    game.Swipe({250, 200}, {20, 220});
    EXPECT_EQ(view.m_Cam->GetNode().Position().x, view.m_TopRight.x);
    EXPECT_NEAR(view.m_Cam->GetNode().Position().y, 60, 1);
}

// The magnifiers at the slider's ends step it, the wheel moves it wherever it turns, and a tap on a magnifier is the
// magnifier's even with a planet beneath it.
TEST_F(PrestigeCycleTest, TheMagnifiersAndTheWheelZoomTheView)
{
    BootWithPlanets("1", "0");
    VisitPlanets();
    const CameraKeyMovement& view = *PlanetController::Instance->m_CamKeyMovement;
    // Checks the slider and the camera together. A value of 0 gives zoom 1, 0.5 gives 1/2 and 1
    // gives 1/3.
    const auto zoomedTo = [&view](float value) {
        EXPECT_FLOAT_EQ(view.m_Slider->Value(), value);
        EXPECT_FLOAT_EQ(view.m_Cam->zoom, 1 / (1 + 2 * value));
    };
    zoomedTo(0);
    // Selects another planet first, so that a tap reaching the Sun would show as a changed
    // selection.
    Touch({"planet-1"});
    const Node& sun = *Scene::Current().Root().Find("orbit-0");
    ASSERT_TRUE(game.CanTap("zoom-out"));
    const Vec2 out = *game.FindButton("zoom-out");
    const Vec2 sunAt = *game.Locate(sun);
    // Drags the view until the Sun lies under the button. The distance is then asserted, because
    // the tap test means nothing unless the two overlap.
    game.Swipe(sunAt, out, 0.5);
    game.Wait(0.5);
    ASSERT_LT(Distance(*game.Locate(sun), out), 10) << "the Sun lies under the magnifier";

    Touch({"zoom-out"});
    zoomedTo(0.25f);
    EXPECT_EQ(PlanetController::Instance->m_previousSelected, 1) << "the Sun beneath took no tap";
    // Each tap is a step of 0.25. Four more from 0.25 would make 1.25, so the value has to stop at
    // 1.
    Touch({"zoom-out", "zoom-out", "zoom-out", "zoom-out"});
    zoomedTo(1);
    Touch({"zoom-in"});
    zoomedTo(0.75f);

    // A wheel notch is worth 0.125: two take 0.75 to 0.5, and one the other way gives 0.625, even
    // with the pointer over a planet.
    game.Wheel({160, 420}, 2);
    zoomedTo(0.5f);
    game.Wheel(*game.Locate(sun), -1);
    zoomedTo(0.625f);
    game.Swipe({250, 200}, {200, 260});
    EXPECT_NE(view.m_Cam->GetNode().Position(), Vec2{}) << "the view still follows the finger";

    Touch({"top/leave"});
    // Three notches would bring the slider to 0.25 if the closing view still listened to the
    // wheel.
    game.Wheel({160, 300}, 3);
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(view.m_Slider->Value(), 0.625f) << "not while the view is on its way out";
}

TEST_F(PrestigeCycleTest, AllPerksApplyOnceAndEarnTheirAchievement)
{
    // More flags than there are planets: the count below must stop at 38 and not follow the length
    // of the record.
    BootWithPlanets(std::string(45, '1'), "0");
    // Sends the game to the background and back, after which the bonuses must not have been added
    // a second time.
    Play("background 10\nwait 3");
    const PerkManager& perks = *PerkManager::Instance;
    EXPECT_EQ(perks.GetPerksUnlocked(), 38);
    EXPECT_EQ(perks.GetBigPantry(), 2);
    // With every discount owned, the cost multipliers must still stay above zero.
    EXPECT_GT(perks.GetRestaurantCostMultiplier(), 0);
    EXPECT_GT(perks.GetCarneCostMultiplier(), 0);
    EXPECT_TRUE(HasEarned(AchievementType::ALL_PERKS_BUY));

    VisitPlanets();
    // Selects each planet in turn to check that no text overflows its box.
    for (int planet = 0; planet < 38; ++planet) {
        PlanetController::Instance->SelectOnePlanet(planet, false);
        EXPECT_EQ(game.Overflows(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace zanto
