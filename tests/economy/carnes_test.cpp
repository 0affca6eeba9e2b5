/*
 * Tests the carnes from the formulas for price and production up to the list in which the player
 * buys them. The levels live in the record V2_TacoLevel, numbers joined by #, where carne n stands
 * at position n counted from 0, so "1#2#1" means carne 1 at level 2 and carne 2 at level 1. A test
 * sets the record before Boot, then asks CarneManager directly or taps through the list of
 * UICarneManager. The purse is often filled with the exact price, so that one purchase empties it.
 */
#include "core/base/stored_text.h"
#include "core/shared/sprite_resources.h"
#include "core/text/language_data.h"
#include "economy/carnes/carne_button_data.h"
#include "economy/carnes/carne_manager.h"
#include "economy/carnes/ui_carne_manager.h"
#include "engine/text/text_style.h"
#include "progression/perks/perk_manager.h"
#include "support/taco_test.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_center_on_child_vert.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

using CarnesTest = TacoTest;

TEST_F(CarnesTest, PricesAndYieldsFollowTheirFormulas)
{
    game.Set("V2_TacoLevel", "1#1#1");
    Boot();
    CarneManager& carnes = *CarneManager::Instance;
    carnes.m_carneMultValue = 0.001f;
    carnes.m_carneGrowth = 0.15f;
    carnes.m_LvCostFactor = 1.15f;
    carnes.m_productionFactor = 1.3f;
    for (const int carne : {1, 2, 3})
        carnes.m_Carnes[carne].m_BaseCost = 1000;
    // The factors above were written straight into the manager, so the productions must be
    // computed anew before they are read.
    carnes.UpdateCarnesProduction();

    // With a base of 1000 * 0.001 = 1, carne 1 gives 0.15 + 1 = 1.15 and carne 2 gives (0.15 + 2)
    // * 1.3 = 2.795. At level 2 carne 2 would give (0.345 + 4) * 1.3 = 5.6485, so its next level
    // adds 2.8535.
    EXPECT_NEAR(carnes.GetCarneProduction(1), 1.15, 1e-6);
    EXPECT_NEAR(carnes.GetCarneProduction(2), 2.795, 1e-6);
    EXPECT_NEAR(carnes.GetProductionPerLv(2), (0.345 + 4) * 1.3 - 2.795, 1e-6);
    // Carne 2 is at level 1, so its next level costs 1000 * 2 * 1.15 = 2300. Carne 3 is not owned
    // yet and costs its bare base.
    EXPECT_NEAR(carnes.GetCarneCost2(2), 2300, 1e-3);
    EXPECT_EQ(carnes.GetCarneCost2(3), 1000);

    PerkManager& perks = *PerkManager::Instance;
    perks.m_SolarPower = 0.25f;
    perks.m_CarneCost = 0.5f;
    perks.m_CarneOnStart = 2;
    // The two productions add up to 3.945, and a quarter more makes 4.93125. The cost perk halves
    // 2300 to 1150, while the third perk brings only the carne not yet owned down to 0.
    EXPECT_NEAR(carnes.GetSwipeProduction(), (1.15 + 2.795) * 1.25, 1e-6);
    EXPECT_NEAR(carnes.GetCarneCost2(2), 1150, 1e-3) << "only a first purchase is free";
    EXPECT_EQ(carnes.GetCarneCost2(3), 0);
}

TEST_F(CarnesTest, AreBoughtAndLevelledInTheList)
{
    game.Set("V2_TacoLevel", "1#1");
    Boot();
    Tacos() = 1e5;
    Play("tap carnes\nwait 1.5");
    EXPECT_FALSE(game.CanTap("carne-3/buy")) << "still locked";
    Play("tap carne-1/buy\ntap carne-2/buy\nwait 1");
    EXPECT_TRUE(game.Get("V2_TacoLevel")->starts_with("1#2#1#0#"));
    EXPECT_EQ(game.Get("V2_CurCarne"), "2");
    EXPECT_EQ(game.Overflows(), std::vector<std::string>{});

    // The purse is emptied so that the next offer fails for want of tacos, not because of the lock
    // checked above.
    Tacos() = 0;
    game.Tap("carne-3/buy");
    EXPECT_EQ(CarneManager::Instance->GetCarneLevel(3), 0);
}

