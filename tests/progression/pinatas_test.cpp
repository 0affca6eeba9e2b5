/*
 * Plays the pinata features inside a running game: a pinata is spawned or forced, broken with
 * taps, and its prize popup answered, after which balances, counters and saved keys are compared.
 * Open forces a prize, spawns the pinata, breaks it through Smash and waits for the popup, so a
 * test can go straight on to a popup button. The managers are singletons shared by test and game,
 * so a value written to a field takes effect in the game at once. Tests that seed saved keys do so
 * before Boot, while manager fields are changed after it.
 */
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "economy/roll/combo_manager.h"
#include "economy/roll/taco_manager.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/inventory/inventory.h"
#include "progression/pinatas/pinata_manager.h"
#include "progression/pinatas/pinata_physics.h"
#include "progression/pinatas/pinata_popup.h"
#include "progression/pinatas/talisman_pinata.h"
#include "support/taco_test.h"
#include "ui/popups/pop_up_manager.h"

#include <set>

namespace zanto {

class PinatasTest : public TacoTest {
protected:
    static PinataManager& Pinatas() { return *PinataManager::Instance; }

    // Waits before the first tap, then taps until the physics reports that the pinata no longer
    // hangs. The cap of 20 hits keeps a pinata that never breaks from looping forever; nothing is
    // asserted here, so such a failure shows up in the caller's later checks.
    void Smash(bool super = false)
    {
        const PinataPhysics& pinata = super ? *Pinatas().m_SpecialPinataPhysics : *Pinatas().m_NormalPinataPhysics;
        game.Wait(0.6);
        for (int hits = 0; pinata.IsHanging() && hits < 20; ++hits)
            game.Tap(super ? "super-pinata" : "pinata");
    }

