/*
 * Opens and closes the game's overlays, belts and drawer by touch, by key and by direct request,
 * and checks that the frame comes back to a consistent resting state. That state is spread over
 * several singletons, namely the overlay in front, the world button, the belt, the cameras and the
 * flags in the game data, so one shared helper compares them all after a closing. Further cases
 * cover tiles that are shut and say why, the drawer's behaviour over other screens, and random
 * tapping from a fixed seed. Most steps need game time to pass before the next, while a few cut a
 * transition short on purpose.
 */
#include "core/state/game_data.h"
#include "core/text/language_data.h"
#include "engine/touch_router.h"
#include "progression/events/event_manager.h"
#include "scene/kit/kit.h"
#include "support/game_test.h"
#include "ui/belts/screen_button_controller.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/belts/ui_more_buttons.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

#include <random>

namespace zanto {
namespace {

class OverlaysTest : public GameTest {
protected:
    void SetUp() override { Boot("unlocked"); }

    // Asks the manager directly rather than through a button, which also allows requests that no
    // button on the current screen offers. The second of waiting lets the transition end, since a
    // request made during one is dropped.
    void Request(OverlayID id)
    {
        UIOverlayManager::Instance->ButtonClicked(id);
        game.Wait(1);
    }

    void CloseByTouch() { Touch({"close"}); }
    static OverlayID Open() { return UIOverlayManager::Instance->m_CurState; }
    static UIContextualBeltsManager& Belts() { return *UIContextualBeltsManager::Instance; }