TEST_F(CarnesTest, TheLastRecipeEndsTheOfferAndRewardsIdleHands)
{
    // MAXCARNES - 1 ones fill the positions up to 29, so carne 30 is the only one left to buy.
    game.Set("V2_TacoLevel", Join(std::vector(TacoBase::MAXCARNES - 1, 1), "#"));
    Boot();
    Tacos() = CarneManager::Instance->GetCarneCost2(30);
    GameData::Instance->m_SwipesThisReset = 0;
    Play("tap carnes\nwait 2\ntap carne-30/buy\nwait 1");
    EXPECT_EQ(game.Get("V2_CurCarne"), "30");
    EXPECT_FALSE(CarneManager::Instance->CanAffordNextCarneForSale());
    EXPECT_TRUE(HasEarned(AchievementType::LAST_RECIPE_LESS_TACOS));
    EXPECT_FALSE(HasEarned(AchievementType::LAST_RECIPE_NO_RESTAURANT));
}

// A new carne glides the list on to the next offer. A tap that begins while it moves would land on whatever happens to
// pass beneath the finger, so it reaches no button; once the list rests, taps work again.
TEST_F(CarnesTest, ATapOnTheListWhileItGlidesReachesNoButton)
{
    game.Set("V2_TacoLevel", "1#4#4#4#4");
    Boot();
    CarneManager& carnes = *CarneManager::Instance;
    // Exactly the price of carne 5: once it is bought, any tap that reached the next offer would
    // bring up the popup checked below.
    Tacos() = carnes.GetCarneCost2(5);
    ASSERT_LT(0, carnes.GetCarneCost2(6));
    Play("tap carnes\nwait 1.5");
    const Vec2 offer = *game.FindButton("carne-5/buy");
    game.Tap(offer);
    ASSERT_EQ(carnes.GetCarneLevel(5), 1);
    // Without a list in motion the taps that follow would prove nothing, so this is asserted
    // first. They go to the remembered point, because the button itself has moved away.
    ASSERT_TRUE(UICarneManager::Instance->m_CenterOnChild->IsMovingToLookPosition());
    for (int tap = 0; tap < 3; ++tap)
        game.Tap(offer);
    EXPECT_FALSE(PopUpManager::Instance->IsPopupActive()) << "no offer of more tacos";
    EXPECT_EQ(game.Get("V2_TacoLevel")->substr(0, 12), "1#4#4#4#4#1#");

    game.Wait(1);
    game.Tap("carne-6/buy");
    EXPECT_TRUE(PopUpManager::Instance->IsPopupActive()) << "the list at rest answers";
}

// The figure at the end of a line, as the player reads it.
double Figure(std::string_view richText)
{
    const std::string text = PlainText(richText);
    // Takes the run of digits and dots at the end. For a text that is nothing but a figure, npos +
    // 1 wraps round to 0 and the whole text is read. A text that does not end in a figure leaves
    // an empty string, on which stod throws.
    const std::size_t start = text.find_last_not_of("0123456789.") + 1;
    return std::stod(text.substr(start));
}

TEST_F(CarnesTest, TheRowsAddUpToTheTotal)
{
    game.Set("V2_TacoLevel", "1#1#1#1");
    Boot();
    Tacos() = 1e5;
    const UICarneManager& list = *UICarneManager::Instance;
    // Compares the texts on the screen and not the manager's numbers, so the formatting and
    // rounding of rows and total are tested with them.
    const auto expectTheSum = [&](std::string_view when) {
        double rows = 0;
        for (int carne = 1; carne <= 3; ++carne)
            rows += Figure(list.GetCarneCurTPDStr(carne));
        EXPECT_NEAR(Figure(list.m_TotalTPD->Text()), rows, 0.051) << when;
    };
    Play("tap carnes\nwait 1.5");
    expectTheSum("bought");
    Play("tap carne-3/buy\nwait 1");
    expectTheSum("levelled up");
}

