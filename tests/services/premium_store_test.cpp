/*
 * Buys from the premium store in a running game and checks what is paid, what lasts and when an
 * item is suggested. Purchases go through the scrolled list and a thanks popup, and end in saved
 * status keys, which a restart must find again. Suggestions take another path: reported events are
 * counted against periods, and a popup offers the item when one is due. Tests shorten those
 * periods on the live instance after Boot and must do so again after a reload, while the counts
 * themselves carry over.
 */
#include "economy/carnes/carne_manager.h"
#include "economy/city/city_builder.h"
#include "economy/roll/taco_manager.h"
#include "engine/draw/passes.h"
#include "engine/engine.h"
#include "engine/text/text_style.h"
#include "services/store/premium_item.h"
#include "services/store/premium_store_manager.h"
#include "services/store/suggestable_item_popup.h"
#include "services/store/ui_store_manager.h"
#include "services/store/zanto_shop_popup_success.h"
#include "store_test.h"
#include "ui/avisos/avisos_controller.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

class PremiumStoreTest : public StoreTest {
protected:
    // Must be called before Boot, which loads both keys. An item value of 0 means the pack is
    // still to be had, and 1 is what remains once it is bought or has run out.
    void OfferWelcomePack(int ticks)
    {
        game.Set("V2_WelcomePackItem", 0);
        game.Set("V2_WelcomePackTicks", ticks);
    }

    static bool ShowsTheOffer()
    {
        // The slot must be occupied as well, so that an ID in a free slot is not taken for a
        // banner.
        return std::ranges::any_of(AvisosController::Instance->m_SubscribedAvisos, [](const AvisoData& banner) {
            return banner.m_Occupied && banner.m_ID == AvisoID::OfferLimited;
        });
    }

    // The thanks popup is confirmed here, leaving the list free for the next purchase.
    void Take(const std::string& entry)
    {
        ScrollAndTap(entry + "/take");
        Go({"granted/ok"});
    }

    // `flag`: the event was good, or the level-up a carne's.
    bool Suggests(PremiumItemType reported, bool flag = false, double price = 1e40)
    {
        // Each call reports one event, so it also moves the counts that decide later suggestions.
        // The default price of 1e40 puts the next level out of reach, and a price of 0 puts it
        // within reach.
        SuggestableItemPopup::Instance->TrySuggestItem(reported, price, flag);
        game.Wait(1.2);
        const bool suggested = game.CanTap("suggestion/close");
        // The popup is closed again so that calls can follow one another. A test that wants to
        // take the suggested item has to call TrySuggestItem itself.
        if (suggested)
            Go({"suggestion/close"});
        return suggested;
    }
};

TEST_F(PremiumStoreTest, PacksPayTheirCoinsAndTacos)
{
    OfferWelcomePack(86400);
    Boot();
    OpenPremiumStore();
    const double tacosBefore = Tacos();
    const int starter = PremiumStoreManager::Instance->m_WelcomePackChilicoins;
    const auto packs = PremiumStoreManager::Instance->m_ChilicoinsValues;
    // Bought coins must not count among those found today, and this is the value to compare with
    // at the end.
    const int foundToday = GameData::Instance->m_PremiumCoinThisDay;

    for (const auto& [entry, coins] : {std::pair{"welcome-pack", starter},
                                       {"basic-pack", starter},
                                       {"coins-0", packs[0]},
                                       {"coins-1", packs[1]},
                                       {"coins-2", packs[2]},
                                       {"coins-3", packs[3]}}) {
        const int before = Coins();
        const std::string packTacos = TacoBase::To4DFormat(UIStoreManager::Instance->GetBasicPackTacoAmount());
        ScrollAndTap(std::string(entry) + "/take");
        game.WaitUntil([&] { return game.CanTap("granted/ok"); }, 10);
        const std::string reward = PlainText(PopUpManager::Instance->m_ZantoShopSuccessPP->m_InfoAmount->Text());
        // Both sides must agree: the thanks end with the taco amount for the two entries whose
        // names end in "pack", and must not for "coins-0" to "coins-3".
        EXPECT_EQ(reward.ends_with(packTacos), std::string_view(entry).ends_with("pack")) << entry << ": " << reward;
        Go({"granted/ok"});
        EXPECT_EQ(Coins() - before, coins) << entry;
    }
    // Two packs were bought, hence the factor of 2. It is a lower bound because the game goes on
    // earning meanwhile.
    EXPECT_GE(Tacos() - tacosBefore,
              2 * UIStoreManager::Instance->m_BasicPackMult * TacoManager::Instance->GetSlideBaseProduction());
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, foundToday);
    EXPECT_EQ(game.Get("V2_WelcomePackItem"), "1");
    // Once bought, the welcome pack has no button left to scroll to, and the driver throws.
    EXPECT_THROW(ScrollAndTap("welcome-pack/take"), harness::DriverError);
}

