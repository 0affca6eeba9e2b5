/*
 * Checks the restaurants' books: stored records, prices, production per tick, storage, time away,
 * items in slots and the times used for notifications. Most tests write records with Own, boot so
 * that the game loads them, overwrite a few live fields to get round numbers, and then step the
 * clock with Ticks. Results are read from the live restaurant or from the saved text. Own has to
 * come before Boot, and time away is made by Restart followed by a second Boot.
 */
#include "city_test.h"
#include "progression/events/event_manager.h"
#include "progression/perks/perk_manager.h"

namespace zanto {
namespace {

using RestaurantTest = CityTest;

// The fields are level, ticks left open, stored tacos, chef level and happiness. Ticks of -1 mean
// asleep, so this is a level 5 restaurant with 100 tacos waiting.
constexpr const char* Asleep = "5#-1#100#1#4";
// 50000 ticks are far more than these tests run, so it stays awake unless a test shortens the
// period.
constexpr const char* OpenForLong = "5#50000#0#2#6";

TEST(RestaurantRecords, DamagedTextsReadAsFarAsTheyCan)
{
    // Each field is read by itself: one that is missing, unreadable or too large becomes 0 and its
    // neighbours keep their values. Surplus fields are dropped.
    const std::pair<const char*, const char*> restaurants[] = {{"12#5400#1234#3#6", "12#5400#1234#3#6"},
                                                               {"5#x#10#2#6", "5#0#10#2#6"},
                                                               {"7#20", "7#20#0#0#0"},
                                                               {"3#9#1.5E+30#4#5#99", "3#9#1.5E+30#4#5"},
                                                               {"70000#1#nan#1#1", "0#1#0#1#1"}};
    for (const auto& [stored, rewritten] : restaurants) {
        RestaurantSave record;
        record.SetData(stored);
        EXPECT_EQ(record.ToString(true), rewritten) << stored;
    }

    // A slot is stricter than a restaurant. If a field is missing or out of range the whole item
    // goes, and what survives is the first field, which says that the slot is bought. A slot that
    // is not bought keeps no item either.
    const std::pair<const char*, const char*> slots[] = {{"1#1#1#4#2.50#3#5400", "1#1#1#4#2.50#3#5400"},
                                                         {"1#1#1#4#2.50#3#5400#8", "1#1#1#4#2.50#3#5400"},
                                                         {"1#2#0", "1#0#0#0#0.00#0#-1"},
                                                         {"", "0#0#0#0#0.00#0#-1"},
                                                         {"1#7#9#4#1#1#1", "1#0#0#0#0.00#0#-1"},
                                                         {"0#1#1#4#2.50#3#5400", "0#0#0#0#0.00#0#-1"}};
    for (const auto& [stored, rewritten] : slots) {
        BonusSlot slot;
        slot.SetData(stored);
        EXPECT_EQ(slot.ToString(), rewritten) << stored;
    }
}

TEST(RestaurantRecords, ATacoBonusBeyondSinglePrecisionSurvivesSaving)
{
    BonusSlot slot;
    slot.SetData("1#2#1#4#0#1#60");
    // Single precision ends near 3.4e38, so a bonus that passed through a float on its way to the
    // text or back would come out as infinity.
    slot.m_Bonus = 2.5e44;
    BonusSlot reloaded;
    reloaded.SetData(slot.ToString());
    EXPECT_DOUBLE_EQ(reloaded.m_Bonus, 2.5e44);
}

TEST_F(RestaurantTest, PricesAndProductionFollowTheSinglePrecisionFactors)
{
    Own({Asleep, "1#-1#0#1#5"});
    Boot();
    for (const int id : {1, 5, 6})
        Rest(id).m_BasePrice = 100;
    EXPECT_EQ(Rest(1).GetLevelUpCost(), 277);
    EXPECT_EQ(Rest(1).GetProductionAtLv(1), 3);
    EXPECT_EQ(Rest(1).GetProductionAtLv(2), 5);
    EXPECT_EQ(City().GetRestaurantCost(5), 121);
    EXPECT_EQ(City().GetRestaurantCost(6), 128);

    PerkManager::Instance->m_NeighborBonus = true;
    // The neighbour adds its production at level 1, although restaurant 0 is at level 5.
    EXPECT_EQ(Rest(1).GetTickProduction(), 3 + Rest(0).GetProductionAtLv(1));
    // With three restaurants given at the start, index 2 is the last free one. Levelling up a free
    // restaurant still costs tacos.
    PerkManager::Instance->m_RestaurantsOnStart = 3;
    EXPECT_EQ(City().GetRestaurantCost(2), 0);
    EXPECT_GT(Rest(1).GetLevelUpCost(), 0);
}

TEST_F(RestaurantTest, APeriodProducesOncePerTickAndWakingPaysTheStorage)
{
    Own({Asleep});
    Boot();
    Rest(0).m_BaseOpenTime = 4;
    PerkManager::Instance->m_AfterHours = 0.25f;
    Tacos() = 0;
    // Waking pays the 100 stored tacos and a quarter more for m_AfterHours, which makes 125.
    Rest(0).NewDawn(false, false);
    EXPECT_EQ(Tacos(), 125);

    Ticks(3);
    EXPECT_TRUE(Rest(0).m_IsAwake);
    Ticks(3);
    // Six ticks have passed but the period had four. Half of each tick's production is paid at
    // once and half is stored: at 10 per tick, 20 are paid and 20 wait in the record.
    const double half = Rest(0).m_Production * 4 / 2;
    EXPECT_FALSE(Rest(0).m_IsAwake);
    EXPECT_EQ(Tacos(), 125 + half);
    EXPECT_EQ(game.Get("V2_R0"), fmt::format("5#-1#{}#1#4", half));
}

TEST_F(RestaurantTest, TimeAwayFillsTheStorageOnlyWhileOpenAndByHappiness)
{
    Own({OpenForLong, OpenForLong});
    Boot();
    Ticks(1);
    // Of the 1000 seconds away, restaurant 0 is open for 300 and restaurant 1 for all of them. At
    // a production of 10 and the away share of 0.3, they make 900 and 3000. The storage is cleared
    // first, so that it holds the time away alone.
    Rest(0).SetTicksInRestaurant(300);
    Rest(1).SetTicksInRestaurant(5000);
    City().ClearStorage();
    game.Restart(1000);
    Boot();

    EXPECT_FALSE(Rest(0).m_IsAwake);
    EXPECT_NEAR(Rest(0).m_TacoStorage, Rest(0).m_Production * 300 * 0.3, 0.01);
    EXPECT_DOUBLE_EQ(City().m_OfflineCityProfits, Rest(0).m_TacoStorage + Rest(1).m_OfflineProduction)
        << "the welcome back counts what the open one made too";
    EXPECT_NEAR(Rest(1).m_OfflineProduction, Rest(1).m_Production * 1000 * 0.3, Rest(1).m_Production);
    EXPECT_NEAR(Rest(1).GetRemainingTicks(), 4000, 4);
}

TEST_F(RestaurantTest, TheBooksAgreeAfterAnHourOpenAndANightAway)
{
    Own({"5#7200#0#2#6"});
    Boot();
    Ticks(1);
    Rest(0).SetTicksInRestaurant(7200);
    City().ClearStorage();
    Tacos() = 0;
    const double production = Rest(0).m_Production;
    for (int minute = 0; minute < 60; ++minute) {
        // Set anew before each run of 60 ticks, so that the event countdown does not run out
        // within the hour.
        EventManager::Instance->m_RemainingCountTime = 1000;
        Ticks(60);
    }
    EXPECT_EQ(Tacos(), production * 3600 / 2);

    game.Restart(8 * 3600);
    Boot();
    // Half of the 7200 ticks were played, so the night has 3600 left to produce in, however long
    // it lasts. At a production of 10 the storage holds 18000 from the hour and 10800 from the
    // night.
    EXPECT_NEAR(Rest(0).m_TacoStorage, production * 3600 * (0.5 + 0.3), 0.1);
    EXPECT_NEAR(City().m_OfflineCityProfits, production * 3600 * 0.3, 0.1) << "the night alone";
}

TEST_F(RestaurantTest, HappinessOfASleepingRestaurantIsSavedAndTheMinimumWinsOverTheMaximum)
{
    Own({"5#-1#0#1#1"});
    Boot();
    City().AddHappinessToRestaurant(2, 0);
    EXPECT_EQ(game.Get("V2_R0"), "5#-1#0#1#3");

    // The minimum of 6 lies above this chef's maximum of 5. A value below the minimum is raised to
    // 6 and not cut again, while 9 is not below it and is cut to 5.
    PerkManager::Instance->m_ChefHappiness = 6;
    Rest(0).M_CurHappiness(3);
    EXPECT_EQ(Rest(0).M_CurHappiness(), 6);
    Rest(0).M_CurHappiness(9);
    EXPECT_EQ(Rest(0).M_CurHappiness(), 5);
}

TEST_F(RestaurantTest, ARestaurantNotBuiltInThisRunKeepsItsChef)
{
    Own({Asleep});
    game.Set("V2_GameResets", 1);
    // Own stored a count of one, so these records lie beyond the restaurants built in this run.
    // Prestige and reset must leave them alone, and buying restaurant 1 must take its chef from
    // there.
    for (const char* key : {"V2_R1", "V2_R7", "V2_R8"})
        game.Set(key, "1#-1#0#7#9");
    Boot();

    Rest(7).ADD_PRESTIGE();
    Rest(8).SaveClearedForReset();
    EXPECT_EQ(game.Get("V2_R7"), "1#-1#0#7#9");
    EXPECT_EQ(game.Get("V2_R8"), "1#-1#0#7#9");

    City().BuyRestaurant(1);
    EXPECT_EQ(Rest(1).M_ChefLevel(), 7);
    EXPECT_EQ(Rest(1).M_CurHappiness(), 11);
}

TEST_F(RestaurantTest, SalsaRunsOnlyWhileOpenAndEndsWithItsBonus)
{
    Own({Asleep});
    Boot();
    const int salsa = IngredientOf(IngredientType::ExtraSalsa);
    InventoryData::Instance->m_Ingredients[salsa].m_Duration = 3;
    InventoryData::Instance->m_Ingredients[salsa].m_Bonus = 0.5f;
    const double plain = Rest(0).m_Production;
    Use(0, 0, SlotType::Ingredient, salsa, 2);
    EXPECT_EQ(Rest(0).m_Production, plain);

    Rest(0).m_BaseOpenTime = 4;
    Rest(0).NewDawn(false, false);
    EXPECT_EQ(Rest(0).m_Production, plain * 1.5);
    // Two salsas of 3 ticks give 6. The restaurant closes after 4 of the 9 ticks and the salsa
    // stops with it, so 2 are left for the next period.
    Ticks(9);
    EXPECT_EQ(Rest(0).m_RemainingTicksPerSlot[0], 2);

    Rest(0).NewDawn(false, false);
    Ticks(2);
    EXPECT_EQ(Rest(0).m_Production, plain * 1.5);
    Ticks(1);
    EXPECT_EQ(Rest(0).m_Production, plain);
    // The slot stays bought, while its item is cleared to -1 and its bonus to zero.
    EXPECT_EQ(game.Get("V2_BonusSlot00"), "1#0#0#-1#0.00#0#-1");
}

TEST_F(RestaurantTest, AHeldTimeIngredientLengthensOnlyTheNextPeriod)
{
    Own({Asleep});
    Boot();
    const int ingredient = IngredientOf(IngredientType::ExtraTime);
    InventoryData::Instance->m_Ingredients[ingredient].m_Bonus = 30;
    Use(0, 0, SlotType::Ingredient, ingredient, 2);
    Rest(0).NewDawn(false, false);
    // Two items of 30 ticks each add 60. They were put in while the restaurant slept, so they take
    // effect when it opens.
    EXPECT_EQ(Rest(0).GetRemainingTicks(), Rest(0).m_BaseOpenTime + 60);

    Rest(0).SetTicksInRestaurant(1);
    Ticks(1);
    EXPECT_FALSE(Rest(0).IsSlotBusy(0));
    EXPECT_EQ(Rest(0).GetMaxTicks(), Rest(0).m_BaseOpenTime);
}

TEST_F(RestaurantTest, ReturningAppliesNoItemTwice)
{
    const RelicType relics[] = {RelicType::OpenMult, RelicType::OpenPrestige, RelicType::OpenChefLevel};
    Own({OpenForLong, OpenForLong, OpenForLong});
    game.Set("V2_R1PRESTIGE", 2);
    Boot();
    Ticks(1);
    std::vector<std::pair<int, double>> before;
    for (int i = 0; i < 3; ++i) {
        const int ticks = Rest(i).GetRemainingTicks();
        Use(i, 0, SlotType::Relic, Index(relics[i]));
        Use(i, 1, SlotType::Ingredient, IngredientOf(IngredientType::BonusSalsa), 9);
        EXPECT_GT(Rest(i).GetRemainingTicks(), ticks);
        // Taken after both items are in, so that a relic or salsa applied again on the return
        // shows as extra ticks or as a production ratio above 1.
        before.emplace_back(Rest(i).GetRemainingTicks(), Rest(i).m_Production);
    }

    game.Background(10);
    game.Wait(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Rest(i).GetRemainingTicks(), before[i].first - 12, 3) << i;
        EXPECT_NEAR(Rest(i).m_Production / before[i].second, 1, 1e-6) << i;
    }
}

TEST_F(RestaurantTest, SlotsKeepTheirTimeLeftWhenTheClockIsSetBack)
{
    Own({OpenForLong});
    Boot();
    const int salsa = IngredientOf(IngredientType::ExtraSalsa);
    // The first boot is there for the item's index, which IngredientOf reads from the live
    // inventory. The stored values are written after the restart, for the second boot to load.
    game.Restart();
    game.Set("V2_LastSavedTick", 1000);
    game.Set("V2_CheckoutTime", "2031-01-01 00:00:00");
    game.Set("V2_BonusSlot00", fmt::format("1#1#1#{}#0.50#1#1200", salsa));
    // The key names the slot first and then the restaurant, so this is slot 1 of restaurant 0.
    game.Set("V2_BonusSlot10", "1#1#1#999#0.50#1#1200");
    Boot();

    ASSERT_TRUE(GameData::Instance->m_CheetosFound);
    // The slot was to end at tick 1200 and the last saved tick was 1000, so 200 ticks are left and
    // the end moves to tick 200.
    EXPECT_EQ(Rest(0).m_BonusSlots[0].globalTickEndTime, 200);
    EXPECT_EQ(Rest(0).m_OfflineProduction, 0);
    EXPECT_EQ(Rest(0).GetFreeSlotIndx(), 1) << "an unknown item leaves a bought, empty slot";
}

TEST_F(RestaurantTest, SalsaCountsWhileAwayForAsLongAsItLasted)
{
    Own({OpenForLong});
    Boot();
    const int salsa = IngredientOf(IngredientType::ExtraSalsa);
    game.Restart(500);
    game.Set("V2_LastSavedTick", 0);
    game.Set("V2_BonusSlot00", fmt::format("1#1#1#{}#0.50#1#100", salsa));
    game.Set("V2_BonusSlot10", fmt::format("1#1#1#{}#2.00#1#9000", salsa));
    Boot();

    const double away = Rest(0).m_OfflineTime;
    // The first salsa ended 100 ticks into the absence and the second outlasted it. For 500 ticks
    // away that makes 500 + 50 + 1000 = 1550 ticks' worth, of which 0.3 counts. Afterwards the
    // second bonus of 2 alone is left, hence three times the plain production.
    EXPECT_NEAR(Rest(0).m_OfflineProduction, Rest(0).GetTickProduction() * (away + 0.5 * 100 + 2 * away) * 0.3, 0.01);
    EXPECT_FALSE(Rest(0).IsSlotBusy(0));
    EXPECT_EQ(Rest(0).m_Production, Rest(0).GetTickProduction() * 3);
}

TEST_F(RestaurantTest, ADirectPayoutRelicCountsOnlyItsStoredShare)
{
    Own({OpenForLong});
    Boot();
    InventoryData::Instance->m_Relics[Index(RelicType::DirectTPS)].m_Bonus = 0.75f;
    Use(0, 0, SlotType::Relic, Index(RelicType::DirectTPS));
    Rest(0).m_Production = 100;
    Tacos() = 0;
    Ticks(1);
    // Of 100 produced, 75 are paid at once and the remaining 25 count for the city. Without the
    // relic the share is half again, so the next tick brings the total to 125.
    EXPECT_EQ(Tacos(), 75);
    EXPECT_EQ(City().m_CityBaseProduction, 25);

    City().RemoveAnItemFromSlot(0, 0);
    Ticks(1);
    EXPECT_EQ(Tacos(), 125);
    EXPECT_FALSE(Rest(0).HAS_RESTAURANT_RELIC());
}

TEST_F(RestaurantTest, NotificationsFollowTheRestaurantsThatAreStillOpen)
{
    Own({"1#10#0#1#5", "1#900#0#1#5", "1#300#0#1#5"});
    Boot();
    ASSERT_TRUE(game.WaitUntil([] { return !Rest(0).m_IsAwake; }, 15));
    EXPECT_EQ(City().GetTicksForFirstRestaurantToGoSleep(), Rest(2).GetRemainingTicks());
    EXPECT_EQ(City().GetTicksForLastRestaurantToGoSleep(), Rest(1).GetRemainingTicks());

    // The longest period is cut short, and then the only one left is both first and last.
    Rest(1).SetTicksInRestaurant(1);
    Ticks(1);
    // With one restaurant open there is no separate last one, and -1 says so.
    EXPECT_EQ(City().GetTicksForLastRestaurantToGoSleep(), -1);
    Rest(2).SetTicksInRestaurant(1);
    Ticks(1);
    // Both others are asleep by now, so the time has to be worked out anew from the restaurant
    // that has just opened.
    Rest(0).NewDawn(false, false);
    EXPECT_EQ(City().GetTicksForFirstRestaurantToGoSleep(), Rest(0).GetRemainingTicks());
}

} // namespace
} // namespace zanto
