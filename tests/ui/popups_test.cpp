/*
 * Checks how pop-ups share their layers and when they accept a tap. A layer is claimed by opening
 * it, gives a delay after which content may appear, and stays busy until its outro has ended, so
 * requests made in between are refused, forced or shown later. Other cases time taps to the first
 * frames of a pop-up, chain one question to the next, and walk through the welcome screen and the
 * promotion behind it, with a local server giving the answer. Frames and waits are chosen to fall
 * inside or just after an animation, so changing a duration in the game can change what a case
 * covers.
 */
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/inventory/inventory.h"
#include "services/store/suggestable_item_popup.h"
#include "support/game_test.h"
#include "support/one_answer_server.h"
#include "tutorials/tutorial_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/popups/welcome_popup.h"

#include <thread>

namespace zanto {
namespace {

using enum PopUpLayer;

class PopupsTest : public GameTest {
protected:
    void SetUp() override { Boot("unlocked"); }

    static PopUpManager& Popups() { return *PopUpManager::Instance; }
    // Passes on what the manager returns: the seconds to wait until content may be shown, or
    // Refused if the layer is taken and the request is not forced.
    static float Open(PopUpLayer layer, bool forced = false)
    {
        return Popups().DisplayPopupOfSize(PopUpSize::px540, PopUpColor::Color0, layer, forced);
    }

    // Returns nothing because a fatal assertion can be used only in a void function; it leaves
    // this helper, not the calling test.
    void Welcome()
    {
        ASSERT_TRUE(Popups().TryDisplayWelcomeScreen());
        game.Wait(1);
    }
};

TEST_F(PopupsTest, ALayerIsBusyFromItsOpeningToTheEndOfItsOutro)
{
    EXPECT_EQ(Open(Bot), 0.25f);
    EXPECT_TRUE(GameData::Instance->m_InputLocked);
    EXPECT_EQ(Open(Bot), PopUpManager::Refused);
    // Forcing a taken layer doubles the wait from 0.25 to 0.5 seconds.
    EXPECT_EQ(Open(Bot, true), 0.5f);
    game.Wait(1);
    EXPECT_TRUE(game.Buttons().empty()) << "the layer swallows every touch";

    Popups().HidePopup(Bot, false);
    // At 0.1 seconds the outro still holds the layer; at 0.3 seconds it has let go.
    game.Wait(0.1);
    EXPECT_EQ(Open(Bot), PopUpManager::Refused);
    game.Wait(0.2);
    EXPECT_FALSE(Popups().IsPopupActive());
    // The first closing passed false and left the input locked. This one passes true but finds the
    // layer free, so it must not touch the lock.
    Popups().HidePopup(Bot, true);
    EXPECT_TRUE(GameData::Instance->m_InputLocked) << "closing a free layer unlocks nothing";
}

// Pop-ups fade in: in the frame in which one is switched on, none of it is drawn yet, and a tap must not reach it.
// A pop-up's content comes when its frame has arrived and goes as it leaves: a whole frame seen for longer than a
// glance would be a dialog with nothing in it.
TEST_F(PopupsTest, AnEmptyFrameIsSeenOnlyInPassing)
{
    const Image& frame = *Popups().m_PopupBGs[Index(Bot)];
    const auto framesSeenWhole = [&](double seconds) {
        int whole = 0;
        for (double time = 0; time < seconds; time += Time::Delta()) {
            game.Frame();
            // Counts a frame when the pop-up has at least 95% of its width and 90% of its opacity.
            // The comparison yields 0 or 1, which is added to the count.
            whole += frame.GetNode().Scale().x >= 0.95f && frame.color.a >= 0.9f;
        }
        return whole;
    };
    const float wait = Open(Bot);
    EXPECT_LE(framesSeenWhole(wait), 2) << "before its content";
    Popups().HidePopup(Bot, true);
    EXPECT_LE(framesSeenWhole(PopUpManager::m_Delay), 2) << "after its content";
}

TEST_F(PopupsTest, TheGuidesFrameShowsHeIsAboutToSpeakUntilHeDoes)
{
    TutorialManager& director = *TutorialManager::Instance;
    const Node* found = Scene::Current().Root().Find("about-to-speak");
    ASSERT_NE(found, nullptr);
    const Node& dots = *found;
    director.DisplayGuidePopup(7, director.m_TUTOChefs, GiftType::none, true, false);
    game.Wait(0.4);
    EXPECT_TRUE(dots.IsActiveInHierarchy()) << "while he comes in";
    ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("lesson/next"); }, 3));
    EXPECT_FALSE(dots.IsActiveInHierarchy());
}