// With the taco cloner owned, a pack's tacos are doubled as they are paid, and its offer and its thanks say so.
TEST_F(PremiumStoreTest, APacksTacosAreShownAsTheClonerPaysThem)
{
    OfferWelcomePack(86400);
    game.Set("V2_TacoClonerStatus", 1);
    Boot();
    OpenPremiumStore();
    const double before = Tacos();
    const std::string offer = PlainText(
        PremiumStoreManager::Instance->m_PremiumItems[Index(PremiumItemType::WelcomePack)]->m_ItemOffer->Text());
    ScrollAndTap("welcome-pack/take");
    game.WaitUntil([&] { return game.CanTap("granted/ok"); }, 10);
    // The amount is measured from the balance and not asked of the store, so the offer and the
    // thanks are held against what was really paid.
    const std::string received = TacoBase::To4DFormat(Tacos() - before);
    EXPECT_TRUE(offer.ends_with(received)) << offer << " for " << received;
    const std::string thanks = PlainText(PopUpManager::Instance->m_ZantoShopSuccessPP->m_InfoAmount->Text());
    EXPECT_TRUE(thanks.ends_with(received)) << thanks << " for " << received;
}

// The cloner bought, the packs above it offer their tacos doubled at once, before the player has left the store.
TEST_F(PremiumStoreTest, ThePacksOfferTheClonersDoubleInTheVisitThatBuysIt)
{
    OfferWelcomePack(86400);
    Boot();
    OpenPremiumStore();
    const double tacos = UIStoreManager::Instance->GetBasicPackTacoAmount();
    // Counts the texts that read exactly as a pack's coins followed by the given tacos. The
    // welcome pack and the basic pack give the same coins, so both match and the expected count is
    // 2.
    const auto packsOffering = [this](double amount) {
        const std::string offer =
            fmt::format("{} {}", PremiumStoreManager::Instance->m_WelcomePackChilicoins, TacoBase::To4DFormat(amount));
        return std::ranges::count(game.Texts(), offer);
    };
    EXPECT_EQ(packsOffering(tacos), 2);
    Take("taco-cloner");
    // Taking the cloner scrolled the list down, and the wheel brings the packs back into view.
    game.Wheel({160, 280}, 100);
    game.Wait(1);
    EXPECT_EQ(packsOffering(2 * tacos), 2) << "both packs, the welcome pack still counting down";
    // The welcome pack began with 86400 seconds, so just under a day left shows that its countdown
    // survived the purchase.
    EXPECT_TRUE(game.Shows("23h59m"));
}

// Wherever the list is scrolled, each button shows only as far as a touch reaches it, and no part of it hides under the
// belt.
TEST_F(PremiumStoreTest, WhatTheListShowsOfAButtonTakesATouch)
{
    Boot();
    OpenPremiumStore();
    ScrollView& list = *UIStoreManager::Instance->m_PremiumConsStoreContent;
    int seen = 0;
    // The list moves from 1 to 0 in steps of 0.005, which gives 201 positions, including those
    // where a button is only partly visible.
    for (int step = 0; step <= 200; ++step) {
        list.SetValue(1 - step / 200.0f);
        // A frame has to run before the walk, so that the buttons are found where the new scroll
        // value puts them.
        game.Frame();
        WalkPasses(Scene::Current(), [&](const Sighting& sighting) {
            if (!dynamic_cast<const Button*>(sighting.node.roles.control) || !sighting.node.PathEndsWith("take"))
                return;
            // What is visible is the button's bounds on the screen cut by its clip. An empty
            // rectangle means the button is scrolled out of view and has nothing to touch.
            const Rect shown = sighting.toScreen.Bounds(sighting.rect).Intersection(sighting.clip);
            if (shown.Width() <= 0 || shown.Height() <= 0)
                return;
            const Vec2 middle = shown.Centre();
            ++seen;
            // The middle of the visible part must reach this very button. If something covered it
            // there, or it were drawn beyond where touches count, another control or none would
            // answer.
            EXPECT_EQ(ControlAt(Scene::Current(), middle), sighting.node.roles.control)
                << sighting.node.Path() << " at " << step;
        });
    }
    // Guards against a test that passes by finding nothing: over the 201 positions there must be
    // at least one visible button on average.
    EXPECT_GT(seen, 200);
}