    // Holds when nothing lies in front of the given world: no overlay, drawer or menu flag, the
    // belt accepts input and the overlay cameras are off.
    void ExpectRestingOn(ButtonState world, eContextualBelts belt)
    {
        EXPECT_EQ(Open(), OverlayID::None);
        EXPECT_EQ(UIDisplayController::Instance->m_ScreenBtnCtrl->m_CurState, world);
        EXPECT_TRUE(Belts().m_BeltContents[Index(belt)]->interactable);
        EXPECT_FALSE(GameData::Instance->m_MenuDisplayed);
        EXPECT_FALSE(GameData::Instance->m_MoreButtonsDisplayed);
        // Input is expected to be free in the taco world alone; in the city and the hut the lock
        // stays on even with no overlay open.
        EXPECT_EQ(GameData::Instance->m_InputLocked, world != ButtonState::Taco);
        // The array may hold null entries, and these count as switched off.
        for (const Camera* camera : UIOverlayManager::Instance->m_CamerasOverlays)
            EXPECT_FALSE(camera && camera->IsEnabled());
        EXPECT_FALSE(UIOverlayManager::Instance->m_BGCamera->IsEnabled());
    }
};

TEST_F(OverlaysTest, EachOpensByTouchInEachWorldAndClosingRestoresThatWorld)
{
    // Both buttons are enabled first, because the list below taps the perks and the ritual in the
    // drawer.
    UIMoreButtons::Instance()->EnablePerksButton(true);
    UIMoreButtons::Instance()->EnableResetRitualButton(true);
    // The taco world comes last, so that its button is tapped from the hut and really changes the
    // world. All 24 openings run in the same game, so whatever one of them leaves behind disturbs
    // the next.
    const std::tuple<const char*, ButtonState, eContextualBelts> worlds[] = {
        {"navigation/city", ButtonState::City, eContextualBelts::CityScreen},
        {"navigation/hut", ButtonState::Choza, eContextualBelts::ChozaScreen},
        {"navigation/taco", ButtonState::Taco, eContextualBelts::TacoScreen},
    };
    const std::pair<std::string, OverlayID> entries[] = {
        {"top-bar/help", OverlayID::Menu},      {"top-bar/options", OverlayID::Options},
        {"navigation/store", OverlayID::Store}, {"more/stats", OverlayID::Stats},
        {"more/medals", OverlayID::Stats},      {"more/pantry", OverlayID::Inventory},
        {"more/perks", OverlayID::Inventory},   {"more/ritual", OverlayID::Reset},
    };
    for (const auto& [worldButton, world, belt] : worlds) {
        Touch({worldButton});
        for (const auto& [button, overlay] : entries) {
            SCOPED_TRACE(button + " after " + worldButton);
            // Buttons of the drawer can be reached only once it is out, and it has to be brought
            // out anew for each of them.
            if (button.starts_with("more/"))
                Touch({"navigation/menu"});
            Touch({button});
            EXPECT_EQ(Open(), overlay);
            EXPECT_EQ(game.Overflows(), std::vector<std::string>{});
            CloseByTouch();
            ExpectRestingOn(world, belt);
        }
    }
}

TEST_F(OverlaysTest, ARequestDuringATransitionIsDroppedAndOneThatDoesNotFitIsRefused)
{
    UIOverlayManager& overlays = *UIOverlayManager::Instance;
    int changes = 0;
    // The callback refers to the local counter, so it must be removed before the function returns;
    // the manager's own address serves as the key for that.
    overlays.OnTransitionChangedEvent.Add(&overlays, [&] { ++changes; });

    Request(OverlayID::Credits);
    EXPECT_EQ(Open(), OverlayID::None);
    // Even the refused credits raise the event twice. The options add two more, which makes 4
    // below; had the dropped Close started a transition of its own, the count would be higher.
    EXPECT_EQ(changes, 2);

    overlays.ButtonClicked(OverlayID::Options);
    // After 0.2 seconds the options are still on their way in, which is what makes the Close
    // arrive too early.
    game.Wait(0.2);
    Request(OverlayID::Close);
    EXPECT_EQ(Open(), OverlayID::Options);
    EXPECT_EQ(changes, 4);
    overlays.OnTransitionChangedEvent.Remove(&overlays);
}

TEST_F(OverlaysTest, TheCreditsCloseToTheOptionsUnlessTheWorldChanges)
{
    Touch({"top-bar/options"});
    Request(OverlayID::Credits);
    EXPECT_EQ(game.Get("V2_ACHV_57")->front(), '1');
    CloseByTouch();
    EXPECT_EQ(Open(), OverlayID::Options);

    // The options are still open at this point, so the credits are again entered from them.
    // Changing the world must then leave both, instead of falling back to the options.
    Request(OverlayID::Credits);
    Touch({"navigation/city"});
    ExpectRestingOn(ButtonState::City, eContextualBelts::CityScreen);
}

TEST_F(OverlaysTest, TheKitchenBeltLeadsToTheInventoryAndThePrestigeScreenAndBack)
{
    Touch({"navigation/city"});
    Request(OverlayID::RestaurantEdit);
    Touch({"kitchen-belt/pantry"});
    EXPECT_EQ(Open(), OverlayID::Inventory);
    Touch({"kitchen-belt/salsa"});
    EXPECT_EQ(Open(), OverlayID::RestaurantEdit);
    // The tab of the screen that is already open takes no tap; it becomes free again once the
    // prestige screen has been closed.
    EXPECT_FALSE(game.CanTap("kitchen-belt/salsa"));

    Touch({"kitchen-belt/prestige"});
    EXPECT_EQ(Open(), OverlayID::Prestige);
    CloseByTouch();
    EXPECT_EQ(Open(), OverlayID::RestaurantEdit);
    EXPECT_TRUE(game.CanTap("kitchen-belt/salsa"));
    CloseByTouch();
    ExpectRestingOn(ButtonState::City, eContextualBelts::CityScreen);
}

TEST_F(OverlaysTest, ARestaurantWithoutAFreeSlotLocksThePantryOnlyWhileItsKitchenIsOpen)
{
    Touch({"navigation/city", "edit"});
    EXPECT_FALSE(game.CanTap("kitchen-belt/pantry"));
    // A shut tile carries a child named "locked" that takes the tap in its place and brings up the
    // explanation.
    Touch({"kitchen-belt/pantry/locked"});
    EXPECT_TRUE(game.Shows(LanguageData::GetLanguage("Locks", "no_slot")));
    Touch({"close", "navigation/menu"});
    // The same pantry stays open to the drawer: the lack of a slot concerns the restaurant being
    // edited, not the inventory.
    EXPECT_TRUE(game.CanTap("more/pantry"));
}

class LocksTest : public GameTest {
protected:
    void SetUp() override { Boot("early"); }
};

// Early on, each tile that the game keeps shut wears grey with a lock, and a tap on it says for a while what opens it.
TEST_F(LocksTest, AShutTileLooksLockedAndSaysWhatOpensIt)
{
    struct Case {
        // The taps that lead to the tile from where the previous case ended. An empty list means
        // that the tile is already in view, so the order of the cases matters.
        std::vector<std::string_view> way;
        const char* tile;
        const char* line;
    };
    const Case cases[] = {
        {{"navigation/hut"}, "hut-belt/ritual", "ritual"},
        {{}, "hut-belt/perks", "perks"},
        {{"navigation/city", "edit"}, "kitchen-belt/pantry", "pantry"},
        {{}, "kitchen-belt/relics", "relics"},
        {{"close", "navigation/menu"}, "more/ritual", "ritual"},
        {{}, "more/relics", "relics"},
    };
    const Sprite grey = scene::ButtonSprite(scene::Look::Grey);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tile);
        for (const std::string_view button : test.way)
            Touch({button});
        EXPECT_FALSE(game.CanTap(test.tile));
        const Node& tile = *Scene::Current().Root().Find(test.tile);
        EXPECT_EQ(tile.Get<Image>()->sprite, grey);
        // A lock is shown in one of two ways, by a child node or by a changed icon. The "lock"
        // child must exist on every tile listed, as it is looked up before the alternative is
        // tried.
        EXPECT_TRUE(tile.Find("lock")->IsActiveInHierarchy()
                    || tile.Find("icon")->Get<Image>()->sprite == Sprite("shell/locked"));

