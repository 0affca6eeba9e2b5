/*
 * Checks the way of a save into the game and back: what a new game writes, how a save of the first
 * format is converted, how damaged values are replaced, and how a whole game travels as one
 * string. Most tests put raw values under the store's keys while no session is running, start the
 * game with Boot or Wait, and compare the live objects with the store. After a Restart the store
 * is not read until the next Wait or Boot, which is why values are set between the two. The tests
 * of the old tacos' conversion and of the preview call their code directly and need no game.
 */
#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_data_utils.h"
#include "core/save/save_migration.h"
#include "core/state/game_data.h"
#include "core/text/languages.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "engine/base/table.h"
#include "support/game_test.h"

#include <climits>
#include <set>

namespace zanto {
namespace {

using SaveTest = GameTest;

// The chili coins that a new game starts with.
int CoinsOfANewGame()
{
    // Taken from the balance table, so that changing the gift there does not break the tests that
    // compare with it.
    return Balance("game").Sub("chili_coins").Int("on_a_new_game");
}

TEST_F(SaveTest, ANewGameIsRewrittenUntilTheTutorialHasBegunButKeepsItsCoins)
{
    game.Wait(1);
    EXPECT_EQ(game.Get("V2_PremiumCoin"), std::to_string(CoinsOfANewGame()));
    EXPECT_EQ(game.Get("V2_VERSION"), "2");
    EXPECT_FALSE(game.Get("CreatedData"));
    EXPECT_EQ(TacoBase::GetDaysPassed(SaveDataManager::Instance->GetInstallDate()), "0");
    // A date that cannot be read counts as long ago and not as today.
    EXPECT_EQ(TacoBase::GetDaysPassed("some day"), "> 30");

    game.Restart();
    // The tutorial has not begun, so the next start writes the new game's 0 over these tacos,
    // while the coins are kept as they stand.
    game.Set("V2_Tacos", "500");
    game.Set("V2_PremiumCoin", 9);
    game.Wait(1);
    EXPECT_EQ(GameData::Instance->m_TacosAmount, 0);
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, 9);

    // Saving the first step marks the tutorial as begun. The same 500 tacos, set in the same way,
    // now survive the start.
    SaveDataManager::Instance->SaveTutoMainMecs(1);
    game.Restart();
    game.Set("V2_Tacos", "500");
    game.Wait(1);
    EXPECT_EQ(GameData::Instance->m_TacosAmount, 500);
}

// An empty store is a new game, not a damaged one.
TEST_F(SaveTest, ANewGameStartsWithoutAWarning)
{
    testing::internal::CaptureStderr();
    game.Wait(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game.Get("V2_RestaurantCount"), "0");
}

TEST_F(SaveTest, ANewGameSpeaksTheDevicesLanguage)
{
    // Letter case, separator and encoding suffix make no difference: zh_TW, zh-tw and zh-hant-tw
    // all end up as 10.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "3"}, {"de", "5"},          {"zh_TW", "10"},
                                                         {"zh-tw", "10"},      {"zh-hant-tw", "10"}, {"ru", "0"}};
    for (const auto& [locale, saved] : cases) {
        game.Options().locale = locale;
        game.Wait(0.1);
        EXPECT_EQ(game.Get("V2_Language"), saved) << locale;
        // With the tutorial not begun, each round is a new game again, so the language is chosen
        // afresh and not kept from the case before.
        game.Restart();
    }
}

TEST_F(SaveTest, AFirstFormatSaveBecomesLoyaltyBonusesOnce)
{
    Play(R"(set CreatedData S DONE
            set Tacos S 1230000000
            set PremiumCoin I 17
            set RestaurantCount I 2000000000
            set TacoLevel I 4
            set IngredientSlot112 S bought
            set IngredientSlot21 S bought
            wait 1)");

    const auto& restaurants = CityBuilder::Instance->m_RestaurantRefs;
    // In an old key the first digit is the slot and the rest is the restaurant: 112 means slot 1
    // of restaurant 12, and 21 means slot 2 of restaurant 1.
    const int slotCoins = restaurants[12]->m_SlotPrices[1] + restaurants[1]->m_SlotPrices[2];
    EXPECT_TRUE(GameData::Instance->m_IsLegacy);
    EXPECT_FALSE(game.Get("Tacos"));

    // The old tacos are gone from the store by now, so this second start must leave the bonuses as
    // the first one wrote them. The count of 2000000000 restaurants has been cut to 30.
    game.Restart();
    game.Wait(1);
    EXPECT_EQ(game.Get("V2_LoyaltyCoins"), "17");
    EXPECT_EQ(game.Get("V2_LoyaltyTacosCoins"), "13");
    EXPECT_EQ(game.Get("V2_LoyaltyRestaurants"), "30");
    EXPECT_EQ(game.Get("V2_LoyaltyCarnes"), "4");
    EXPECT_EQ(game.Get("V2_LoyaltySlots"), "2");
    EXPECT_EQ(game.Get("V2_LoyaltySlotsCoins"), std::to_string(slotCoins));
}