TEST_F(PremiumStoreTest, EveryPermanentItemIsGrantedOnceAndTakesEffect)
{
    // The order matters for the three tappers, which share one key and raise it from 1 to 3, each
    // rung opening the next.
    const std::tuple<const char*, const char*, const char*> items[] = {
        {"tapper-1", "V2_TacoTapStatus", "1"},
        {"tapper-2", "V2_TacoTapStatus", "2"},
        {"tapper-3", "V2_TacoTapStatus", "3"},
        {"auto-tapper", "V2_AutoTapStatus", "1"},
        {"taco-cloner", "V2_TacoClonerStatus", "1"},
        {"pinata-talisman", "V2_TalismanPinataStatus", "1"},
        {"suerte-talisman", "V2_TalismanZantaSuertePlusStatus", "1"},
        {"cosmic-talisman", "V2_TalismanPlanetSeedStatus", "1"},
        {"coin-cloner", "V2_ChiliClonerStatus", "1"},
    };
    Boot();
    OpenPremiumStore();
    EXPECT_THROW(ScrollAndTap("tapper-2/take"), harness::DriverError) << "the ladder is climbed in order";
    for (const auto& [entry, key, value] : items) {
        // The key must not hold the value beforehand, or the check after the purchase would pass
        // without it.
        EXPECT_NE(game.Get(key), value) << entry;
        Take(entry);
        EXPECT_EQ(game.Get(key), value) << entry;
    }

    Go({"store/close"});
    GameData& state = *GameData::Instance;
    EXPECT_EQ(state.MaxChilicoinPerDay(), state.m_BonusPremiumCoinPerDay);
    const double tacos = state.m_TacosAmount;
    // The cloner turns 100 into 200. No frame runs between the reading and the sum, so nothing
    // else can be earned and the comparison can be exact.
    state.AddTacos(100, false);
    EXPECT_DOUBLE_EQ(state.m_TacosAmount, tacos + 200);
    Go({"taco-screen/auto-tapper"});
    game.Wait(2);
    // The extra tacos must exceed the 200 just added, so it takes the auto-tapper, switched on
    // above, to pass.
    EXPECT_GT(state.m_TacosAmount, tacos + 200);
    Go({"talisman"});
    EXPECT_NE(game.Get("V2_MultiPinataPending").value_or("0"), "0");

    // After a restart the items must still be owned, which shows in their buttons no longer being
    // there to take.
    game.Restart();
    Boot();
    OpenPremiumStore();
    EXPECT_THROW(ScrollAndTap("taco-cloner/take"), harness::DriverError);
    EXPECT_THROW(ScrollAndTap("auto-tapper/take"), harness::DriverError);
}

TEST_F(PremiumStoreTest, TheOwnedTapperThrowsTacosUntilItIsSwitchedOff)
{
    // Tells whether a tap made a taco by the swipe count, which rises for a thrown taco as it does
    // for a swiped one.
    const auto aTapMakesATaco = [this] {
        const double before = GameData::Instance->m_SwipesThisReset;
        Play("tap 160 284\nwait 1");
        return GameData::Instance->m_SwipesThisReset > before;
    };
    Boot();
    OpenPremiumStore();
    Take("tapper-1");
    Go({"store/close"});
    EXPECT_TRUE(aTapMakesATaco());

    OpenPremiumStore();
    // On an owned tapper the same button switches it off instead of selling it again. The status
    // stays 1, so ownership is kept apart from being switched on.
    ScrollAndTap("tapper-1/take");
    Go({"store/close"});
    EXPECT_FALSE(aTapMakesATaco());
    EXPECT_EQ(game.Get("V2_TacoTapStatus"), "1");
}

