#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "core/text/languages.h"
#include "economy/carnes/ui_carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/crowd/crowd_globe_text.h"
#include "economy/restaurants/restaurant.h"
#include "economy/tappers/free_taco_tapper.h"
#include "harness/lesson_follower.h"
#include "progression/events/event_manager.h"
#include "scene/tutorials/hand_anchor.h"
#include "support/game_test.h"
#include "tutorials/guide/guide_anim_controller.h"
#include "tutorials/guide/pointing_hand.h"
#include "tutorials/intro/intro_anim_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/dimmer_ctrl.h"
#include "ui/worlds/ui_center_on_child_vert.h"
#include "ui/worlds/ui_display_controller.h"

#include <gmock/gmock.h>

namespace zanto {
namespace {

class LessonsTest : public GameTest {
protected:
    // The finished game with some lessons set back.
    void BootAt(std::initializer_list<std::pair<const char*, int>> parts)
    {
        LoadSave("unlocked");
        for (const auto& [key, part] : parts)
            game.Set(key, part);
        Boot();
    }

    // Follows the lessons until they have wanted nothing for a while.
    void Follow()
    {
        for (int moves = 0, idle = 0; idle < 20; ++moves) {
            ASSERT_LT(moves, 500);
            idle = follower.Step() ? 0 : idle + 1;
            game.Wait(0.2);
        }
    }

    static TutorialManager& Director() { return *TutorialManager::Instance; }

    harness::LessonFollower follower{game};
};

TEST_F(LessonsTest, TheIntroCountsOneRollPerGlowAndHintsWhenLeftAlone)
{
    game.Set("QSV-user-consent", 1);
    game.Start();
    ASSERT_TRUE(game.WaitUntil([] { return Director().m_GlowIntro->IsActive(); }, 30));
    // The moon has the table to itself until it is a taco.
    const auto dressed = [] { return std::ranges::count_if(Director().m_TableCrockery, &Node::IsActive); };
    ASSERT_EQ(Director().m_TableCrockery.size(), 5);
    EXPECT_EQ(dressed(), 0);
    EXPECT_FALSE(Director().m_TableFilling->IsActive());
    game.Wait(4);
    EXPECT_FALSE(game.Shows("Drag across to roll"));
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("Drag across to roll"));

    for (int quick = 0; quick < 3; ++quick)
        follower.Roll();
    game.Wait(4);
    EXPECT_TRUE(Director().IsInIntroSequece());

    Play("swipe 160 370 160 170\nwait 1.2\nswipe 160 370 160 170\nawait lesson/next 6");
    EXPECT_EQ(game.Get("CreatedData"), "DONE");
    EXPECT_EQ(dressed(), 5);
    EXPECT_TRUE(Director().m_TableFilling->IsActive());
}

TEST_F(LessonsTest, TheIntroAfterAResetShowsTheCountAndGivesTheGameBack)
{
    BootAt({{"V2_TUTOMainMecs", 13}, {"V2_GameResets", 42}});
    game.Wait(2);
    const IntroAnimManager& film = *IntroAnimManager::Instance;
    EXPECT_TRUE(game.Locate(film.m_TacoSymbolsLeft[0]->GetNode()));
    EXPECT_EQ(film.m_TacoSymbolsLeft[0]->sprite, film.m_ResetSymbols[4]);
    EXPECT_EQ(film.m_TacoSymbolsRight[0]->sprite, film.m_ResetSymbols[2]);

    Follow();
    EXPECT_EQ(game.Get("V2_TUTOMainMecs"), "12");
    EXPECT_FALSE(GameData::Instance->IsInputLocked());
    EXPECT_TRUE(game.CanTap("navigation/city"));
}

TEST_F(LessonsTest, ALoyalPlayerIsPaidForHisOldSaveOnce)
{
    BootAt({{"V2_TUTOMainMecs", 1},
            {"V2_LoyaltyEnabled", 1},
            {"V2_LoyaltyCoins", 7},
            {"V2_LoyaltySlotsCoins", 30},
            {"V2_LoyaltyTacosCoins", 100}});
    for (int page = 0; page < 10; ++page) {
        Play("await lesson/next\nwait 0.2");
        EXPECT_THAT(game.Overflows(), testing::IsEmpty());
        EXPECT_EQ(game.Shows(" = "), page >= 3 && page <= 7) << page;
        game.Tap("lesson/next");
        game.Wait(0.1);
    }
    Play("wait 2\ncrash 1\nwait 5");
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, 20 + 137);
}