TEST(Migration, OldTacosBecomeCoinsWithoutOverflow)
{
    // A result too large for int stops at INT_MAX, while text that is no number and negative
    // amounts give no coins at all.
    const std::pair<const char*, int> cases[] = {
        {"999999999", 1}, {"1230000000", 13}, {"1.23456789E+30", INT_MAX}, {"not a number", 0}, {"-12300000000", 0}};
    for (const auto& [tacos, coins] : cases)
        EXPECT_EQ(TacosToChilicoins(tacos), coins) << tacos;
}

TEST_F(SaveTest, DamagedValuesAreBroughtIntoRange)
{
    // One value lies below every range and the other above. A level goes to the nearer end, so -7
    // becomes 0 and 70000 becomes 30, but a language has no nearer end and falls back to the
    // device's, or to English.
    for (const int stored : {-7, 70000}) {
        LoadSave("unlocked");
        game.Set("V2_RestaurantCount", stored);
        game.Set("V2_CurCarne", stored);
        game.Set("V2_TacoTapStatus", stored);
        game.Set("V2_ResetStatus", stored);
        game.Set("V2_Language", stored);
        game.Set("V2_Tacos", "NaN");
        game.Set("V2_CosmicSeedsAmount", "inf");
        Boot();

        EXPECT_EQ(SaveDataManager::Instance->GetRestaurantCount(), 3) << "the city of the save's three records";
        EXPECT_EQ(SaveDataManager::Instance->GetCurCarne(), stored < 0 ? 0 : 30);
        EXPECT_EQ(SaveDataManager::Instance->GetTacos(), 0);
        EXPECT_EQ(GameData::Instance->m_CosmicSeedAmount, 0);
        EXPECT_EQ(SaveDataManager::Instance->GetLanguage(), Index(DeviceLanguage().value_or(GameLanguages::EN)));
        // The tap and reset statuses have no expectation of their own. These seconds of play show
        // that the game runs on with whatever replaced them.
        game.Wait(3);
        game.Restart();
    }
}

// What the game reads in place of a damaged value is what the store holds from then on, for each kind of key.
TEST_F(SaveTest, AValueOutOfRangeIsMendedInTheStoreAsItIsRead)
{
    struct Case {
        const char* key;
        char kind;
        std::string stored;
        std::string mended;
    };
    // A value under the wrong kind counts as damaged even when its text is a good number, as with
    // the 2 stored as F. The large but valid V2_TacosAllTime is there to show that a sound value
    // is left alone.
    const Case cases[] = {
        {"V2_CosmicSeedsAmount", 'S', "inf", "0"},
        {"V2_Tacos", 'S', "-2.5E+12", "0"},
        {"V2_TacosAllTime", 'S', "1.5E+20", "1.5E+20"},
        {"V2_PremiumCoin", 'I', "-5", "0"},
        {"V2_PremiumCoin", 'S', "abc", "0"},
        {"V2_Medals", 'I', std::to_string(INT_MIN), "0"},
        {"V2_QuestsCompleted", 'I', "-3", "0"},
        {"V2_GameResets", 'F', "2", "0"},
        {"V2_IAPItemBought", 'I', "7", "0"},
        {"V2_PinataStock", 'I', "-4", "0"},
    };
    for (const Case& damage : cases) {
        LoadSave("unlocked");
        game.Set(damage.key, damage.kind, damage.stored);
        Boot();
        game.Wait(0.1);
        EXPECT_EQ(game.Get(damage.key), damage.mended) << damage.key << " " << damage.stored;
        game.Restart();
    }

    // The purse shows what the store now holds.
    LoadSave("unlocked");
    game.Set("V2_PremiumCoin", -5);
    game.Set("V2_Medals", INT_MIN);
    game.Set("V2_CosmicSeedsAmount", "inf");
    Boot();
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, 0);
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, 0);
    EXPECT_EQ(GameData::Instance->m_CosmicSeedAmount, 0);
}

TEST_F(SaveTest, ASaveStringRestoresTheSameGameOnAnotherDevice)
{
    std::string exported;
    {
        // Only one game runs at a time, and the fixture's has not started yet.
        harness::Driver other;
        other.Set("CreatedData", "DONE");
        other.Set("V2_VERSION", 2);
        other.Set("V2_RestaurantCount", 1);
        other.Set("V2_R0", "7#-1#250#2#3");
        other.Set("V2_R4PRESTIGE", 3);
        other.Set("V2_Tacos", "1.5E+20");
        other.Set("V2_Medals", 12);
        other.Set("V2_EventBonus", 'F', "1.1");
        other.Set("VHRelic", 2);
        other.Wait(0.2);
        // SaveDataManager::Instance belongs to the other game here, so the string has to be taken
        // before that driver goes out of scope.
        exported = SaveDataManager::Instance->GetGameSaveStr();
    }
    // Each entry is key, kind and value joined by $, and entries are joined by @.
    ASSERT_TRUE(exported.starts_with("CreatedData$S$DONE@V2_R0$S$7#"));

    // Differs from the 2 on the other device, so the check at the end can tell whether the import
    // overwrote it.
    game.Set("VHRelic", 1);
    game.Wait(0.2);
    SaveDataManager::Instance->SetupAndRestartGameSaveStr(exported);
    game.Wait(0.2);

    const std::string restored = SaveDataManager::Instance->GetGameSaveStr();
    // The @ added to both sides makes an entry match only as a whole. Without it, 12 medals would
    // also be found in an entry that says 123.
    for (const std::string& entry : Split(exported, '@'))
        EXPECT_NE((restored + "@").find(entry + "@"), std::string::npos) << entry;
    EXPECT_EQ(GameData::Instance->m_TacosAmount, 1.5e20);
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, 12);
    EXPECT_EQ(CityBuilder::Instance->m_RestaurantRefs[0]->m_RestaurantLevel, 7);
    EXPECT_EQ(SaveDataManager::Instance->GetEventBonus(), 1.1f);
    EXPECT_EQ(game.Get("VHRelic"), "1") << "belongs to the device";
    EXPECT_FALSE(game.Get("V2_GAMESAVE"));
}