TEST_F(PremiumStoreTest, AStartIntoAPendingResetKeepsTheWelcomePack)
{
    OfferWelcomePack(50000);
    game.Set("V2_ResetStatus", 2);
    game.Wait(5);
    game.Restart();
    // The value is compared exactly although time has passed, so the countdown must stand still
    // while the reset is pending.
    EXPECT_EQ(game.Get("V2_WelcomePackTicks"), "50000");
    EXPECT_EQ(game.Get("V2_WelcomePackItem"), "0");
}

TEST_F(PremiumStoreTest, TheBannerGoesWithTheWelcomePackHoweverItEnds)
{
    // The pack can end in three ways: its 25 ticks run out in play, they run out during 60 away,
    // or it is bought. Each must leave the same saved state.
    const std::function<void()> endings[] = {
        [this] { game.Wait(25); },
        [this] { game.Background(60); },
        [] { PremiumStoreManager::Instance->PurchaseWelcomePack(); },
    };
    for (const auto& end : endings) {
        OfferWelcomePack(25);
        Boot();
        // The banner has to be seen first, or its absence afterwards would prove nothing.
        ASSERT_TRUE(game.WaitUntil(ShowsTheOffer));
        end();
        game.Wait(5);
        EXPECT_EQ(game.Get("V2_WelcomePackItem"), "1");
        EXPECT_FALSE(ShowsTheOffer());
        // The next round writes the keys anew, and the restarted game loads them at its Boot.
        game.Restart();
    }
}

TEST_F(PremiumStoreTest, SuggestionsComeAtTheirPeriodsAndCountThroughAReload)
{
    using enum PremiumItemType;
    const auto setPeriods = [] {
        SuggestableItemPopup::Instance->m_SuertesForSuerteT = 3;
        SuggestableItemPopup::Instance->m_TapsForTacoTapper = 2;
    };
    Boot();
    setPeriods();
    // With a period of 3, one good event is too few; the bad one suggests at once and sets the
    // count back. Two more good events make 2, and the third comes after the reload. The tapper's
    // period of 2 is split by the reload in the same way. The seed talisman is suggested at its
    // first report and must not be at its second.
    EXPECT_FALSE(Suggests(TalismanSuerte, true));
    EXPECT_TRUE(Suggests(TalismanSuerte, false)) << "bad luck suggests at once and restarts the count";
    EXPECT_FALSE(Suggests(TalismanSuerte, true));
    EXPECT_FALSE(Suggests(TalismanSuerte, true));
    EXPECT_FALSE(Suggests(TacoTap));
    EXPECT_TRUE(Suggests(TalismanSeed));

    Scene::Reload();
    game.Wait(5);
    // The reload brings a new popup with its own periods, so the short ones are set again.
    setPeriods();
    EXPECT_TRUE(Suggests(TalismanSuerte, true));
    EXPECT_TRUE(Suggests(TacoTap));
    EXPECT_FALSE(Suggests(TalismanSeed));
}

// Every level-up that leaves the next one out of reach offers the cloner, whatever the level-up periods say, and one
// that leaves enough for the next is no such moment.
TEST_F(PremiumStoreTest, TheTacoClonerComesAtEveryLevelUpThatLeavesThePlayerShort)
{
    using enum PremiumItemType;
    Boot();
    // Periods of 2 and 3 would let some of these level-ups pass in silence, so a suggestion at
    // each one shows that they are not consulted.
    SuggestableItemPopup::Instance->m_RestLvUpForTacoC = 2;
    SuggestableItemPopup::Instance->m_CarnesLvUpForTacoC = 3;
    EXPECT_TRUE(Suggests(TacoCloner));
    EXPECT_TRUE(Suggests(TacoCloner));
    EXPECT_FALSE(Suggests(TacoCloner, false, 0)) << "the next level is within reach";
    EXPECT_TRUE(Suggests(TacoCloner));
}