    void Open(NPinataPrize prize, bool super = false)
    {
        // The forcing stays on for the rest of the test, so later pinatas in it yield the forced
        // prize too. The cast below needs both prize enumerations to give the same number to each
        // prize opened as super.
        Pinatas().DEBUG_FORCE_NORMAL_PINATA = Pinatas().DEBUG_FORCE_SUPER_PINATA = true;
        Pinatas().DEBUG_NORMAL_FORCEDPRIZE = prize;
        Pinatas().DEBUG_SUPER_FORCEDPRIZE = static_cast<SPinataPrize>(prize);
        if (super)
            Pinatas().DisplayChozaPinata();
        else
            Pinatas().InstaSpawnPinata();
        Smash(super);
        game.Wait(2.1);
    }
};

TEST_F(PinatasTest, TheBarFillsFasterInAComboAndWaitsOutAFiesta)
{
    Boot();
    const auto fillIn = [&](double seconds) {
        const float before = Pinatas().m_CurTimeToNextPinata;
        game.Wait(seconds);
        return Pinatas().m_CurTimeToNextPinata - before;
    };
    // Outside a fiesta the bar gains one unit per second.
    EXPECT_NEAR(fillIn(2), 2, 0.1);

    // Four seconds cover the 2 s measured below and the 1 s wait after the spawn. The last wait of
    // 1.2 s passes the end, at 2 + 1 + 1.2 = 4.2 s, and only then may the pinata be ready.
    FiestaManager::Instance->m_FiestaDuration = 4;
    FiestaManager::Instance->StartFiesta(FiestaType::Fiesta1);
    EXPECT_NEAR(fillIn(2), 2 * Pinatas().m_PinataMultForActivity, 0.2);

    Pinatas().InstaSpawnPinata();
    game.Wait(1);
    EXPECT_FALSE(Pinatas().IsPinataReady());
    game.Wait(1.2);
    EXPECT_TRUE(Pinatas().IsPinataReady());

    game.Crash();
    Boot();
    EXPECT_TRUE(game.CanTap("pinata")) << "it keeps hanging until it is broken";
}

TEST_F(PinatasTest, ACrashOnceThePrizeIsDrawnHangsNoFreePinata)
{
    Boot();
    Pinatas().InstaSpawnPinata();
    Smash();
    // Readiness ends when the prize is drawn, so the crash falls after the draw but before any
    // popup button is tapped.
    ASSERT_TRUE(game.WaitUntil([] { return !Pinatas().IsPinataReady(); })) << "the prize is drawn";
    game.Crash();
    Boot();
    game.Wait(1);
    EXPECT_FALSE(Pinatas().IsPinataReady());
    EXPECT_FALSE(game.CanTap("pinata"));
    // A tenth of the full time leaves room for what fills during the second after the boot, yet
    // rules out a bar that kept its old fill.
    EXPECT_LT(Pinatas().m_CurTimeToNextPinata, Pinatas().m_TimeToCreateAPinata / 10) << "the next one fills from empty";
}

TEST_F(PinatasTest, EveryPrizeIsPaidAndCanBeDoubled)
{
    Boot();
    GameData& data = *GameData::Instance;
    const CityBuilder& city = *CityBuilder::Instance;
    const PinataManager& pinatas = Pinatas();
    data.m_PremiumCoinAmout = 100;

    // What a prize adds to, and how much it is worth undoubled.
    struct Prize {
        NPinataPrize kind;
        // Both are functions because the prize index, amount and chef are known only once the
        // pinata has been opened; they are evaluated anew in each round.
        std::function<double()> holding, worth;
    };
    const auto tacos = [&] { return data.m_TacosAmount; };
    const Prize prizes[] = {
        {NPinataPrize::ZantaSalsa, [&] { return Inventory::Instance->GetIngredientAmount(pinatas.m_PrizeIndex); },
         [&] { return pinatas.m_PrizeAmount; }},
        {NPinataPrize::ZantoTaco, tacos,
         [&] { return TacoManager::Instance->GetSlideBaseProduction() * pinatas.m_PrizeAmount; }},
        {NPinataPrize::ZantoTip, tacos,
         [&] { return std::max(city.m_CityBaseProduction, 1.0) * pinatas.m_PrizeAmount; }},
        {NPinataPrize::ChefUpgrade, [&] { return city.At(pinatas.m_RestChefPrize).M_ChefLevel(); },
         [&] { return pinatas.m_ChefUpgradeAmount; }},
    };

    // Normal prizes are taken as they are and super ones are doubled, so both buttons are covered
    // and four pinatas of each kind are opened, which the closing comparison of the two counters
    // relies on.
    for (const bool super : {false, true}) {
        for (const Prize& prize : prizes) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(prize.kind), super));
            Open(prize.kind, super);
            EXPECT_EQ(game.Overflows(), std::vector<std::string>{});
            // Computed before the tap, since the tap changes the holding. With 50 held and a prize
            // worth 10, a normal pinata must lead to 60 and a doubled super one to 70.
            const double expected = prize.holding() + prize.worth() * (super ? 2 : 1);
            const int coins = data.m_PremiumCoinAmout;

            game.Tap(super ? "pinata-prize/double" : "pinata-prize/ok");
            // One percent of the prize allows for a small drift in the balance but could not hide
            // a missing or repeated payment.
            EXPECT_NEAR(prize.holding(), expected, 0.01 * prize.worth());
            EXPECT_EQ(coins - data.m_PremiumCoinAmout, super ? data.m_DoubleSuperPinataCost : 0);

            game.Wait(1);
            if (prize.kind == NPinataPrize::ChefUpgrade)
                Touch({"navigation/taco"});
        }
    }
    EXPECT_EQ(data.m_NormalPinatasOpened, data.m_SuperPinatasOpened);
}

TEST_F(PinatasTest, TheGoldenPopupKeepsNoWordOfAnEarlierPrizeAndNamesAChefAsTheOthersDo)
{
    Boot();
    PinataPopup& popup = *Pinatas().m_Popup;
    // Both calls fill the same popup, so any dynamic text that the first leaves behind would still
    // stand after the second.
    popup.FillCarnavalData(Index(BoostPrize::Carnaval), 3);
    popup.FillNewDawnData(Index(BoostPrize::NewDawn));
    EXPECT_EQ(popup.m_DynamicPrizeInfo->Text(), "");
    EXPECT_EQ(popup.m_DynamicPrizeText->Text(), "");

    popup.FillPopupChefUpgrade(Index(NPinataPrize::ChefUpgrade), 0, PinataType::Golden);
    EXPECT_EQ(popup.m_DescriptionPrizeText->Text(), LanguageData::GetLanguage("EventPopups", "chef_upgrade"));
}

