/*
 * Drives the banner column of a booted game from both ends. Some banners are subscribed by direct
 * call, others follow from the taco balance, and what counts is which slots are occupied and in
 * what order. Taps go to fixed screen positions, so a tap reaches whichever banner has moved into
 * that slot, and the screen or world it leads to is checked through the singletons of the
 * interface. The waits matter, because banners expire, slide and open their targets over game
 * time.
 */
#include "core/state/game_data.h"
#include "support/game_test.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/worlds/ui_center_on_child.h"
#include "ui/worlds/ui_display_controller.h"

#include <gmock/gmock.h>

namespace zanto {
namespace {

using enum AvisoID;
using testing::Contains;
using testing::ElementsAre;

// No tacos, so that the only banner at first is that of the sleeping restaurants.
class AvisosTest : public GameTest {
protected:
    void SetUp() override
    {
        LoadSave("unlocked");
        // The balance has to be changed between loading and booting, so that the game starts with
        // zero tacos and no purchase is affordable.
        game.Set("V2_Tacos", "0");
        Boot();
        Avisos().TrySubscribeAviso(SleepRest);
        ASSERT_THAT(Shown(), ElementsAre(SleepRest));
    }

    static AvisosController& Avisos() { return *AvisosController::Instance; }

    static std::vector<AvisoID> Shown()
    {
        std::vector<AvisoID> ids;
        for (const AvisoData& slot : Avisos().m_SubscribedAvisos) {
            if (slot.m_Occupied)
                ids.push_back(slot.m_ID);
        }
        return ids;
    }

    // Taps where the slot is on the screen, whichever button has come to rest there.
    void TapSlot(int slot)
    {
        game.Wait(0.5);
        // Slots lie 41 units apart, so slot 1 is tapped at y = 165 and slot 2 at y = 206.
        game.Tap(Vec2{18, 124.0f + 41 * slot});
        game.Wait(1);
    }
};

TEST_F(AvisosTest, OneOfEachTypeShowsAndThoseBelowMoveUpWhenOneExpires)
{
    EXPECT_TRUE(Avisos().TrySubscribeAviso(NewsPublisher));
    EXPECT_TRUE(Avisos().TrySubscribeAviso(BuyCarne));
    EXPECT_TRUE(Avisos().TrySubscribeAviso(FinishedIngredient, 1));
    game.Wait(8.5);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest, NewsPublisher, FinishedIngredient));

    ASSERT_TRUE(game.WaitUntil([] { return Avisos().m_IsBusy; }, 2));
    // A subscription made while the column is busy returns false and is not queued: QuestFinished
    // is still absent two seconds later.
    EXPECT_FALSE(Avisos().TrySubscribeAviso(QuestFinished)) << "lost while the column reorders";
    game.Wait(2);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest, FinishedIngredient));

    TapSlot(1);
    EXPECT_EQ(UIOverlayManager::Instance->m_CurState, OverlayID::RestaurantEdit);
    EXPECT_EQ(UIDisplayController::Instance->m_CenterOnChild->GetGoalIndex(), 1);
    game.Wait(2);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest));
}

TEST_F(AvisosTest, APurchaseBannerStaysAsLongAsThePurchaseIsAffordable)
{
    GameData::Instance->AddTacos(1e9, false);
    game.Wait(1.1);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest, BuyRest, BuyCarne));
    // Spending a single taco changes the balance but leaves both purchases affordable, so neither
    // banner may go.
    GameData::Instance->SpendTacos(1, SpendType::Other);
    game.Wait(3);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest, BuyRest, BuyCarne));

    TapSlot(1);
    EXPECT_TRUE(UIDisplayController::Instance->IsCityDisplayed());
    EXPECT_EQ(UIDisplayController::Instance->m_CenterOnChild->GetGoalIndex(), 3);
    TapSlot(2);
    EXPECT_EQ(UIOverlayManager::Instance->m_CurState, OverlayID::Carne);

    GameData::Instance->SpendTacos(Tacos(), SpendType::Other);
    game.Wait(5);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest));
}

TEST_F(AvisosTest, TheNewDawnOfferWaitsForAFreeLayer)
{
    Avisos().TrySubscribeAviso(OfferNewDawn);
    PopUpManager::Instance->DisplayMessagePopup(0);
    // The handler is called directly because the message lies over the column. The refused click
    // must leave the banner occupied, so that it can be tapped again later.
    Avisos().OnClickAviso(Avisos().m_SubscribedAvisos[1].m_RecTAnimID);
    game.Wait(3);
    EXPECT_THAT(Shown(), Contains(OfferNewDawn));

    game.Tap("earning/ok");
    TapSlot(1);
    EXPECT_EQ(PopUpManager::Instance->m_CurPopupRankType, PopupRankType::NewDawn);
    game.Wait(2);
    EXPECT_THAT(Shown(), ElementsAre(SleepRest));
}

} // namespace

} // namespace zanto