// The same through the buttons that level a carne and a restaurant up.
TEST_F(PremiumStoreTest, TheCarnesAndTheKitchenOfferTheTacoClonerAtEachLevelUpThatLeavesThePlayerShort)
{
    game.Set("V2_TacoLevel", "1#1");
    Boot();
    // Each level-up takes every taco, or all but what the next costs.
    const auto levelUp = [this](const std::function<double()>& price, std::string_view button, bool leaveEnough) {
        // With exactly the price in hand, the level-up leaves nothing, and the next level is out
        // of reach. The larger sum adds a million times the price, which stays after paying.
        Tacos() = price();
        if (leaveEnough)
            Tacos() += 1e6 * price();
        game.Tap(button);
        game.Wait(1.2);
        const bool suggested = game.CanTap("suggestion/close");
        if (suggested)
            Go({"suggestion/close"});
        return suggested;
    };
    // The prices are functions because each level-up changes them, and every call has to ask for
    // the current one.
    const auto carne = [] { return CarneManager::Instance->GetCarneCost2(1); };
    const auto kitchen = [] { return CityBuilder::Instance->GetRestaurantLvUpCost(CityBuilder::CentredIndex()); };

    Play("tap carnes\nwait 1.5");
    // The calls inside the braces run from left to right, so the list is a sequence of three
    // level-ups. Only the middle one leaves enough for the next and brings no suggestion.
    EXPECT_EQ(std::vector({levelUp(carne, "carne-1/buy", false), levelUp(carne, "carne-1/buy", true),
                           levelUp(carne, "carne-1/buy", false)}),
              std::vector({true, false, true}));
    // Started at 1 and raised three times, which shows that each tap did buy a level and that no
    // missing suggestion is due to a failed purchase.
    EXPECT_EQ(CarneManager::Instance->GetCarneLevel(1), 4);
    Play("tap carne-list/close\nwait 1.2\ntap city\nwait 1.2\ntap restaurant/edit\nwait 1.2");
    // This is the restaurant whose price `kitchen` asks for, since both go by the centred index.
    const Restaurant& restaurant = CityBuilder::Instance->At(CityBuilder::CentredIndex());
    const int level = restaurant.m_RestaurantLevel;
    EXPECT_EQ(std::vector({levelUp(kitchen, "level-up", false), levelUp(kitchen, "level-up", false),
                           levelUp(kitchen, "level-up", true)}),
              std::vector({true, true, false}));
    EXPECT_EQ(restaurant.m_RestaurantLevel, level + 3);
}

TEST_F(PremiumStoreTest, ASuggestionReplacesWhatIsOnItsLayer)
{
    Boot();
    // The completed purchase puts its reward popup on the layer that the suggestion then takes
    // over.
    PremiumStoreManager::Instance->ApplyTransactionComplete("ChiliCoin0");
    game.Wait(1);
    EXPECT_TRUE(Suggests(PremiumItemType::TacoCloner));
    SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TalismanSeed);
    game.Wait(1);
    // The reward must not come back once the first suggestion is closed and another follows.
    EXPECT_FALSE(game.Shows("Reward"));
}

TEST_F(PremiumStoreTest, ASuggestionGrantsTheNextRungAndThenStops)
{
    // Status 3 is the top tapper, so the next rung is the auto-tapper. With a period of 2, the
    // first report is silent and the second brings the offer that is taken.
    game.Set("V2_TacoTapStatus", 3);
    Boot();
    SuggestableItemPopup::Instance->m_TapsForTacoTapper = 2;
    EXPECT_FALSE(Suggests(PremiumItemType::TacoTap));
    SuggestableItemPopup::Instance->TrySuggestItem(PremiumItemType::TacoTap);
    Go({"suggestion/take", "granted/ok"});
    EXPECT_EQ(game.Get("V2_AutoTapStatus"), "1");
    EXPECT_FALSE(GameData::Instance->m_InputLocked);
    // With both tappers owned there is nothing left to offer. Two reports make a full period, and
    // the second is made only when the first brought no suggestion.
    EXPECT_FALSE(Suggests(PremiumItemType::TacoTap) || Suggests(PremiumItemType::TacoTap));
}

} // namespace
} // namespace zanto