TEST_F(PinatasTest, AFiestaIsAsRichAsItsPinataAndItsDoubling)
{
    Boot();
    GameData::Instance->m_PremiumCoinAmout = 100;
    FiestaManager& fiesta = *FiestaManager::Instance;
    fiesta.m_FiestaDuration = 1;
    // Four distinct values tell the cases apart: normal, normal doubled, super and super doubled
    // must give 5, 6, 7 and 8 in loop order.
    fiesta.m_ComboValues = {5, 6, 7, 8};
    int multiplier = 5;
    for (const bool super : {false, true}) {
        for (const char* button : {"pinata-prize/ok", "pinata-prize/double"}) {
            Open(NPinataPrize::Fiesta, super);
            game.Tap(button);
            EXPECT_EQ(ComboManager::Instance->GetCurCombo(), multiplier++);
            // Outlasts the fiesta of 1 s, so the next pinata is opened outside it.
            game.Wait(1.5);
        }
    }
}

TEST_F(PinatasTest, ChiliCoinsAreDoubledByAVideo)
{
    Boot();
    const GameData& data = *GameData::Instance;
    // Equal entries fix the amount whichever is picked: 2 coins double to 4, and 3 to 6.
    Pinatas().m_ChiliCoinValues = {2, 2};
    Pinatas().m_SpChiliCoinValues = {3, 3};
    for (const bool super : {false, true}) {
        Open(NPinataPrize::Chilicoins, super);
        const int before = data.m_PremiumCoinAmout;
        Play("tap pinata-prize/video\nawait bottom/collect\ntap bottom/collect");
        Play("await success/ok\ntap success/ok\nwait 1");
        EXPECT_EQ(data.m_PremiumCoinAmout - before, super ? 6 : 4);
    }
}

TEST_F(PinatasTest, ALoneChiliCoinHasASecretWayToBeDoubled)
{
    Boot();
    GameData::Instance->m_PremiumCoinAmout = 5;
    Pinatas().m_ChiliCoinValues = {1, 1};
    Open(NPinataPrize::Chilicoins);
    EXPECT_FALSE(game.CanTap("pinata-prize/double"));
    EXPECT_FALSE(HasEarned(AchievementType::DUPLICATE_CHILICOIN_WITH_CHILICOIN));
    game.Tap("lone-coin");
    EXPECT_TRUE(HasEarned(AchievementType::DUPLICATE_CHILICOIN_WITH_CHILICOIN));
    // One coin doubled pays 2, less the price of doubling. The daily count below takes the full 2,
    // without deducting that price.
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, 5 - GameData::Instance->m_DoubleNormalPinataCost + 2);
    EXPECT_EQ(GameData::Instance->m_PremiumCoinThisDay, 2);
}

TEST_F(PinatasTest, PrizesThatCannotBeGivenAreNotDrawn)
{
    Boot();
    // Three prizes are closed off: salsa by permission, chili coins by the daily limit and the
    // chef upgrade by having every owned chef at the top level. The requirements are checked only
    // after all three are in place.
    Pinatas().SetZantaSalsaPermissions(false);
    GameData::Instance->m_PremiumCoinThisDay = GameData::Instance->MaxChilicoinPerDay();
    for (Restaurant* restaurant : CityBuilder::Instance->Owned())
        restaurant->m_ChefLevel = TacoBase::MAXCHEFLEVEL;

    Pinatas().CheckNormalRequirements();
    std::set<NPinataPrize> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        Pinatas().ChooseNormalPrize();
        drawn.insert(Pinatas().m_NPinataPrizeType);
    }
    // Equality of the sets asks for two things: no barred prize in 200 draws, and each of the
    // three others at least once.
    EXPECT_EQ(drawn, (std::set{NPinataPrize::ZantoTaco, NPinataPrize::Fiesta, NPinataPrize::ZantoTip}));
}

TEST_F(PinatasTest, APrizeWaitsForABusyLayerEvenAcrossAPause)
{
    Boot();
    Pinatas().InstaSpawnPinata();
    Smash();
    // Occupies the bottom layer, so the prize has to wait until this popup is hidden further down.
    PopUpManager::Instance->DisplayPopupOfSize(PopUpSize::px300, PopUpColor::Color0, PopUpLayer::Bot, false);
    game.Wait(3);
    game.Background(1);
    game.Wait(3);
    EXPECT_FALSE(Pinatas().m_NormalPinataPhysics->IsHanging());
    // A click on a pinata that is already broken must leave its life at zero and not take it
    // below.
    Pinatas().PinataClick(false);
    EXPECT_EQ(Pinatas().m_NormalPinataPhysics->m_life, 0) << "there is nothing to hit";

    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
    Play("wait 1\ntap pinata-prize/ok\nwait 1");
    EXPECT_FALSE(Pinatas().IsPinataReady());
    EXPECT_GT(Pinatas().m_CurTimeToNextPinata, 0) << "the next one is filling";
}

