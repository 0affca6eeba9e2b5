/*
 * Plays rewarded videos and interstitials in a booted game and checks what the player gets: the
 * reward, the sound, and the time until the next advert. The reward tests bring the game to an
 * offer and leave the rest to ExpectVideoPays. The timer tests write counts directly and let only
 * a few seconds pass, so hours of play need not be waited for.
 */
#include "economy/tappers/free_taco_tapper.h"
#include "platform/adverts.h"
#include "progression/events/event_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_timers_manager.h"
#include "services/adverts/fake_time_delay_ads.h"
#include "store_test.h"

namespace zanto {
namespace {

class AdvertsTest : public StoreTest {
protected:
    // Closes the video early, which must leave the offer standing, and then watches it through.
    void ExpectVideoPays(const std::string& offer, const std::function<bool()>& paid)
    {
        // The paid callback is asked repeatedly: it must be false after the early close and after
        // collecting, and turn true only once OK is tapped. It therefore has to read live state
        // rather than a copy.
        Go({offer});
        EXPECT_EQ(AudioSource::MasterVolume(), 0);
        Go({"advert/screen/top/close"});
        EXPECT_EQ(AudioSource::MasterVolume(), 1);
        EXPECT_FALSE(paid() || game.CanTap("success/ok"));

        Go({offer});
        game.Wait(5);
        Go({"advert/screen/bottom/collect"});
        EXPECT_EQ(AudioSource::MasterVolume(), 1);
        EXPECT_FALSE(paid()) << "only the OK pays";
        Go({"success/ok"});
        EXPECT_TRUE(game.WaitUntil(paid));
    }