TEST_F(LessonsTest, TheLoyaltyPageNamesASingleSlotInTheSingular)
{
    BootAt({{"V2_Language", Index(GameLanguages::DE)},
            {"V2_TUTOMainMecs", 1},
            {"V2_LoyaltyEnabled", 1},
            {"V2_LoyaltyCoins", 1},
            {"V2_LoyaltySlots", 1},
            {"V2_LoyaltySlotsCoins", 30}});
    for (int page = 0; page < 5; ++page) {
        Play("await lesson/next\nwait 0.2");
        EXPECT_FALSE(game.Shows("|"));
        game.Tap("lesson/next");
        game.Wait(0.1);
    }
    Play("await lesson/next\nwait 0.2");
    EXPECT_TRUE(game.Shows("1 Fach gekauft"));
}

TEST_F(LessonsTest, TheFirstInLoadOrderGetsTheGuideAndTheOtherWaitsForTheNextStart)
{
    BootAt({{"V2_TUTOGodStatue", 1}, {"V2_TUTOMapPieces", 3}});
    Follow();
    EXPECT_EQ(game.Get("V2_TUTOMapPieces"), "4");
    EXPECT_EQ(game.Get("V2_TUTOGodStatue"), "1");

    game.Restart();
    Boot();
    Follow();
    EXPECT_EQ(game.Get("V2_TUTOGodStatue"), "2");
}

TEST_F(LessonsTest, TheGuideWaitsForAnOpenPopupAndEventsWaitForTheGuide)
{
    BootAt({{"V2_TUTOGodStatue", 0}});
    PopUpManager::Instance->DisplayMessagePopup(0);
    Director().m_TUTOGodStatue->IncidentCheck(Incident::FinishedExpedition, -1);
    game.Wait(5);
    EXPECT_FALSE(game.CanTap("lesson/next"));

    game.Tap("earning/ok");
    EventManager::Instance->m_RemainingCountTime = 1;
    game.Wait(10);
    EXPECT_FALSE(EventManager::Instance->m_ProcessingEvent);
    Play("tap lesson/next\nwait 0.1\ntap lesson/next\nwait 0.1\ntap lesson/next");
    EXPECT_TRUE(game.WaitUntil([] { return EventManager::Instance->m_ProcessingEvent; }));
    EXPECT_EQ(game.Get("V2_TUTOGodStatue"), "2");
}

TEST_F(LessonsTest, AnEventCannotSlipInWhileTheGuideIsOnHisWay)
{
    BootAt({{"V2_TUTOGodStatue", 0}});
    ASSERT_TRUE(game.WaitUntil([] { return GameData::Instance->IsZantaSuerteSafeZone(); }));
    Director().m_TUTOGodStatue->IncidentCheck(Incident::FinishedExpedition, -1);
    EventManager::Instance->m_RemainingCountTime = 1;

    game.Wait(1.4);
    ASSERT_FALSE(PopUpManager::Instance->IsPopupActive());
    EXPECT_EQ(EventManager::Instance->GetCurState(), EventManager::EventManagerState::PRESELECTION);
    EXPECT_FALSE(EventManager::Instance->m_ProcessingEvent);
    Play("await lesson/next");
}

TEST_F(LessonsTest, ADelayedHighlightIsDroppedOnceItsPartHasPassed)
{
    BootAt({{"V2_TUTOMainMecs", 9}, {"V2_FreeTacoTapperTUTOEnd", 3}});
    Director().m_TUTO_FreeTacoTapper->MoveToPart(1);
    game.Wait(0.2);
    ASSERT_TRUE(follower.Step());
    game.Wait(2);
    EXPECT_EQ(game.Get("V2_FreeTacoTapperTUTOEnd"), "3");
    EXPECT_FALSE(Director().m_DimmerCtrl->m_Canvas->IsEnabled());
}

TEST_F(LessonsTest, TheVisitorsStayInTheLightOfALessonOnTheTacoScreenAlone)
{
    BootAt({{"V2_TUTOMainMecs", 2}, {"V2_TUTOZantaSuerte", 0}});
    const DimmerCtrl& dimmer = *Director().m_DimmerCtrl;
    ASSERT_TRUE(game.WaitUntil([&] { return dimmer.m_Dark->alpha > 0; }));
    game.Wait(0.1);
    EXPECT_EQ(dimmer.m_LitCanvas->layer, dimmer.m_LitLayer);
    Play("tap carnes\nwait 1");
    EXPECT_EQ(dimmer.m_LitCanvas->layer, std::nullopt);
}