TEST_F(PinatasTest, AnOpenPrizeIsNeitherReplacedNorPaidTwice)
{
    Boot();
    Open(NPinataPrize::ZantoTaco);
    Pinatas().DisplayGoldenPinata(false);
    // The first prize must still be paid after the golden one was requested. Once it is collected,
    // the video route has nothing left to pay.
    EXPECT_GE(Earned([&] { game.Tap("pinata-prize/ok"); }), Pinatas().m_PrizeAmount);
    EXPECT_EQ(Earned([] { Pinatas().ApplyPrizesByVideoAd(); }), 0);
}

TEST_F(PinatasTest, TheTalismanBringsFiveAndThenRestsAlsoWhileAway)
{
    game.Set("V2_TalismanPinataStatus", 1);
    Boot();
    Pinatas().DEBUG_FORCE_NORMAL_PINATA = true;
    game.Tap("talisman");
    // The pending count is saved as each pinata hangs, so five pinatas store 4, 3, 2, 1 and 0. The
    // cooldown starts with the last one, not when the talisman is tapped.
    for (int left = 4; left >= 0; --left) {
        ASSERT_TRUE(game.WaitUntil([] { return Pinatas().IsPinataReady(); }, 1));
        EXPECT_EQ(game.Get("V2_MultiPinataPending"), std::to_string(left));
        EXPECT_EQ(TalismanPinata::Instance->m_CooldownTicks > 0, left == 0);
        Smash();
        Play("wait 2.1\ntap pinata-prize/ok");
    }
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("talisman"));

    // The first absence lets the cooldown run out. The second, of no length, shows that the
    // finished cooldown was stored and does not come back.
    for (const int away : {700, 0}) {
        game.Restart(away);
        Boot();
        EXPECT_EQ(TalismanPinata::Instance->m_CooldownTicks, 0) << away;
    }
}

TEST_F(PinatasTest, ARestingTalismanLeavesItsCounterToPendingPinatas)
{
    game.Set("V2_TalismanPinataStatus", 1);
    Boot();
    TalismanPinata::Instance->ToCooldown();
    // One of the 74 is taken off for the pinata that hangs, so the counter must show 73 although
    // the talisman is in its cooldown.
    Pinatas().StartMultiPinatas(74);
    game.Wait(3);
    EXPECT_TRUE(game.Shows("73"));
}

TEST_F(PinatasTest, AFiestaMultipliesRollsAndEndsWithItsTally)
{
    game.Set("V2_TacoClonerStatus", 1);
    Boot();
    FiestaManager& fiesta = *FiestaManager::Instance;
    fiesta.m_FiestaDuration = 4;
    Open(NPinataPrize::Fiesta);
    Play("tap pinata-prize/ok\nwait 0.5");
    EXPECT_FALSE(game.CanTap("carnes"));

    Roll();
    Roll();
    const double each =
        TacoManager::Instance->GetSlideBaseProduction() * fiesta.GetFiestaMultiplier(FiestaType::Fiesta1);
    // Two rolls, each counted twice with the cloner status set: if one is worth 50, the profits
    // are 200. The cloned tacos add no drags, which stay at 2.
    EXPECT_DOUBLE_EQ(fiesta.m_FiestaProfits, 2 * 2 * each);
    EXPECT_EQ(fiesta.m_DragsDuringFiesta, 2);

    // Read while the fiesta is running, to be compared with the message shown after it ends.
    const std::string tally = fiesta.GetFiestaProfits();
    ASSERT_TRUE(game.WaitUntil([&] { return !fiesta.m_OnFiesta; }));
    EXPECT_EQ(ComboManager::Instance->GetCurCombo(), 4);
    EXPECT_TRUE(game.CanTap("carnes"));
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows(tally + " tacos"); }));
}

} // namespace zanto