    void BreakAPinata()
    {
        // The stock has to be in the save before Boot; the pinata is then reported broken
        // directly, without playing for it.
        game.Set("V2_PinataStock", 1);
        Boot();
        PinataManager::Instance->PinataWasBroken(false);
    }
};

TEST_F(AdvertsTest, AVideoStartsTheFreeTapper)
{
    Boot();
    Go({"free-tapper"});
    ExpectVideoPays("tapper-offer/watch", [] { return FreeTacoTapper::Instance->IsActive(); });
}

TEST_F(AdvertsTest, EachAdvertIsTheNextOfItsFilms)
{
    Boot();
    // The first brand comes again at the end to show that the films start over after the third.
    for (const char* brand : {"Salsa Volcán", "Dulces ¡Pum!", "Agua Nopal", "Salsa Volcán"}) {
        platform::Adverts().ShowRewardedVideo();
        // The next line dereferences Playing(), so an empty value must end the test here.
        ASSERT_TRUE(platform::Adverts().Playing());
        // At 0.8 of its length, 8 seconds into a film of 10, the film is still running and its
        // brand must be visible.
        game.Wait(platform::Adverts().Playing()->seconds * 0.8);
        EXPECT_TRUE(game.Shows(brand)) << brand;
        Go({"advert/screen/top/close"});
    }
}

TEST_F(AdvertsTest, AVideoDoublesAPinata)
{
    BreakAPinata();
    ExpectVideoPays("pinata-prize/video", [] { return !PinataManager::Instance->m_ProcessingPinata; });
}

TEST_F(AdvertsTest, AVideoDoublesAnEvent)
{
    game.Set("V2_EventManagerState", Index(EventManager::EventManagerState::SELECTED));
    game.Set("V2_ActiveEvent", Index(TacoEventType::CHILI_COINS));
    game.Set("V2_EventBonus", 'F', "3");
    Boot();
    const int before = Coins();
    // Any change in coins counts as paid here; the exact amount is checked afterwards, as the
    // bonus of 3 doubled to 6.
    ExpectVideoPays("video", [before] { return Coins() != before; });
    EXPECT_EQ(Coins() - before, 6);
}

TEST_F(AdvertsTest, TheFirstVideoIsAnnouncedUntilItIsAccepted)
{
    game.Set("V2_TUTOPopupVideoAd", 0);
    BreakAPinata();
    // Cancelling must not count as accepting, so the same button has to bring up the question a
    // second time.
    Go({"pinata-prize/video", "video-question/cancel"});
    EXPECT_FALSE(platform::Adverts().Playing());
    Go({"pinata-prize/video", "video-question/ok"});
    EXPECT_TRUE(platform::Adverts().Playing());
    EXPECT_EQ(game.Get("V2_TUTOPopupVideoAd"), "1");
}

TEST_F(AdvertsTest, AVideoThatCannotBeShownGivesTheSoundBack)
{
    Boot();
    platform::Adverts().Initialize("", {});
    AdManager::Instance->m_debugByPassAd = true;
    AdManager::Instance->TryShowVideoAd(false);
    game.Wait(1);
    EXPECT_EQ(AudioSource::MasterVolume(), 1);
    EXPECT_TRUE(game.CanTap("error/ok"));
}

TEST_F(AdvertsTest, TheGapBetweenInterstitialsFollowsThePlayersProfile)
{
    struct Profile {
        int purchases;
        int videos; // in two starts
        int gap;
    };
    Boot();
    const AdTimersManager& timers = *AdTimersManager::Instance();
    // The last two rows differ only in purchases, so the fifth purchase alone lifts the gap from
    // 360 to 1800.
    for (const auto& [purchases, videos, gap] : {Profile{0, 3, 240}, {4, 4, 360}, {5, 4, 1800}}) {
        game.Set("Sessions", 2);
        game.Set("Purchases", purchases);
        game.Set("RewardedAds", videos);
        // The gap itself is not enough: at 240 the timer is incomplete, at 241 it is complete. No
        // game time passes between the two checks, so no tick can blur the limit.
        AdTimersManager::HardSetValue(AdsTimers::Interstitials_Timer, gap);
        EXPECT_FALSE(timers.IsInterstTimerComplete()) << gap;
        AdTimersManager::IncreaseCount(AdsTimers::Interstitials_Timer, 1);
        EXPECT_TRUE(timers.IsInterstTimerComplete()) << gap;
    }
}

TEST_F(AdvertsTest, AnInterstitialNeedsPlayTimeAndRestartsTheGap)
{
    Boot();
    const auto shows = [this] {
        AdManager::Instance->TryInterstitialAd();
        game.Wait(0.1);
        return platform::Adverts().Playing().has_value();
    };
    AdTimersManager::HardSetValue(AdsTimers::Interstitials_Timer, 1000);
    // Asks twice, because a first request may merely load an advert; the second refusal shows that
    // something else holds it back.
    EXPECT_FALSE(shows() || shows());

    // With a minimum of -1, any time played is enough.
    AdTimersManager::Instance()->m_minPlayedTime[0] = -1;
    EXPECT_FALSE(shows()) << "the first request only loads one";
    // The bypass uses up one request: the next shows nothing and the one after it plays.
    AdManager::Instance->SetInterstByPass(true);
    EXPECT_FALSE(shows());
    EXPECT_TRUE(shows());
    Go({"advert/screen/top/close"});
    EXPECT_EQ(AudioSource::MasterVolume(), 1);
    EXPECT_FALSE(shows() || shows());
}

TEST_F(AdvertsTest, APurchaseWearsOffOneTickAtATimeThroughAReload)
{
    Boot();
    AdTimersManager::Instance()->PurchaseMade();
    // The count stands near 21577 after the waits around the reload. It must still hold ten ticks
    // later, near 21587, and have run out after 25 more, near 21612.
    AdTimersManager::HardSetValue(AdsTimers::LastPurchase_Timer, 21570);
    game.Wait(2);
    Scene::Reload();
    game.Wait(5);

    const int before = AdTimersManager::GetCurrentCount(AdsTimers::LastPurchase_Timer);
    game.Wait(10);
    // A second ticker left over from before the reload would add 20 here instead of 10.
    EXPECT_EQ(AdTimersManager::GetCurrentCount(AdsTimers::LastPurchase_Timer), before + 10);
    EXPECT_TRUE(AdTimersManager::Instance()->IsDistinguished());
    game.Wait(25);
    EXPECT_FALSE(AdTimersManager::Instance()->IsDistinguished());
    EXPECT_EQ(game.Get("LastPurchase_Timer"), "0");
}

TEST_F(AdvertsTest, TheAdvertFreeTimeAddsUpEvenBeyond2038)
{
    game.Unset("AdsDelay");
    game.Restart(15.0 * 365 * 86400);
    game.Wait(1);
    game.Restart(600);
    game.Wait(1);
    FakeTimeDelayAds& delay = *FakeTimeDelayAds::Instance();
    delay.AddRewardedInterstDelay();
    // The two parts add up to 480, with 3 to spare for seconds that run during the test; 490
    // seconds in the background then outlast them.
    EXPECT_NEAR(std::stoi(*game.Get("AdsDelay")), 300 + 180, 3);
    EXPECT_FALSE(delay.IsCountOver());
    game.Background(490);
    EXPECT_TRUE(delay.IsCountOver());
}

} // namespace
} // namespace zanto
