/*
 * Takes the store's boosts by tapping through a running game and checks their price, effect,
 * cooldown and availability. Saved keys are written before Boot, which is when the game loads
 * them; the tests then tap their way to a boost and compare the live managers with the saved keys.
 * Index(boost) is the position that ties everything together: it selects a boost's cost, button,
 * texts and remaining ticks, and the same position among the fields of V2_BoostsTicks, which are
 * separated by #.
 */
#include "core/text/languages.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "progression/fiesta/fiesta_manager.h"
#include "services/store/premium_store_manager.h"
#include "services/store/ui_store_manager.h"
#include "store_test.h"
#include "ui/avisos/avisos_controller.h"

namespace zanto {
namespace {

class BoostsTest : public StoreTest {
protected:
    static UIStoreManager& Store() { return *UIStoreManager::Instance; }

    // `entry` finds the button and `boost` finds the price, so the two must name the same item. A
    // failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    void TakeBoost(const std::string& entry, BoostPrize boost)
    {
        const int before = Coins();
        Go({"navigation/store", entry + "/take"});
        ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("pinata-prize/ok"); })) << entry;
        EXPECT_EQ(Coins(), before) << "the coins go at the golden piñata's OK";
        Go({"pinata-prize/ok"});
        EXPECT_EQ(before - Coins(), Store().m_BoostItemsCosts[Index(boost)]) << entry;
        EXPECT_FALSE(GameData::Instance->m_InputLocked);
    }
};

TEST_F(BoostsTest, ABoostTakenWhileTheStoreSlidesInLeavesTheStoreItsBelt)
{
    game.Set("V2_PremiumCoin", 100);
    Boot();
    // The tap comes 0.3 seconds after the store is asked for, while it is still moving. A longer
    // wait would let the slide finish and no longer test the overlap.
    Play("tap navigation/store\nwait 0.3\ntap carnaval/take\nawait pinata-prize/ok\nwait 1\ntap pinata-prize/ok\nwait "
         "2");
    ASSERT_TRUE(game.CanTap("store/close"));
    EXPECT_FALSE(game.CanTap("buttons/carnes"));
}

TEST_F(BoostsTest, EachBoostIsPaidForAndTakesEffect)
{
    game.Set("V2_PremiumCoin", 100);
    Boot();
    const Restaurant& first = *CityBuilder::Instance->m_RestaurantRefs[0];

    // Something must be asleep beforehand, or the count of 0 after the boost would prove nothing.
    ASSERT_GT(GameData::Instance->GetSleepingRestaurants(), 0);
    TakeBoost("new-dawn", BoostPrize::NewDawn);
    EXPECT_EQ(GameData::Instance->GetSleepingRestaurants(), 0);

    const double tacos = Tacos();
    TakeBoost("zanto-taco", BoostPrize::ZantoTaco);
    // The boost's amount is a lower bound, because the game keeps running between the two readings
    // and other income may join it.
    EXPECT_GE(Tacos() - tacos, Store().GetZantoTacoAmount());

    const int happiness = first.M_CurHappiness();
    TakeBoost("carnaval", BoostPrize::Carnaval);
    EXPECT_GT(first.M_CurHappiness(), happiness);

    TakeBoost("fiesta", BoostPrize::Fiesta);
    EXPECT_TRUE(game.WaitUntil([] { return FiestaManager::Instance->m_OnFiesta; }));
}

TEST_F(BoostsTest, CooldownsCountTheTimeAwayHoweverTheGameWasLeft)
{
    game.Set("V2_BoostsTicks", "500#0#junk#500");
    Boot();
    const auto expectLeft = [this](int ticks) {
        Boot();
        for (const BoostPrize boost : {BoostPrize::NewDawn, BoostPrize::Carnaval}) {
            EXPECT_NEAR(Store().m_ButtonRemainingTicks[Index(boost)], ticks, 10);
            EXPECT_FALSE(Store().m_ButtonRefs[Index(boost)]->interactable);
        }
    };
    // Traced from 500: 100 in the background leave 400. Then 50 played and 100 away after the
    // crash leave 250, and the expected 245 with its tolerance of 10 allows for the time the game
    // runs while booting.
    game.Background(100);
    expectLeft(400);
    game.Wait(50);
    game.Crash(100);
    expectLeft(245);

    // At most about 15 ticks can be left after another 240, and the wait below lets them run out.
    game.Restart(240);
    Boot();
    Go({"navigation/store"});
    EXPECT_TRUE(game.WaitUntil([this] { return game.CanTap("new-dawn/take") && game.CanTap("carnaval/take"); }));
}