TEST_F(LessonsTest, TheCarneListIsHeldStillOnlyUntilTheFirstCarneIsBought)
{
    const auto scrolls = [] { return UICarneManager::Instance->m_CenterOnChild->m_ScrollDependent->IsEnabled(); };
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "bought while the list slides in" : "bought at leisure");
        BootAt({{"V2_TUTOMainMecs", 2}, {"V2_TUTOZantaSuerte", 0}});
        Play("await carnes\ntap carnes");
        if (!quick) {
            game.Wait(2);
            EXPECT_FALSE(scrolls());
        }
        Director().m_TUTOMainMecs->IncidentCheck(Incident::BuyCarne, -1);
        game.Wait(2);
        EXPECT_EQ(game.Get("V2_TUTOMainMecs"), "4");
        EXPECT_TRUE(scrolls());
        game.Restart();
    }
}

// The tapper's button takes no tap while an event is due, so the event must not wait for the tapper's lesson to end.
TEST_F(LessonsTest, AnEventDueInTheTapperLessonComesAndTheLessonGoesOn)
{
    BootAt({{"V2_TUTOMainMecs", 9}, {"V2_FreeTacoTapperTUTOEnd", 1}});
    game.Wait(3);
    EventManager::Instance->m_RemainingCountTime = 1;
    ASSERT_TRUE(game.WaitUntil([] { return EventManager::Instance->m_ProcessingEvent; }, 10));
    for (int moves = 0; moves < 100 && EventManager::Instance->m_ProcessingEvent; ++moves) {
        if (game.Shows("at a jar"))
            follower.Roll();
        if (game.CanTap("event/accept"))
            game.Tap("event/accept");
        game.Wait(0.3);
    }
    Follow();
    EXPECT_EQ(game.Get("V2_FreeTacoTapperTUTOEnd"), "3");
}

TEST_F(LessonsTest, TheTapperLessonKeepsThePlayerWhereItsButtonIs)
{
    BootAt({{"V2_TUTOMainMecs", 9}, {"V2_FreeTacoTapperTUTOEnd", 1}});
    UIDisplayController::Instance->DisplayCity(false);
    game.Wait(1);
    ASSERT_TRUE(follower.Step());
    EXPECT_EQ(game.Get("V2_FreeTacoTapperTUTOEnd"), "3");
}

// Restaurant 1 can be affordable before the tapper's lesson begins. Its hand and line wait for the lesson and the run.
TEST_F(LessonsTest, TheWayToTheSecondRestaurantWaitsForTheTapper)
{
    LoadSave("unlocked");
    Play("set V2_TUTOMainMecs I 9\nset V2_FreeTacoTapperTUTOEnd I 1\nset V2_RestaurantCount I 1\nset V2_Tacos S 1E+09");
    Boot();
    game.Wait(2);
    const auto* cityHand = Scene::Current().Root().Find("lesson-hands/city")->Get<scene::HandAnchor>();
    const char* toTheCity = "second restaurant! To the city!";
    EXPECT_EQ(game.Get("V2_TUTOMainMecs"), "10");
    EXPECT_FALSE(game.Shows(toTheCity));

    Play("tap free-tapper\nwait 2");
    EXPECT_TRUE(game.Shows("Tap, tap, tap!"));
    EXPECT_FALSE(cityHand->IsPointing());
    EXPECT_FALSE(game.Shows(toTheCity));

    ASSERT_TRUE(game.WaitUntil([] { return !FreeTacoTapper::Instance->IsActive(); }, 60));
    game.Wait(2);
    EXPECT_TRUE(cityHand->IsPointing());
    EXPECT_TRUE(game.Shows(toTheCity));
    Play("tap navigation/city\nwait 1");
    EXPECT_TRUE(Scene::Current().Root().Find("lesson-hands/swipe")->Get<scene::HandAnchor>()->IsPointing());
}

