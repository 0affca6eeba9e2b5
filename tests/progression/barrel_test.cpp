/*
 * Buying a barrel costs coins and raises the prestige of one restaurant; the player then lifts the
 * barrel to the top to break it and see who won. The tests write coins and prestige into the save
 * before OpenScreen() boots the game and opens the screen. By leaving room in just one restaurant
 * they make the random winner certain.
 */
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/prestige/prestige_barrel_popup.h"
#include "progression/prestige/ui_prestige_manager.h"
#include "services/store/ui_store_manager.h"
#include "support/game_test.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

class BarrelTest : public GameTest {
protected:
    static constexpr int Purse = 100;

    void SetUp() override
    {
        LoadSave("unlocked");
        game.Set("V2_PremiumCoin", Purse);
    }

    // Covers from up to but not including to, so (0, 2, 10) sets restaurants 0 and 1. It writes to
    // the save and so has to come before OpenScreen().
    void SetPrestige(int from, int to, int level)
    {
        for (int id = from; id < to; ++id)
            game.Set(fmt::format("V2_R{}PRESTIGE", id), level);
    }

    void OpenScreen()
    {
        Boot();
        UIStoreManager::Instance->DisplayPrestige();
        game.Wait(1);
    }

    void Lift(float units)
    {
        // Needs the handle to be on screen, since the located position is used unchecked. Upwards
        // is the negative direction of y.
        const Vec2 barrel = *game.Locate(*Popup().m_BarrelSlider->handle);
        game.Swipe(barrel, barrel - Vec2{0, units});
    }

    static PrestigeBarrelPopup& Popup() { return *Scene::Current().Find<PrestigeBarrelPopup>(); }
};

TEST_F(BarrelTest, BreaksOnlyFromTheTopAndRaisesOneRestaurantThatHasRoom)
{
    // With the first two at the top, the third restaurant is the one left to win in this save.
    SetPrestige(0, 2, 10);
    OpenScreen();
    Touch({"buy-barrel"});
    EXPECT_EQ(Coins(), Purse - UIPrestigeManager::Instance->m_PrestigeCost);

    // Too short a lift. The wait is as long as the one allowed for the prize below, so its absence
    // means that the barrel did not break.
    Lift(50);
    game.Wait(4);
    EXPECT_FALSE(game.CanTap("barrel/ok"));
    Lift(150);
    Play("await barrel/ok 4\ntap barrel/ok");
    Popup().ForceQuit();
    game.Wait(2);

    EXPECT_EQ(game.Get("V2_R2PRESTIGE"), "1");
    EXPECT_TRUE(UIDisplayController::Instance->IsCityDisplayed());
    EXPECT_EQ(CityBuilder::CentredIndex(), 2);
}

TEST_F(BarrelTest, ACrashBeforeTheThrowKeepsWhatWasPaidFor)
{
    OpenScreen();
    // Crashes between the payment and the lift. Afterwards the coins are still spent and one
    // prestige level is there for them.
    Play("tap buy-barrel\nwait 1\ncrash 1\nwait 3");
    EXPECT_EQ(Coins(), Purse - UIPrestigeManager::Instance->m_PrestigeCost);
    EXPECT_EQ(CityBuilder::Instance->GetPrestigeLevels(), 1);
}

TEST_F(BarrelTest, ARefusedLayerChargesNothing)
{
    OpenScreen();
    // Occupies the layer first, so the barrel's own popup is refused. The purchase must then stop
    // before taking coins or raising a restaurant.
    PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px300, PopUpColor::Color0, PopUpLayer::Bot, false);
    Popup().TryBuyBarrel();
    EXPECT_EQ(Coins(), Purse);
    EXPECT_EQ(CityBuilder::Instance->GetPrestigeLevels(), 0);
}

TEST_F(BarrelTest, AfterAResetAnyRestaurantCanWinUntilAllAreAtTheTop)
{
    game.Set("V2_GameResets", 1);
    SetPrestige(0, 30, 10);
    // Has to follow the line above, which set all thirty to 10. Now only restaurant 17 has room,
    // and after a reset it can win.
    SetPrestige(17, 18, 9);
    OpenScreen();
    Touch({"buy-barrel"});
    Lift(150);
    Play("await barrel/ok 4\ntap barrel/ok\nwait 1");
    EXPECT_EQ(game.Get("V2_R17PRESTIGE"), "10");
    // Restaurant 17 has reached 10 as well, so no barrel may be sold any more.
    EXPECT_FALSE(game.CanTap("buy-barrel"));

    CityBuilder::Instance->m_RestaurantCount = 0;
    EXPECT_FALSE(UIPrestigeManager::Instance->CalculateProbs());
}

} // namespace
} // namespace zanto