// A saved countdown longer than its own length is damage, which would hold a boost's button or keep the welcome pack on
// offer for years: each runs no longer than it can.
TEST_F(BoostsTest, ADamagedCountdownRunsNoLongerThanItsOwnLength)
{
    game.Set("V2_BoostsTicks", "2147483647#-5#99999999#40");
    game.Set("V2_WelcomePackItem", 0);
    game.Set("V2_WelcomePackTicks", 2147483647);
    Boot();
    const auto& left = Store().m_ButtonRemainingTicks;
    const auto& cooldowns = Store().m_ButtonCooldownTicks;
    // Field by field: the first and third are cut to their cooldowns, -5 becomes 0, and 40 is
    // within its length and stays. The tolerance covers ticks that pass during Boot.
    for (const auto& [boost, most] : {std::pair{0, cooldowns[0]}, {1, 0}, {2, cooldowns[2]}, {3, 40}})
        EXPECT_NEAR(left[boost], most, 2) << boost;
    // The saved text is compared with the live countdowns, so the damaged values must have been
    // replaced in the save too, not just in memory.
    EXPECT_EQ(game.Get("V2_BoostsTicks"), fmt::format("{}#0#{}#{}", left[0], left[2], left[3]));
    EXPECT_NEAR(PremiumStoreManager::Instance->m_WelcomePackTicks, 86400, 2) << "a day";
    EXPECT_EQ(game.Get("V2_WelcomePackTicks"), std::to_string(PremiumStoreManager::Instance->m_WelcomePackTicks));
}

TEST_F(BoostsTest, TheChefsBoostsWaitForTheChefs)
{
    game.Set("V2_RestaurantCount", 1);
    game.Set("V2_TUTOChefs", 0);
    game.Set("V2_TUTOZeroEnergy", 0);
    Boot();
    Go({"navigation/store"});
    // The pause gives the store time to arrive, so a button that cannot be tapped is locked and
    // not merely late. The two tappable boosts below confirm that the store is open.
    game.Wait(3);
    EXPECT_FALSE(game.CanTap("new-dawn/take") || game.CanTap("carnaval/take"));
    EXPECT_TRUE(game.CanTap("zanto-taco/take") && game.CanTap("fiesta/take"));
}

TEST_F(BoostsTest, TheChefsBoostsSayTheyAreNotReadyInEveryLanguage)
{
    // The locked boosts share their two words with the video buttons, so neither may speak of a video.
    const std::pair<GameLanguages, const char*> languages[] = {
        {GameLanguages::EN, "video"},   {GameLanguages::ES, "video"}, {GameLanguages::FR, "vidéo"},
        {GameLanguages::PT, "vídeo"},   {GameLanguages::DE, "Video"}, {GameLanguages::IT, "video"},
        {GameLanguages::JA, "動画"},    {GameLanguages::KO, "영상"},  {GameLanguages::ZH_CN, "视频"},
        {GameLanguages::ZH_TW, "影片"},
    };
    game.Set("V2_RestaurantCount", 1);
    game.Set("V2_TUTOChefs", 0);
    game.Set("V2_TUTOZeroEnergy", 0);
    for (const auto& [language, video] : languages) {
        game.Set("V2_Language", Index(language));
        Boot();
        Go({"navigation/store"});
        for (const BoostPrize boost : {BoostPrize::NewDawn, BoostPrize::Carnaval}) {
            const std::string words = Store().m_BonusTextPurchaseBtn[Index(boost)]->Text() + " "
                + Store().m_BonusTextCosts[Index(boost)]->Text();
            // The search is case-sensitive and finds parts of words, so each entry is spelt as
            // that language would write it in a label.
            EXPECT_EQ(words.find(video), words.npos) << words;
        }
        // Comparing with an empty vector makes a failure print the texts that overflow.
        EXPECT_EQ(game.Overflows(), std::vector<std::string>{}) << Index(language);
        game.Restart();
    }
}

TEST_F(BoostsTest, TheNewDawnOfferNeedsNoStoreAndStartsNoCooldown)
{
    Boot();
    GameData::Instance->m_NewDawnMinRestForAviso = 0;
    const int before = Coins();
    AvisosController& banners = *AvisosController::Instance;
    banners.TrySubscribeAviso(AvisoID::OfferNewDawn);
    const int slot = banners.GetIndexOfAvisoType(AvisoID::OfferNewDawn);
    // A negative slot means that the banner was not subscribed, and it would index outside the
    // array below.
    ASSERT_GE(slot, 0);
    game.Wait(1);
    Go({fmt::format("banner-{}", banners.m_SubscribedAvisos[slot].m_RecTAnimID), "new-dawn-offer/ok",
        "pinata-prize/ok"});
    EXPECT_EQ(GameData::Instance->GetSleepingRestaurants(), 0);
    EXPECT_EQ(before - Coins(), Store().GetNewDawnCost());
    EXPECT_EQ(Store().GetBoostsSaveStr(), "0#0#0#0");
}

TEST_F(BoostsTest, WithoutTheCoinsTheWayLeadsToThePremiumStore)
{
    game.Set("V2_PremiumCoin", 0);
    Boot();
    Go({"navigation/store", "fiesta/take", "more-coins/go"});
    EXPECT_TRUE(game.CanTap("basic-pack/take"));
    EXPECT_EQ(Store().GetBoostsSaveStr(), "0#0#0#0");
}

} // namespace
} // namespace zanto
