/*
 * Checks what falls on the city's street: when drops appear, what they pay and how they look until
 * they go. VisitCity puts the viewed restaurant to sleep, so the drops in the manager's list come
 * from what a test sets off itself. The tests then tap a drop, let it expire or run the timer, and
 * tell by ALIVE which entries are still lying there.
 */
#include "economy/city/city_builder.h"
#include "economy/counters/tps_text_manager.h"
#include "economy/drops/taco_drop.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/restaurants/restaurant.h"
#include "economy/roll/taco_manager.h"
#include "support/taco_test.h"
#include "ui/worlds/ui_center_on_child.h"

#include <gmock/gmock.h>

namespace zanto {

class DropsTest : public TacoTest {
protected:
    // Answers the restaurant in view, which is asleep so that the timer drops nothing.
    int VisitCity()
    {
        Boot();
        Touch({"navigation/city"});
        const int restaurant = TacoDropManager::Instance->m_CurrentlyViewing->GetGoalIndex();
        CityBuilder::Instance->At(restaurant).m_IsAwake = false;
        TacoDropManager::Instance->SetTacoParameters();
        return restaurant;
    }

    static int Alive()
    {
        return static_cast<int>(std::ranges::count_if(TacoDropManager::Instance->m_TacosToDrop, &TacoDrop::ALIVE));
    }
};

TEST_F(DropsTest, RainFallsInFullAndPaysItsOwnMultiplier)
{
    const int restaurant = VisitCity();
    TacoDropManager& drops = *TacoDropManager::Instance;
    drops.m_TacosForEvent = {2, 5};
    drops.ActivateEvent(restaurant, true);
    game.Wait(3);
    EXPECT_EQ(Alive(), 5);

    game.Tap("drop");
    // The tapped drop is found as the first entry no longer alive, and it still holds the amount
    // it paid. Rain has to use the fourth multiplier.
    const auto paid = std::ranges::find_if_not(drops.m_TacosToDrop, &TacoDrop::ALIVE);
    EXPECT_DOUBLE_EQ((*paid)->m_TacosProduced,
                     TacoManager::Instance->GetSlideBaseProduction() * GameData::Instance->m_TacoDropMults[3]);
    EXPECT_EQ(GameData::Instance->m_DropsCollectedThisReset, 1);

    game.Wait(10);
    EXPECT_EQ(Alive(), 0);
}

// With the taco cloner owned, a drop pays twice its tacos, and the figure that floats from it is what it pays.
TEST_F(DropsTest, ADropFloatsWhatItPaysWithTheCloner)
{
    // Stored before VisitCity boots the game, so that the status is in the save when it is loaded.
    game.Set("V2_TacoClonerStatus", 1);
    const int restaurant = VisitCity();
    TacoDropManager& drops = *TacoDropManager::Instance;
    drops.m_TacosForEvent = {1, 1};
    drops.ActivateEvent(restaurant, true);
    game.Wait(3);
    game.Tap("drop");
    const auto paid = std::ranges::find_if_not(drops.m_TacosToDrop, &TacoDrop::ALIVE);
    std::vector<std::string> floating;
    for (const TPSTextManager::TextView& view : TPSTextManager::Instance->m_TextArray) {
        if (view.node->IsActive())
            floating.push_back(view.label->Text());
    }
    // Exactly one label may be floating. m_TacosProduced holds the amount before doubling, so a
    // drop worth 50 has to float the text for 100.
    EXPECT_THAT(floating, testing::ElementsAre(TacoBase::To4DFormat(2 * (*paid)->m_TacosProduced)));
}

TEST_F(DropsTest, ALuckyCoinFallsFromASleepingRestaurantAndCountsOnceItHasLanded)
{
    const int restaurant = VisitCity();
    const GameData& data = *GameData::Instance;
    const int coins = data.m_PremiumCoinAmout;
    TacoDropManager::Instance->DropChilicoin(restaurant);
    // At 0.4 seconds the coin cannot be tapped yet, and at 0.9 it can. Collecting it adds one to
    // the purse but leaves the count for the day at zero.
    game.Wait(0.4);
    EXPECT_FALSE(game.CanTap("drop"));

    game.Wait(0.5);
    game.Tap("drop");
    EXPECT_EQ(data.m_PremiumCoinAmout, coins + 1);
    EXPECT_EQ(data.m_PremiumCoinThisDay, 0);
}

// A plain taco lies on a turquoise plate, so that it is not taken for one of the restaurant's own. Before it goes it
// flashes, a lighter picture of it every few frames at full strength, and only then fades.
TEST_F(DropsTest, APlainTacoLiesOnAPlateAndFlashesBeforeItFades)
{
    const int restaurant = VisitCity();
    // All the probability goes to the first kind, so the drop is sure to be a plain taco. The
    // street is pictured before it falls, so that the street's own turquoise can be subtracted
    // from later counts.
    GameData::Instance->m_TacoDropProbs = {1, 0, 0};
    const Picture street = Look();
    TacoDropManager::Instance->DropTaco(restaurant);
    const TacoDrop& drop = **std::ranges::find_if(TacoDropManager::Instance->m_TacosToDrop, &TacoDrop::ALIVE);
    game.Wait(1);
    const Vec2 at = game.Locate(*drop.m_Rekt).value();

    // Its turquoise pixels and their light, in the street around it.
    const auto turquoise = [&at](const Picture& picture) {
        return std::ranges::count_if(picture.Around(at, 15), [](std::uint32_t pixel) {
            const int red = static_cast<int>(pixel >> 16), green = static_cast<int>(pixel >> 8 & 0xff);
            // Red 64, green 192 and blue 176 count as turquoise; a grey pixel, with its channels
            // equal, does not.
            return green > red + 40 && static_cast<int>(pixel & 0xff) > red + 30;
        });
    };
    const auto light = [&at](const Picture& picture) {
        double sum = 0;
        for (const std::uint32_t pixel : picture.Around(at, 15))
            sum += (pixel >> 16) + (pixel >> 8 & 0xff) + (pixel & 0xff);
        return sum;
    };
    const auto plate = turquoise(Look()) - turquoise(street);
    EXPECT_GT(plate, 200) << "turquoise pixels where it lies";

    std::vector<bool> lit;
    std::vector<float> alpha;
    std::optional<Picture> flash, between;
    while (drop.ALIVE() && lit.size() < 600) {
        game.Frame();
        lit.push_back(drop.m_Image->sprite == Sprite("treats/drop-1"));
        alpha.push_back(drop.m_Image->color.a);
        if (!flash && lit.back())
            flash = Look();
        else if (flash && !between && !lit.back())
            between = Look();
    }
    ASSERT_FALSE(drop.ALIVE());
    ASSERT_TRUE(flash && between);
    // Points just past the last lit frame. With lit as 0 1 0 1 0 0 that is index 4, so the alphas
    // of frames 0 to 3 must all be 1.
    const auto last = std::ranges::find(lit.rbegin(), lit.rend(), true).base();
    int flashes = 0;
    // Counts the changes from unlit to lit, so a flash that lasts several frames counts once.
    for (std::size_t frame = 1; frame < lit.size(); ++frame)
        flashes += !lit[frame - 1] && lit[frame];
    EXPECT_GE(flashes, 5);
    EXPECT_TRUE(std::all_of(alpha.begin(), alpha.begin() + (last - lit.begin()), [](float a) { return a == 1; }))
        << "it faded while it flashed";
    // A frame is recorded before ALIVE is tested again, so the last entry was taken when the drop
    // had already gone. The one before it is the last from a living drop.
    EXPECT_LT(alpha[alpha.size() - 2], 0.2f) << "it fades at the end";
    EXPECT_GT(light(*flash), 1.05 * light(*between));
    EXPECT_GT(turquoise(*flash) - turquoise(street), plate / 2) << "a flash keeps the plate's colour";
}

TEST_F(DropsTest, TheTimerDropsOnlyFromAnAwakeRestaurant)
{
    const int restaurant = VisitCity();
    // Calls the manager directly, so sixty ticks go by without a frame in between. The sleeping
    // run has to come first, since drops from the awake one would spoil its count of zero.
    const auto runTimer = [] {
        for (int tick = 0; tick < 60; ++tick)
            TacoDropManager::Instance->OnTick();
    };
    runTimer();
    EXPECT_EQ(Alive(), 0);
    CityBuilder::Instance->At(restaurant).m_IsAwake = true;
    runTimer();
    EXPECT_GE(Alive(), 2);
}

} // namespace zanto