TEST_F(CarnesTest, TheFirstRowShowsTheCarneItsStoryTellsOf)
{
    game.Set("V2_TacoLevel", "1#1#1#1#1#1");
    Boot();
    const CarneButtonData& first = *UICarneManager::Instance->m_ButtonsData.front();
    std::set<int> told;
    for (int opening = 0; opening < 12; ++opening) {
        Play("tap carnes\nwait 1.5");
        int carne = 0;
        // Finds the carne by its name at the start of the story. The colon keeps a name from
        // matching a longer one that begins with it, and the assertion, which also does the
        // counting, ends the search if no name fits.
        while (!PlainText(first.m_Description->Text()).starts_with(LanguageData::GetLanguage("Carnes", carne) + ":"))
            ASSERT_LT(++carne, TacoBase::MAXCARNES);
        EXPECT_EQ(first.m_CarneImage->sprite, SpriteResources::Instance->m_Carnes[carne]) << carne;
        told.insert(carne);
        Play("tap carne-list/close\nwait 1.5");
    }
    // At least two different carnes must have come up in the twelve openings, or the picture was
    // never seen to follow the story.
    EXPECT_GT(told.size(), 1U);
}

// A row cut at the top of the list hides under its totals; one cut at the bottom shows that the list goes on.
TEST_F(CarnesTest, TheListOpensWithAWholeRowAtItsTop)
{
    for (const char* levels : {"1#1#1#1", "1#1#1#1#1#1#1#1#1#1#1#1"}) {
        game.Set("V2_TacoLevel", levels);
        Boot();
        Play("tap carnes\nwait 1.5");
        const UICarneManager& list = *UICarneManager::Instance;
        const Rect view = list.m_CenterOnChild->m_ScrollDependent->GetNode().WorldRect();
        int cut = 0;
        for (const CarneButtonData* row : list.m_ButtonsData) {
            const Rect card = row->m_Holder->GetNode().WorldRect();
            // A row counts as cut when it is partly in view and reaches past an edge. Rows wholly
            // outside do not overlap the view and are left out.
            cut += card.Overlaps(view) && (card.min.y < view.min.y || card.max.y > view.max.y) ? 1 : 0;
        }
        EXPECT_LE(cut, 1) << levels;
        Play("tap carne-list/close\nwait 1.5");
    }
}

TEST_F(CarnesTest, ClosingTheListOverTheCityDoesNotBringThePlate)
{
    Boot();
    Touch({"navigation/city"});
    UICarneManager::Instance->OpeningOverlay();
    UICarneManager::Instance->ClosingOverlay(false);
    EXPECT_FALSE(UIDisplayController::Instance->m_Taco3DCamera->IsEnabled());
}

TEST_F(CarnesTest, ADamagedRecordReadsAsFarAsItMakesSense)
{
    game.Set("V2_TacoLevel", "1#999#2#x#-4#7");
    game.Set("V2_GlobalCarneCount", 1);
    Boot();
    const CarneManager& carnes = *CarneManager::Instance;
    // 999 is capped at 256, while "x" and -4 read as 0 and do not spoil the 7 after them. The last
    // unlocked carne is 3, the first gap, although carne 5 has a level.
    EXPECT_TRUE(carnes.GetCarnesSaveStr().starts_with("1#256#2#0#0#7#0#"));
    EXPECT_EQ(carnes.GetLastUnlockedCarne(), 3);
    EXPECT_EQ(carnes.GetSeedsCount(), 1 + 2 * 2);

    Play("tap carnes\nwait 1.5\nswipe 100 250 100 450\nwait 1");
    // Carne 1 stands at the cap of 256 and has no further level to sell; carne 2 at level 2 still
    // has.
    EXPECT_FALSE(game.CanTap("carne-1/buy")) << "mastered";
    EXPECT_TRUE(game.CanTap("carne-2/buy"));
}

} // namespace zanto