TEST_F(PopupsTest, NothingTakesATapBeforeItIsShown)
{
    struct Case {
        const char* what;
        const char* button;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a guide's first page", "lesson/next",
         [] { TutorialManager::Instance->m_TUTOGodStatue->IncidentCheck(Incident::FinishedExpedition, -1); }},
        {"a message", "earning/ok", [] { Popups().DisplayMessagePopup(0); }},
    };
    // A node counts as switched on when it and all its ancestors are active and any canvas on the
    // way up is enabled. This says nothing about whether it is drawn yet, which is the very moment
    // the tap below is aimed at.
    const auto switchedOn = [](const Node& node) {
        for (const Node* above = &node; above; above = above->Parent()) {
            if (!above->IsActive() || (above->roles.canvas && !above->roles.canvas->IsEnabled()))
                return false;
        }
        return true;
    };
    const auto openAnew = [&](const Case& c) {
        game.Restart();
        game.Set("V2_TUTOGodStatue", 0);
        Boot();
        c.open();
    };
    for (const Case& c : cases) {
        // The first run lets the pop-up settle and notes where its button lies and which texts are
        // on the screen. The second starts afresh and taps that spot as soon as the button is
        // switched on; if the tap were accepted, the texts would differ from those noted.
        openAnew(c);
        Play(fmt::format("await {}\nwait 1", c.button));
        const Vec2 spot = *game.FindButton(c.button);
        const std::vector<std::string> settled = game.Texts();

        openAnew(c);
        const Node& button = *Scene::Current().Root().Find(c.button);
        ASSERT_TRUE(game.WaitUntil([&] { return switchedOn(button); })) << c.what;
        game.Tap(spot);
        game.Wait(1);
        EXPECT_EQ(game.Texts(), settled) << c.what << " went before it was seen";
    }
}

// A pop-up comes up where the player is already clicking: the second click of a double click, or the next of a run of
// level-ups. A click in its first moments, before it can have been seen, is not an answer; one after that is.
TEST_F(PopupsTest, APopupTakesNoClickUntilItCanHaveBeenSeen)
{
    struct Case {
        const char* what;
        const char* button;
        std::function<void()> open;
        std::function<bool()> answered;
    };
    const Case cases[] = {
        {"a suggestion", "suggestion/take",
         [] { SuggestableItemPopup::Instance->SuggestItem(PremiumItemType::TalismanPinata); },
         [] { return GameData::Instance->m_TalismanPinataActivated; }},
        {"the offer of more tacos", "more-coins/go", [] { Popups().DisplayMoreCoinsPopup(Bot, CoinType::Tacos); },
         [] { return UIOverlayManager::Instance->m_CurState == OverlayID::Store; }},
    };
    for (const Case& c : cases) {
        c.open();
        const Node& button = *Scene::Current().Root().Find(c.button);
        ASSERT_TRUE(game.WaitUntil([&] { return game.Locate(button).has_value(); })) << c.what;
        // The first tap falls about 0.15 seconds after the button can be located and must be
        // ignored. The second falls 0.6 seconds after the first, on the same spot, and must be
        // accepted.
        game.Wait(0.15); // drawn whole by now
        const Vec2 spot = *game.Locate(button);
        game.Tap(spot);
        game.Wait(0.1);
        EXPECT_FALSE(c.answered()) << c.what << " took a click from its first moments";
        game.Wait(0.5);
        game.Tap(spot);
        game.Wait(1);
        EXPECT_TRUE(c.answered()) << c.what << " took no click once it had settled";
        // An accepted answer changes the game, by an activated item or an opened store, so the
        // next case starts from a new boot.
        game.Restart();
        Boot();
    }
}

// The player levels a restaurant up as quickly as he can click, until the tacos run out: the offer of more comes up
// under his pointer, and his next click must not take him to the store.
TEST_F(PopupsTest, ClickingOnPastTheLastAffordableLevelKeepsThePlayerWhereHeWas)
{
    game.Restart();
    Boot("mid");
    // Writes the balance in place. With no tacos left, the first tap on the level-up button
    // already brings up the offer.
    Tacos() = 0;
    Go({"navigation/city", "panel-9/restaurant/edit"});
    Play("await level-up");
    const Vec2 levelUp = *game.FindButton("level-up");
    game.Tap(levelUp);
    game.Wait(0.3);
    // Lands on the remembered spot 0.3 seconds after the offer was called up, as the next click of
    // a quick run would.
    game.Tap(levelUp);
    game.Wait(1);
    EXPECT_NE(UIOverlayManager::Instance->m_CurState, OverlayID::Store);
    EXPECT_TRUE(game.CanTap("more-coins/cancel"));
}

TEST_F(PopupsTest, AForcedRequestLeavesTheOldContentToItsCaller)
{
    Popups().DisplayVideoAdTuto(false);
    game.Wait(1);
    // Forcing the layer open by size alone does not clear what stood on it, so the question's
    // button can still be tapped. Content goes when another pop-up with content of its own takes
    // over, as the suggestion does below.
    Open(Mid, true);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("video-question/ok"));

    SuggestableItemPopup::Instance->SuggestItem(PremiumItemType::TacoCloner);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("Watch a short video"));
}

TEST_F(PopupsTest, OpeningCallsOffAPendingTurnOff)
{
    Open(Bot);
    Popups().HidePopup(Bot, true);
    // Frees the layer while the closing just begun still has its turn-off pending. If opening the
    // message did not cancel that, the turn-off would take the message away during the following
    // second.
    Popups().SolvePopupConflict();
    Popups().DisplayMessagePopup(0);
    game.Wait(1);
    Touch({"earning/ok"});
    EXPECT_FALSE(GameData::Instance->m_InputLocked);
}

