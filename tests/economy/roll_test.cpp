/*
 * Plays the roll through simulated touches and checks which gestures make a taco, how the combo
 * multiplies the pay and which conditions halve or cancel it. State that a boot has to find, such
 * as the taco level or a running event, is set before Boot, while what is changed through the
 * managers' instances comes after it. The tables of cases share one booted game, so they compare
 * the taco count before and after a gesture and not its total.
 */
#include "economy/roll/animation_manager.h"
#include "economy/roll/combo_manager.h"
#include "economy/roll/input_manager.h"
#include "economy/roll/taco_manager.h"
#include "progression/events/event_manager.h"
#include "progression/perks/perk_manager.h"
#include "support/taco_test.h"

namespace zanto {

class RollTest : public TacoTest {
protected:
    // Each roll is timed from the common start and not from the roll before, so the time that a
    // roll itself takes does not add up and slow the rhythm. At 2 per second for 8.5 seconds it
    // makes 17 rolls, the third of which is followed by a wait until 1.5 seconds after the start.
    void RollSteadily(double perSecond, double seconds)
    {
        const double start = game.Elapsed();
        for (int made = 1; made <= perSecond * seconds; ++made) {
            Roll();
            game.WaitUntil([&] { return game.Elapsed() >= start + made / perSecond; });
        }
    }
};

TEST_F(RollTest, ADragMakesAtMostOneTaco)
{
    struct Drag {
        const char* what;
        Vec2 from, to;
        int tacos;
    };
    // Length decides first: 120 units make a taco, 70 do not, and 340 still make just one. The
    // last drag covers 270 units but begins at a height of 30, in the top bar, so its length does
    // not help it.
    const Drag drags[] = {
        {"upwards", {160, 350}, {160, 230}, 1},         {"sideways", {230, 284}, {100, 290}, 1},
        {"far too long", {160, 430}, {160, 90}, 1},     {"too short", {160, 330}, {160, 260}, 0},
        {"from the top bar", {160, 30}, {160, 300}, 0},
    };
    Boot();
    for (const Drag& drag : drags) {
        const int before = TacosMade();
        game.Swipe(drag.from, drag.to);
        // The count is read after a pause, so that a second taco coming late from the same drag
        // would be noticed too.
        game.Wait(0.4);
        EXPECT_EQ(TacosMade() - before, drag.tacos) << drag.what;
    }
}

TEST_F(RollTest, WithTheMoreButtonsOutTheTortillaRollsDownToThePanel)
{
    struct Drag {
        const char* what;
        float y;
        int tacos;
    };
    Boot();
    Touch({"menu"});
    ASSERT_TRUE(GameData::Instance->m_MoreButtonsDisplayed);
    // The three drags are equally long and differ in height alone, so the border of the panel must
    // lie between 415 and 440.
    for (const Drag drag :
         {Drag{"across the lower tortilla", 320, 1}, {"just above the panel", 415, 1}, {"on the panel", 440, 0}}) {
        const int before = TacosMade();
        game.Swipe({30, drag.y}, {290, drag.y}, 0.15);
        game.Wait(0.4);
        EXPECT_EQ(TacosMade() - before, drag.tacos) << drag.what;
    }
}

// The banners hang over the top of the band: a touch that begins on one is the banner's, and so is one on any button.
TEST_F(RollTest, ATouchThatAButtonTakesIsNoRoll)
{
    struct Case {
        const char* what;
        Vec2 offset; // from the banner
        bool freeTapper;
        int tacos;
    };
    Boot();
    // The position is optional, and the assertion after it ends the test before an empty one could
    // be dereferenced.
    const std::optional<Vec2> banner = game.FindButton("banner-4");
    ASSERT_TRUE(banner) << "the sleeping restaurants' banner";
    ASSERT_GT(banner->y, 568 - InputManager::Instance->GetMaxYVal() / 2) << "it lies in the band";
    GameData& data = *GameData::Instance;
    // The cases form two pairs: the same drag and the same tap, begun on the banner and then 60
    // units beside it. The starting point is thus the one thing that can turn 0 tacos into 1.
    for (const Case c : {Case{"a drag from the banner", {}, false, 0},
                         {"a tap on the banner with the free tapper on", {}, true, 0},
                         {"a drag beside the banner", {60, 0}, false, 1},
                         {"a tap beside the banner with the free tapper on", {60, 0}, true, 1}}) {
        // A touch on the banner may lead to another screen, where the next case would find no
        // tortilla.
        if (game.CanTap("navigation/taco"))
            Go({"navigation/taco"});
        data.AlteredInput = c.freeTapper;
        const Vec2 from = *banner + c.offset;
        const int before = TacosMade();
        if (c.freeTapper)
            game.Tap(from);
        else
            game.Swipe(from, from + Vec2{0, 130}, 0.15);
        game.Wait(0.4);
        EXPECT_EQ(TacosMade() - before, c.tacos) << c.what;
    }
}

TEST_F(RollTest, TheTortillaFollowsTheFingerAndSpringsBack)
{
    Boot();
    const AnimationManager& roll = *Scene::Current().Find<AnimationManager>();
    game.Press(Plate);
    game.MoveTo(Plate - Vec2{0, 15});
    game.MoveTo(Plate - Vec2{0, 55});
    EXPECT_NEAR(roll.m_RollingValue, 0.5, 0.1);

    // The finger passes the point where it pressed and ends 140 units beyond it. Travel has a
    // sign: distance alone must not raise the value above 0.
    game.MoveTo(Plate + Vec2{0, 140});
    EXPECT_LE(roll.m_RollingValue, 0) << "travel against the roll counts for nothing";

    // At 90 units the roll is not complete, so letting go has to bring the value back to exactly 0
    // within 0.3 seconds and make no taco.
    game.MoveTo(Plate - Vec2{0, 90});
    game.Release();
    game.Wait(0.3);
    EXPECT_EQ(roll.m_RollingValue, 0);
    EXPECT_EQ(TacosMade(), 0);
}

TEST_F(RollTest, ATouchThatEndsUnseenDoesNotFixTheNextRollsDirection)
{
    Boot();
    game.Press(Plate);
    game.MoveTo(Plate + Vec2{0, 30});
    // The lock is set before the finger lifts and taken off after some frames, so the release goes
    // by unnoticed. Were the downward direction of this touch kept, the next roll would be
    // measured against it and could come to nothing.
    GameData::Instance->m_InputLocked = true;
    game.Release();
    game.Wait(0.1);
    GameData::Instance->m_InputLocked = false;
    Roll();
    EXPECT_EQ(TacosMade(), 1);
}

TEST_F(RollTest, EachTapperLevelAndAlteredInputAreAStepFaster)
{
    struct Case {
        int level;
        bool altered;
        int least, most; // tacos for a finger held down for one second
    };
    Boot();
    GameData& data = *GameData::Instance;
    // Altered input counts as one level more: level 0 with it has the bounds of level 1 without
    // it, and level 1 with it those of level 2. From level 2 with it to level 3 with it the bounds
    // no longer rise, and at level 7 a held finger makes nothing.
    for (const Case c : {Case{0, false, 0, 0},
                         {0, true, 1, 1},
                         {1, false, 1, 1},
                         {1, true, 8, 11},
                         {2, false, 8, 11},
                         {2, true, 12, 20},
                         {3, true, 12, 20},
                         {7, false, 0, 0}}) {
        data.m_TacoTapActivated = c.level > 0;
        data.m_TacoTapLevel = c.level;
        data.AlteredInput = c.altered;
        const int before = TacosMade();
        game.Hold(Plate + Vec2{20, 20}, 1);
        game.Wait(0.2);
        EXPECT_GE(TacosMade() - before, c.least) << c.level << ' ' << c.altered;
        EXPECT_LE(TacosMade() - before, c.most) << c.level << ' ' << c.altered;
    }
}

TEST_F(RollTest, ASteadyRhythmClimbsToTimesFourAndSilenceUndoesIt)
{
    Boot();
    const ComboManager& combo = *ComboManager::Instance;
    const TacoManager& tacos = *TacoManager::Instance;

    RollSteadily(2, 16);
    EXPECT_EQ(combo.GetCurCombo(), 4);
    EXPECT_DOUBLE_EQ(tacos.m_SlideProduction, 4 * tacos.GetSlideBaseProduction());

    // The phases build on each other, since each begins with the combo that the one before left.
    // Thus 1.6 rolls a second need only hold the four that 2 a second reached, whereas 1.1 a
    // second lose one step and not the whole combo.
    RollSteadily(1.6, 15);
    EXPECT_EQ(combo.GetCurCombo(), 4) << "a relaxed hand holds the top";
    EXPECT_TRUE(game.Shows("x4"));
    RollSteadily(1.1, 20);
    EXPECT_EQ(combo.GetCurCombo(), 3);

    // A pause of 3.2 seconds drops the combo from three straight to one.
    game.Wait(3.2);
    EXPECT_EQ(combo.GetCurCombo(), 1);
    EXPECT_FALSE(game.Shows("x2"));
}

TEST_F(RollTest, TheFastCombosPerkGetsThereSooner)
{
    Boot();
    PerkManager::Instance->m_FastCombos = true;
    // Seventeen rolls have to be enough here, where the test above allows 32.
    RollSteadily(2, 8.5);
    EXPECT_EQ(ComboManager::Instance->GetCurCombo(), 4);
}

TEST_F(RollTest, AnEclipseHalvesARollRoundingUp)
{
    game.Set("V2_TacoLevel", "0#3");
    game.Set("V2_EventManagerState", Index(EventManager::EventManagerState::ONEVENT));
    game.Set("V2_ActiveEvent", Index(TacoEventType::ECLIPSE));
    game.Set("V2_EventBonus", 'F', "60");
    Boot();
    const double whole = TacoManager::Instance->GetSlideBaseProduction();
    // The half is rounded up, so a base of 5 would pay 3. The base is read before the roll and
    // compared with what the roll alone earned.
    EXPECT_EQ(Earned([&] { Roll(); }), std::ceil(whole / 2));
}

TEST_F(RollTest, WithoutACarneARollIsCountedButPaysNothing)
{
    game.Set("V2_TacoLevel", "1");
    Boot();
    Roll();
    // Counting and paying are separate: the taco is added to the count although the production is
    // 0, and such a roll does not feed the combo stack either.
    EXPECT_EQ(TacosMade(), 1);
    EXPECT_EQ(TacoManager::Instance->m_SlideProduction, 0);
    EXPECT_EQ(ComboManager::Instance->m_CurStack, 0);
}

} // namespace zanto