        const std::string line = LanguageData::GetLanguage("Locks", test.line);
        // Several tiles share a line, such as "ritual" in the hut and in the drawer. The line must
        // therefore be gone before the tap, or an earlier case's message would pass for this
        // one's.
        EXPECT_FALSE(game.Shows(line));
        Touch({std::string(test.tile) + "/locked"});
        EXPECT_TRUE(game.Shows(line));
        game.Wait(5);
        EXPECT_FALSE(game.Shows(line));
    }
}

TEST_F(LocksTest, ATapAgainSaysItAgainForAsLong)
{
    const std::string line = LanguageData::GetLanguage("Locks", "ritual");
    Touch({"navigation/hut", "hut-belt/ritual/locked"});
    // The second tap comes while the first message may still be up, and has to start its time
    // over. The line is then looked for 1.5 seconds after that tap, at least 3.5 seconds after the
    // first.
    game.Wait(2);
    Touch({"hut-belt/ritual/locked"});
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows(line));
}

// The drawer comes out only where one of its buttons can open its screen.
TEST_F(OverlaysTest, TheMenuOpensTheDrawerOnlyOverAScreenThatItsButtonsCanLeave)
{
    const std::pair<const char*, bool> screens[] = {
        {"navigation/store", false}, {"top-bar/options", false}, {"carnes", false}, {"more/stats", true}};
    for (const auto& [screen, drawerUsable] : screens) {
        SCOPED_TRACE(screen);
        if (std::string_view(screen).starts_with("more/"))
            Touch({"navigation/menu"});
        Touch({screen});
        EXPECT_EQ(game.CanTap("navigation/menu"), drawerUsable);
        if (drawerUsable) {
            // The drawer leads from one overlay straight to another, so a single closing
            // afterwards has to bring back the world, not the statistics.
            Touch({"navigation/menu", "more/pantry"});
            EXPECT_EQ(Open(), OverlayID::Inventory);
        }
        CloseByTouch();
        ExpectRestingOn(ButtonState::Taco, eContextualBelts::TacoScreen);
    }
}

class DrawerTest : public GameTest {
protected:
    void SetUp() override
    {
        LoadSave("unlocked");
        game.Set("V2_RestaurantCount", 6); // the temple's signpost stands in the city
        game.Set("V2_WelcomePackItem", 1);
        Boot();
    }
};