TEST_F(PopupsTest, ANoteAskedForWhileItsLayerClosesStillShows)
{
    Popups().DisplayErrorPopup(ErrorType::CancelVideoAd);
    game.Wait(1);
    // No time passes between this tap and the next request, so the success note is asked for while
    // the error is still leaving.
    game.Tap("error/ok");
    Popups().DisplaySuccessPopup(ErrorType::Ignore);
    game.Wait(1);
    Touch({"success/ok"});
    EXPECT_FALSE(Popups().IsPopupActive());
}

TEST_F(PopupsTest, APopupThatAnEventPushedAsideDoesNotSurfaceWithTheNext)
{
    Welcome();
    // Takes the welcome screen off the display without its having been answered. Its content must
    // not come back when the message later uses the layer.
    Popups().ProcessIntruderPopups();
    EXPECT_FALSE(game.Shows("While you were away"));
    Popups().SolvePopupConflict();
    Popups().DisplayMessagePopup(0);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("earning/ok"));
    EXPECT_FALSE(game.Shows("While you were away"));
}

TEST_F(PopupsTest, TheMoreCoinsOfferShowsOnTheLayerItIsAskedFor)
{
    Popups().DisplayMessagePopup(0);
    Popups().DisplayMoreCoinsPopup(Mid, CoinType::Chilicoins);
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("earning/ok"));
    EXPECT_FALSE(game.Buttons().empty());
}

TEST_F(PopupsTest, TheFrameChangesHeightInHalfASecond)
{
    Open(Bot);
    // Dividing by the frame's scale gives the height in the units of the expected values. At 0.25
    // seconds, half of the time, 152 is midway between 180 and the final 124; the tolerance allows
    // for where the frames fall.
    const auto height = [] { return Popups().m_PopupBGs[0]->GetNode().Size().y / Popups().m_FrameScale; };
    Popups().AdjustPopupSize(Bot, PopUpSize::px540, PopUpSize::px370);
    game.Wait(0.25);
    EXPECT_NEAR(height(), 152, 3);
    game.Wait(0.3);
    EXPECT_FLOAT_EQ(height(), 124);
}

TEST_F(PopupsTest, AnAnswerMayAskTheNextQuestion)
{
    std::string answers;
    const DualPopupParams second{"No", "Yes", "Sure?", [&] { answers += "no"; }, {}};
    // Runs from within the first question's answer, so closing that question must not take the new
    // one with it. The callbacks hold references to locals, which outlive both questions here.
    const auto askAgain = [&] { Popups().DisplayDualOptionPopup(second, DualPopupLayer::POPUPL1); };
    Popups().DisplayDualOptionPopup({"No", "Yes", "Hungry?", {}, askAgain}, DualPopupLayer::LOADING);
    game.Wait(1);
    Touch({"question/right"});
    EXPECT_TRUE(game.Shows("Sure?"));
    Touch({"question/left"});
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(Popups().IsPopupActive());
}

TEST_F(PopupsTest, OnlyAnExactAnswerStartsThePromotion)
{
    // Makes clients that honour this variable reach the local server directly, even where a proxy
    // is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    // A small letter and a trailing newline are both near misses that must not count. The exact
    // answer comes last, after both refusals.
    for (const std::string answer : {"s", "S\n", "S"}) {
        const OneAnswerServer server("HTTP/1.0 200 OK\r\n\r\n" + answer);
        Popups().m_WelcomePopup->m_RelicURL = server.Address();
        Welcome();
        // The request goes out and is read in the game's frames; the server has only to be given its turn.
        ASSERT_TRUE(game.WaitUntil([&] {
            std::this_thread::yield();
            return server.Answered();
        })) << answer;
        game.Wait(0.1);
        Touch({"welcome/ok"});
        EXPECT_EQ(game.CanTap("promotion/accept"), answer == "S") << answer;
    }
}

TEST_F(PopupsTest, ThePromotionInvitesUntilAcceptedAndThenGivesItsRelicOnce)
{
    GameData::Instance->SetGreenLightToDisplayLastRelic(1);
    // Three visits through the welcome screen: the first puts the promotion off, the second
    // accepts it and the third takes the relic. The check at the start of each visit shows that
    // accepting alone does not yet give it.
    for (const char* choice : {"promotion/later", "promotion/accept", "promotion/take"}) {
        EXPECT_FALSE(Inventory::Instance->IsRelicAcquired(Index(RelicType::VHRelic)));
        Welcome();
        Touch({"welcome/ok", choice});
    }
    EXPECT_TRUE(Inventory::Instance->IsRelicAcquired(Index(RelicType::VHRelic)));
    EXPECT_EQ(UIOverlayManager::Instance->m_CurState, OverlayID::Inventory);

    Touch({"close"});
    // Once the relic has been taken, confirming the welcome screen leads to no further pop-up.
    Welcome();
    Touch({"welcome/ok"});
    EXPECT_FALSE(Popups().IsPopupActive());
}

} // namespace

} // namespace zanto