TEST_F(SaveTest, EveryMainKeyTravelsUnlessItBelongsToTheDevice)
{
    using namespace SaveKey;
    game.Wait(0.1);
    std::set<std::string> leftBehind;
    for (std::string key : SaveDataUtils::SaveKeys) {
        // These keys are only beginnings, and a number has to follow to make one that the game
        // really stores.
        if (key.starts_with("V2_BonusSlot"))
            key += "29";
        game.Set(key, 1);
        // The @ in front and the $ behind keep one key from being found inside another, such as
        // V2_Tacos in V2_TacosAllTime.
        if (("@" + SaveDataManager::Instance->GetGameSaveStr()).find("@" + key + "$") == std::string::npos)
            leftBehind.insert(key);
    }
    const std::set<std::string> ofTheDevice{EventOfflineTime,      EventOnlineTime,    EventCounterTime,
                                            FreeTacoTapperState,   FreeTacoTapperTime, FreeTacoTapperBonus,
                                            FreeTacoTapperTUTOEnd, TUTOFreeTacoTapper, TUTOResetRitual};
    // The sets must be equal, so a key added to the table has to travel in the string or be listed
    // above.
    EXPECT_EQ(leftBehind, ofTheDevice);
}

TEST(SavePreview, AcceptsOnlyWellFormedStrings)
{
    const std::pair<const char*, bool> cases[] = {
        {"CreatedData$S$DONE", true},
        {"CreatedData$S$DONE@V2_Medals$I$abc", true},
        {"CreatedData$S$DONE@V2_Medals$I$1@V2_Medals$S$1", true},
        {"", false},
        {"CreatedData$S$DONE@", false},
        {"CreatedData$S$DONE@V2_Medals$I", false},
        {"CreatedData$S$DONE@V2_Medals$I$1@V2_Medals$I$2", false},
        {"CreatedData$S$DONE@V2_Tacos$S$abc", false},
        {"CreatedData$S$DONE@V2_Tacos$S$Infinity", false},
    };
    for (const auto& [text, accepted] : cases)
        EXPECT_EQ(ReadedData().ReadData(text), accepted) << text;

    ReadedData preview;
    // The kind matters for the medals, which are ignored under S, but not for the event bonus,
    // which is read even under the unknown kind X.
    ASSERT_TRUE(preview.ReadData("V2_PlayedTime$S$01:02:03@V2_Medals$S$5@V2_EventBonus$X$1.5"));
    EXPECT_EQ(preview.m_PlayedTime, "01:02:03");
    EXPECT_EQ(preview.m_Medals, 0) << "stored under the wrong kind";
    EXPECT_EQ(preview.m_EventBonus, 1.5f);
}

TEST_F(SaveTest, KeysWithRulesOfTheirOwn)
{
    game.Wait(0.1);
    SaveDataManager& save = *SaveDataManager::Instance;

    // The saved 10 does not show in this session, because the getter keeps the value it loaded.
    // The tutorial step has no such cache and reads back at once.
    save.SavePremiumCoin(10);
    save.SaveTutoEdit(3);
    EXPECT_EQ(save.GetPremiumCoin(), CoinsOfANewGame()) << "cached until the next load";
    EXPECT_EQ(save.GetTutoEdit(), 3);

    // Once the welcome pack is marked as bought, saving false does not take the mark back.
    save.SaveWelcomePack(true);
    save.SaveWelcomePack(false);
    EXPECT_EQ(game.Get("V2_WelcomePackItem"), "1");

    save.SaveZantaSuertePlusAvailable(false);
    EXPECT_EQ(game.Get("V2_ZantaSuertePlusAvailable"), "1");

    // The key ends in the call's two numbers run together, 1 and 12 making 112. The call with 3
    // and 5 stores nothing.
    save.SaveBonusSlot(1, 12, "record");
    save.SaveBonusSlot(3, 5, "record");
    EXPECT_EQ(game.Get("V2_BonusSlot112"), "record");
    EXPECT_FALSE(game.Get("V2_BonusSlot35"));
}

} // namespace
} // namespace zanto