// A slow new player reads each of the guide's pages for a quarter of a minute and drums through the tapper's run. The
// cart's hours go on under the lessons, but its opening outlasts them: he finds it still open, with time to spare, when
// the lessons let him go back to it.
TEST_F(LessonsTest, TheFirstRestaurantsOpeningOutlastsTheLessonsOverIt)
{
    Play("set QSV-user-consent I 1\nset CreatedData S DONE\nset V2_TUTOMainMecs I 6\nset V2_Tacos S 100");
    Play("await navigation/city\nwait 1\ntap navigation/city\nwait 1\ntap restaurant/buy\nwait 1");
    const Restaurant& cart = CityBuilder::Instance->At(0);
    const int opening = cart.GetMaxTicks();
    const double start = game.Elapsed();
    int pagesRead = 0;
    int drummed = 0;
    const auto part = [&](const char* lesson) { return std::stoi(game.Get(lesson).value_or("0")); };
    const auto backToTheCity = [&] {
        return part("V2_TUTOMainMecs") >= 10 && part("V2_FreeTacoTapperTUTOEnd") >= 2
            && !FreeTacoTapper::Instance->IsActive() && !Director().IsLessonRunning();
    };
    while (!backToTheCity()) {
        ASSERT_LT(game.Elapsed() - start, 300);
        if (FreeTacoTapper::Instance->IsActive()) {
            Play("tap 160 330\nwait 0.25");
            ++drummed;
            continue;
        }
        if (Director().IsLessonRunning()) {
            game.Wait(15); // reading the page
            pagesRead += Director().IsLessonRunning();
        }
        follower.Step();
        game.Wait(0.5);
    }
    const double spent = game.Elapsed() - start;
    EXPECT_GE(pagesRead, 4);
    EXPECT_GT(drummed, 60);
    EXPECT_NEAR(cart.GetRemainingTicks(), opening - spent, 3) << "the hours go on under the lessons";
    EXPECT_TRUE(cart.m_IsAwake);
    EXPECT_GE(cart.GetRemainingTicks(), 45) << "after " << spent << " s of lessons";
}

TEST_F(LessonsTest, NoHandAsksForASwipeWhileTheMenuHidesTheSecondRestaurant)
{
    LoadSave("unlocked");
    Play("set V2_TUTOMainMecs I 10\nset V2_RestaurantCount I 1\nset V2_Tacos S 1E+09");
    Play("await navigation/city\nwait 1\ntap navigation/city\nwait 1\ntap navigation/menu\nwait 1");
    EXPECT_FALSE(follower.Step());
    Play("tap navigation/menu\nwait 1");
    EXPECT_TRUE(follower.Step());
}

// In a restaurant's kitchen the city's tab stands lit as the screen he is on: a hand on it would send him nowhere that
// he can see. The way to the second restaurant shows once he has closed the kitchen.
TEST_F(LessonsTest, NoHandPointsAtTheCityTabFromTheKitchen)
{
    LoadSave("unlocked");
    Play("set V2_TUTOMainMecs I 10\nset V2_RestaurantCount I 1\nset V2_Tacos S 1E+09");
    Play("await navigation/city\nwait 1");
    const Node& hands = *Scene::Current().Root().Find("lesson-hands");
    const auto pointing = [&](const char* hand) { return hands.Find(hand)->Get<scene::HandAnchor>()->IsPointing(); };
    EXPECT_TRUE(pointing("city"));
    Play("tap navigation/city\nwait 1\ntap restaurant/edit\nwait 2");
    ASSERT_TRUE(game.CanTap("kitchen/close"));
    ASSERT_TRUE(game.CanTap("navigation/city"));
    EXPECT_FALSE(pointing("city"));
    EXPECT_FALSE(pointing("swipe"));
    Play("tap kitchen/close\nwait 1");
    EXPECT_TRUE(pointing("swipe"));
}

// The hand that asks for a drag along the street keeps below the heads of the people there, and so below what they say.
TEST_F(LessonsTest, TheSwipeHandDragsTheStreetBelowWhatPeopleSay)
{
    LoadSave("unlocked");
    Play("set V2_TUTOMainMecs I 10\nset V2_RestaurantCount I 1\nset V2_Tacos S 1E+09");
    Play("await navigation/city\nwait 1\ntap navigation/city\nwait 1");
    const Node& root = Scene::Current().Root();
    const auto& anchor = *root.Find("lesson-hands/swipe")->Get<scene::HandAnchor>();
    const Image& hand = *anchor.hand->m_HandImage;
    int seen = 0;
    for (int sample = 0; sample < 200; ++sample) {
        game.Wait(0.1);
        if (!anchor.IsPointing() || hand.color.a < 0.5f)
            continue;
        for (const CrowdGlobeText* globe : root.GetAll<CrowdGlobeText>()) {
            if (!globe->IsVisible())
                continue;
            ++seen;
            EXPECT_FALSE(hand.GetNode().WorldRect().Overlaps(globe->m_GlobeBody->GetNode().WorldRect()));
        }
    }
    EXPECT_GT(seen, 0);
}

// The hut's button is shut until the hut's lesson, and the worlds' buttons while a lesson keeps the player in one.
TEST_F(LessonsTest, AShutWorldButtonSaysWhatOpensIt)
{
    BootAt({{"V2_TUTOChoza", 0}});
    EXPECT_FALSE(game.CanTap("navigation/hut"));
    Touch({"navigation/hut/locked"});
    EXPECT_TRUE(game.Shows(LanguageData::GetLanguage("Locks", "hut")));

    UIDisplayController::Instance->UpdateLockState(LockNavBtns::TortillaOnly);
    game.Wait(1);
    Touch({"navigation/city/locked"});
    EXPECT_TRUE(game.Shows(LanguageData::GetLanguage("Locks", "lesson")));
}