// What a tap brings up in front of the world puts the drawer away, as the world buttons and the screens do: left out,
// the drawer would lie over the button that the player came for.
TEST_F(DrawerTest, WhatATapBringsUpInFrontOfTheWorldIsNotLeftUnderTheDrawer)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"navigation/city", "expedition/signpost", "start-expedition"},
        {"navigation/taco", "banners/column/banner-4", "restaurant/wake"},
    };
    for (const auto& [world, opener, wanted] : cases) {
        SCOPED_TRACE(opener);
        Touch({world, "navigation/menu", opener});
        // The wanted button being reachable shows that nothing covers it; the drawer's own button
        // being out of reach shows that the drawer has really gone.
        EXPECT_TRUE(game.CanTap(wanted));
        EXPECT_FALSE(game.CanTap("more/stats"));
    }
}

// Escape does what a tap on the close or back button of whatever lies on top does, and nothing where there is none.
TEST_F(OverlaysTest, EscapeTapsTheWayOutOfWhatLiesOnTop)
{
    const auto escape = [this] {
        game.Key(TouchRouter::Escape);
        game.Wait(1);
    };
    // With nothing on top, the key must leave the world as it is.
    escape();
    ExpectRestingOn(ButtonState::Taco, eContextualBelts::TacoScreen);
    for (const char* screen : {"top-bar/help", "top-bar/options", "navigation/store", "carnes"}) {
        SCOPED_TRACE(screen);
        Touch({screen});
        escape();
        ExpectRestingOn(ButtonState::Taco, eContextualBelts::TacoScreen);
    }

    Touch({"top-bar/options", "services/cloud"});
    // What the cloud button brings up covers that button. One press of Escape removes this top
    // layer alone and leaves the options open, with the button within reach again.
    EXPECT_FALSE(game.CanTap("services/cloud"));
    escape();
    EXPECT_EQ(Open(), OverlayID::Options);
    EXPECT_TRUE(game.CanTap("services/cloud"));
    Request(OverlayID::Credits);
    escape();
    EXPECT_EQ(Open(), OverlayID::Options);
    escape();
    ExpectRestingOn(ButtonState::Taco, eContextualBelts::TacoScreen);
}

TEST_F(OverlaysTest, NoFlurryOfTapsLeavesTheFrameOutOfStep)
{
    UIMoreButtons::Instance()->EnablePerksButton(true);
    UIMoreButtons::Instance()->EnableResetRitualButton(true);
    // Narrows the taps to the bars, the banners and the buttons that close or edit, which keeps
    // the flurry on the ways between screens.
    const auto leadsSomewhere = [](const harness::ButtonSpot& spot) {
        return spot.path.starts_with("bars/") || spot.path.starts_with("banners/") || spot.path.ends_with("/close")
            || spot.path.ends_with("/edit");
    };
    EventManager::Instance->m_RemainingCountTime = 100000;
    // The seed is fixed and the values are reduced by remainder, so the dice give the same numbers
    // in each run. The loop stops after the first round that fails, and the trace then lists that
    // round's taps and pauses.
    std::mt19937 dice(1);
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        std::string taps;
        for (int tap = 0; tap < 8; ++tap) {
            std::vector<harness::ButtonSpot> spots;
            std::ranges::copy_if(game.Buttons(), std::back_inserter(spots), leadsSomewhere);
            if (!spots.empty()) {
                const harness::ButtonSpot& spot = spots[dice() % spots.size()];
                taps += spot.path + "\n";
                game.Tap(spot.at);
            }
            // Gives 0 to 0.6 seconds in steps of 0.1; a draw of 10 leaves 3 and so waits 0.3.
            // Short pauses let taps land in the middle of transitions.
            const double pause = dice() % 7 * 0.1;
            taps += fmt::format("{:.1f} ", pause);
            game.Wait(pause);
        }
        SCOPED_TRACE(taps);
        game.Wait(1);
        if (UIMoreButtons::Instance()->m_IsShowing)
            Touch({"navigation/menu"});
        // Two closings may be needed, since some overlays close to another one: the prestige
        // screen to the kitchen, the credits to the options.
        for (int presses = 0; presses < 2 && Open() != OverlayID::None; ++presses)
            CloseByTouch();

        // Where the taps have led is not known in advance, so the world now displayed decides
        // which state the rest of the frame must match.
        const UIDisplayController& worlds = *UIDisplayController::Instance;
        if (worlds.IsTacoDisplayed())
            ExpectRestingOn(ButtonState::Taco, eContextualBelts::TacoScreen);
        else if (worlds.IsCityDisplayed())
            ExpectRestingOn(ButtonState::City, eContextualBelts::CityScreen);
        else
            ExpectRestingOn(ButtonState::Choza, eContextualBelts::ChozaScreen);
    }
}

