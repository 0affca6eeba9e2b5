#include "economy/city/city_builder.h"
#include "economy/drops/taco_drop.h"
#include "economy/drops/taco_drop_manager.h"
#include "economy/restaurants/restaurant.h"
#include "economy/roll/taco_manager.h"
#include "support/taco_test.h"
#include "ui/worlds/ui_center_on_child.h"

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
    const auto paid = std::ranges::find_if_not(drops.m_TacosToDrop, &TacoDrop::ALIVE);
    EXPECT_DOUBLE_EQ((*paid)->m_TacosProduced,
                     TacoManager::Instance->GetSlideBaseProduction() * GameData::Instance->m_TacoDropMults[3]);
    EXPECT_EQ(GameData::Instance->m_DropsCollectedThisReset, 1);

    game.Wait(10);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(DropsTest, ALuckyCoinFallsFromASleepingRestaurantAndCountsOnceItHasLanded)
{
    const int restaurant = VisitCity();
    const GameData& data = *GameData::Instance;
    const int coins = data.m_PremiumCoinAmout;
    TacoDropManager::Instance->DropChilicoin(restaurant);
    game.Wait(0.4);
    EXPECT_FALSE(game.CanTap("drop"));

    game.Wait(0.5);
    game.Tap("drop");
    EXPECT_EQ(data.m_PremiumCoinAmout, coins + 1);
    EXPECT_EQ(data.m_PremiumCoinThisDay, 0);
}

TEST_F(DropsTest, TheTimerDropsOnlyFromAnAwakeRestaurant)
{
    const int restaurant = VisitCity();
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