TEST_F(LessonsTest, ALateChefGiftLeavesTheSlotsOpen)
{
    BootAt({{"V2_TUTOChefs", 1}});
    Follow();
    EXPECT_EQ(game.Get("V2_TUTOChefs"), "3");
    EXPECT_EQ(game.Get("V2_TUTOEdit"), "5");
}

TEST_F(LessonsTest, APlayerWhoLeavesTheKitchenIsLedBack)
{
    BootAt({{"V2_TUTOIngredients", 2}});
    Play("await slot-0\ntap slot-0\nawait item-0\nwait 1");
    EXPECT_FALSE(game.CanTap("close"));
    UIOverlayManager::Instance->ButtonClicked(OverlayID::Close);
    Follow();
    EXPECT_EQ(game.Get("V2_TUTOIngredients"), "8");
    EXPECT_TRUE(CityBuilder::Instance->At(0).IsSlotBusy(0));
}

TEST_F(LessonsTest, TheIngredientLessonGoesOnWhenAnotherIngredientFillsTheSlot)
{
    LoadSave("unlocked");
    game.Set("V2_TUTOIngredients", 2);
    game.Set("V2_IngredientInvData", "0:1");
    Boot();
    Play("await slot-0\ntap slot-0\nawait item-1\nwait 1\ntap item-1\ntap details/use\nwait 2\ntap navigation/city");
    EXPECT_EQ(game.Get("V2_TUTOIngredients"), "8");
}

TEST_F(LessonsTest, TheRelicLessonUnlocksEverythingWhenItFindsTheSlotTaken)
{
    BootAt({{"V2_TUTORelics", 2}});
    Play("await slot-0\ntap slot-0\nwait 1");
    ASSERT_EQ(game.Get("V2_TUTORelics"), "3");
    CityBuilder::Instance->SetupSlotInfo(SlotType::Ingredient, 2, 0, 0, 1);
    Play("background 1\nwait 3");
    EXPECT_EQ(game.Get("V2_TUTORelics"), "4");
    for (const char* button : {"navigation/taco", "top-bar/options", "kitchen-belt/kitchen"})
        EXPECT_TRUE(game.CanTap(button)) << button;
}

// An ingredient in the relic's slot would leave the lesson waiting for ever, with the navigation locked.
TEST_F(LessonsTest, TheRelicLessonOffersNoIngredients)
{
    BootAt({{"V2_TUTORelics", 2}});
    Play("await slot-0\ntap slot-0\nawait kitchen-belt/relics\ntap kitchen-belt/relics\nawait item-0\nwait 1");
    EXPECT_FALSE(game.CanTap("to-ingredients"));
    EXPECT_FALSE(game.CanTap("kitchen-belt/pantry"));
}

TEST_F(LessonsTest, TheRelicLessonDoesNotWaitForASlotThePlayerCannotPay)
{
    BootAt({{"V2_TUTORelics", 2}, {"V2_PremiumCoin", 0}});
    EXPECT_EQ(game.Get("V2_TUTORelics"), "4");
    EXPECT_EQ(game.Get("V2_RelicInvData"), "0000000100000000");
}

TEST_F(LessonsTest, TheNotificationQuestionSurvivesTheBackground)
{
    BootAt({{"V2_TUTONotifPopup", 1}});
    Play("tap navigation/city\nawait restaurant/wake\ntap restaurant/wake\nawait notify-question/no");
    Play("background 5\nwait 3\ntap notify-question/no");
    EXPECT_EQ(game.Get("V2_TUTONotifPopup"), "3");
}

TEST_F(LessonsTest, TheGuideCanChangeToAnyMoodFromAnyFrame)
{
    Boot("unlocked");
    GuideAnimController& guide = *Director().m_GuideController;
    for (int mood = 0; mood < Index(BAnimID::NONE); ++mood) {
        guide.DisplayGuide(BAnimID::Fiesta2);
        game.Wait(0.2 + 0.28 * (mood % 3));
        guide.DisplayGuide(static_cast<BAnimID>(mood));
        game.Wait(0.3);
        const auto& frames = guide.m_Animations[mood].m_Frames;
        const auto& pictures = SpriteResources::Instance->m_GuideSprites;
        EXPECT_TRUE(std::ranges::any_of(frames, [&](const auto& frame) {
            return pictures[frame.m_ID] == guide.m_Image->sprite;
        })) << mood;
    }
}

} // namespace
} // namespace zanto