TEST_F(OverlaysTest, TheNewestBeltSlideWins)
{
    // The three calls come 0.05 seconds apart, so each later one interrupts a slide. After a
    // second the hut's belt alone may take taps, with nothing left of the taco belt or the
    // store's.
    Belts().HideBelt();
    game.Wait(0.05);
    Belts().ShowBelt(eContextualBelts::StoreScreen);
    game.Wait(0.05);
    Belts().ShowBelt(eContextualBelts::ChozaScreen);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("hut-belt/achievements"));
    EXPECT_FALSE(game.CanTap("taco-belt/carnes"));
    EXPECT_FALSE(game.CanTap("store-belt/boosts"));
}

TEST_F(OverlaysTest, ABlockedButtonStaysBlockedThroughTransitionsAndLooksAsBeforeOnceFreed)
{
    UIMoreButtons& more = *UIMoreButtons::Instance();
    more.EnableResetRitualButton(false);
    Touch({"navigation/hut", "top-bar/options", "close"});
    EXPECT_FALSE(game.CanTap("hut-belt/ritual"));

    more.EnableResetRitualButton(true);
    game.Frame(); // the lock that a tap on the shut tile finds goes with the next frame
    EXPECT_TRUE(game.CanTap("hut-belt/ritual"));
    // No material and plain white mean that no trace of the blocked look remains on the icon.
    EXPECT_EQ(more.m_ButtonIcons[UIMoreButtons::ResetRitual]->material, nullptr);
    EXPECT_EQ(more.m_ButtonIcons[UIMoreButtons::ResetRitual]->color, Color::White());
}

// The rules that shut a tile which says what opens it dress it in grey themselves, at once; a tab that a lesson shuts
// for a while, which says nothing, keeps the shared purple.
TEST_F(OverlaysTest, TheRulesThatShutATileGiveItItsLook)
{
    Touch({"navigation/city", "edit"});
    UIMoreButtons::Instance()->EnableRelicsButton(false);
    UIContextualBeltsManager::Instance->BlockButton(SelectionCtrls::Kitchen, 1, true);

    const auto face = [](std::string_view path) { return Scene::Current().Root().Find(path)->Get<Image>()->sprite; };
    const Sprite grey = scene::ButtonSprite(scene::Look::Grey);
    const Sprite purple = scene::ButtonSprite(scene::Look::Purple);
    // The first pass runs before any frame has gone by and so proves that the rules set the look
    // themselves. The second proves that nothing repaints the tiles in the following half second.
    for (const bool framesLater : {false, true}) {
        SCOPED_TRACE(framesLater ? "frames later" : "at once");
        EXPECT_EQ(face("kitchen-belt/relics"), grey);
        EXPECT_EQ(face("more/relics"), grey);
        EXPECT_EQ(face("kitchen-belt/salsa"), purple);
        game.Wait(0.5);
    }
}

TEST_F(OverlaysTest, TheDevelopersKeysAndButtonNeedADebugRun)
{
    for (const bool debug : {false, true}) {
        game.Restart();
        // The option is set after the restart and before the boot, so that the game starts with
        // it. The expectations below then compare directly with the flag.
        game.Options().debug = debug;
        Boot();
        game.Key('5');
        Touch({"navigation/menu"});
        EXPECT_EQ(Belts().m_Hidden, debug);
        EXPECT_EQ(game.CanTap("more/cheats"), debug);

        // A lock lifted while the drawer is away switches its buttons on, but shows none of them.
        Touch({"navigation/menu"});
        UIMoreButtons::Instance()->EnableRelicsButton(true);
        game.Wait(0.5);
        EXPECT_FALSE(game.Shows("CHEATS MENU"));
        EXPECT_FALSE(game.CanTap("more/cheats"));
        EXPECT_FALSE(game.CanTap("more/relics"));
    }
}

} // namespace

} // namespace zanto
