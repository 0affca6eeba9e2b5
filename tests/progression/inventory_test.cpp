/*
 * Checks the stock of ingredients and relics and the screen that puts them into a restaurant's
 * slots. Counts are saved as numbers joined by colons, in the order of the ingredient ids, and the
 * tests set them before booting. OpenForASlot() leads to the pantry of the third restaurant, where
 * items are picked, given an amount and used by taps. The result is then read from Stock(), from
 * Kitchen() or from the save.
 */
#include "core/state/game_data.h"
#include "economy/city/city_builder.h"
#include "economy/restaurants/restaurant.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/inventory_data.h"
#include "progression/inventory/ui_inventory_manager.h"
#include "progression/perks/perk_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace zanto {
namespace {

class InventoryTest : public GameTest {
protected:
    static Inventory& Stock() { return *Inventory::Instance; }
    // The same restaurant whose slots OpenForASlot() unlocks and whose pantry it opens.
    static Restaurant& Kitchen() { return CityBuilder::Instance->At(2); }

    // In the third restaurant, with all its slots bought.
    void OpenForASlot(std::string_view counts)
    {
        LoadSave("unlocked");
        // Ingredients beyond the end of the text count as none, so "5" gives five of the first and
        // nothing else.
        game.Set("V2_IngredientInvData", counts);
        game.Set("V2_Medals", 9999);
        Boot();
        for (int slot = 0; slot < Restaurant::SlotCount; ++slot)
            CityBuilder::Instance->UnlockSlot(2, slot);
        Play("tap navigation/city\nwait 1\ntap restaurant/edit\nwait 1\ntap kitchen-belt/pantry\nwait 1.2");
    }
};

TEST_F(InventoryTest, CountsAreCappedHalvedAndSaved)
{
    LoadSave("unlocked");
    // The 200 is cut to 99, while -2, x and 300 all end as 0.
    game.Set("V2_IngredientInvData", "98:1:3:200:-2:x:300");
    // One character for each relic: x reads as not owned, 1 as owned.
    game.Set("V2_RelicInvData", "x1");
    Boot();
    EXPECT_FALSE(Stock().IsRelicAvailable(0));
    EXPECT_TRUE(Stock().IsRelicAcquired(1));

    // 98 + 5 would be 103 and stops at 99. The ids end at 25, so the two pieces added for 26 must
    // leave no trace.
    Stock().AddIngredientToInventory(0, 5);
    Stock().AddIngredientToInventory(25, 2);
    Stock().AddIngredientToInventory(26, 2);
    // Stealing leaves half, rounded up: the single piece stays 1 and 3 become 2. With none in
    // stock, as for ingredient 4, it is refused.
    EXPECT_TRUE(Stock().StealIngredientFromInventory(1));
    EXPECT_TRUE(Stock().StealIngredientFromInventory(2));
    EXPECT_FALSE(Stock().StealIngredientFromInventory(4));
    EXPECT_FALSE(Stock().TryConsumeIngredients(25, 3));
    const int coins = GameData::Instance->m_PremiumCoinAmout;
    // The stock already stands at 99, so the purchase is refused and must not cost anything.
    EXPECT_FALSE(Stock().TryPurchaseAnIngredient(0));
    EXPECT_EQ(GameData::Instance->m_PremiumCoinAmout, coins);

    Play("wait 0.1\ncrash 1");
    EXPECT_EQ(game.Get("V2_IngredientInvData"), "99:1:2:99:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:2");
    // Ingredient 25 became known by being added, while 24 before it is still unknown.
    EXPECT_THAT(*game.Get("V2_IngredientUnlockData"), testing::EndsWith(":0:1"));
}

TEST_F(InventoryTest, EachPinataDrawsFromItsOwnShelves)
{
    Boot("unlocked");
    using enum IngredientGroup;
    using Groups = std::set<IngredientGroup>;
    for (const auto& [special, pantry, expected] : {std::tuple{false, 0, Groups{NormPinataIni}},
                                                    {false, 1, {NormPinataIni, NormPinataPerk}},
                                                    {true, 1, {SuprPinataIni}},
                                                    {true, 2, {SuprPinataIni, SuprPinataPerk}}}) {
        // The perk opens further shelves: level 1 adds one for ordinary piñatas, and level 2 one
        // for the special kind.
        PerkManager::Instance->m_BigPantry = pantry;
        Groups drawn;
        float amount = 0;
        // The draws are random. 200 of them make it very unlikely that an open shelf is missed,
        // and the exact comparison also catches a shelf that should be closed.
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(
                InventoryData::Instance->m_Ingredients[Stock().GetIngredientFromStock(amount, special)].m_Group);
        EXPECT_EQ(drawn, expected);
        EXPECT_GE(amount, 1);
    }
}

TEST_F(InventoryTest, AnIngredientGoesIntoTheSlotInTheAmountChosen)
{
    OpenForASlot("10:2:0:5");
    EXPECT_FALSE(game.CanTap("details/use"));
    // The amount starts at 1. Two are in stock, so one tap on more reaches the limit.
    Play("tap item-1\ntap amount/more");
    EXPECT_FALSE(game.CanTap("amount/more"));
    // Ten are in stock, but the amount ends at 1 + 2 = 3. Tapping the selected item again must not
    // set it back to 1, or more could be tapped again.
    Play("tap item-0\ntap amount/more\ntap amount/more\ntap item-0");
    EXPECT_FALSE(game.CanTap("amount/more"));
    Play("wait 0.1\ntap details/use\nwait 1.2");
    // Three of the ten have gone into the slot.
    EXPECT_EQ(Stock().GetIngredientAmount(0), 7);
    EXPECT_TRUE(Kitchen().HasSlotAnIngr(0));

    // Corn pays at once, so it comes one at a time.
    Play("tap slot-1\nwait 1.2\ntap item-3\nwait 0.1");
    EXPECT_FALSE(game.CanTap("amount/more"));
    Play("tap details/use\nwait 1.2");
    EXPECT_EQ(Stock().GetIngredientAmount(3), 4);
}

TEST_F(InventoryTest, NothingIsLostToATakenSlot)
{
    OpenForASlot("5");
    Play("tap item-0\nwait 0.1");
    // Fills the slot behind the open screen. Using the item must then fail without taking it from
    // the stock.
    CityBuilder::Instance->SetupSlotInfo(SlotType::Ingredient, 2, 0, 1, 1);
    Play("tap details/use");
    EXPECT_EQ(Stock().GetIngredientAmount(0), 5);
}

TEST_F(InventoryTest, ARestaurantTakesOneRelic)
{
    OpenForASlot("0");
    // Cell numbers here are one ahead of the relic ids: item-1 is relic 0 and item-2 is relic 1.
    Play("tap to-relics\ntap item-1\nwait 0.1\ntap details/buy\nwait 0.1\ntap details/use\nwait 1.2");
    EXPECT_EQ(GameData::Instance->m_MedalsAmount, 9999 - Stock().GetRelicCost(0));
    EXPECT_TRUE(Kitchen().IsThereARelicHere());
    EXPECT_FALSE(Stock().IsRelicAvailable(0));

    Play("tap kitchen-belt/relics\nwait 1.2\ntap item-2\nwait 0.1\ntap details/buy\nwait 0.1");
    // A second relic can be bought and kept, but this restaurant already has one and offers no use
    // for it.
    EXPECT_TRUE(Stock().IsRelicAvailable(1));
    EXPECT_FALSE(game.CanTap("details/use"));
}

TEST_F(InventoryTest, AnIngredientThatComesInAmountsHasTheShortTextWhereverTheListOpens)
{
    OpenForASlot("10");
    UIInventoryManager& screen = *UIInventoryManager::Instance;
    for (const PermissionLevel list : {PermissionLevel::Ingredients_Slot, PermissionLevel::Ingredients_Taco}) {
        screen.SetUpPermissionLevel(list);
        Play("tap shelf/item-0\nwait 0.1");
        EXPECT_NE(screen.m_ShortDescription->Text(), "");
        EXPECT_EQ(screen.m_LongDescription->Text(), "");
        // Only the list opened for a slot lets the player choose an amount, while the short text
        // belongs to both lists.
        EXPECT_EQ(screen.m_AmountControls->IsActive(), list == PermissionLevel::Ingredients_Slot);
    }
}

TEST_F(InventoryTest, EveryItemIsListedOnceAndItsTextFits)
{
    OpenForASlot("1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1:1");
    UIInventoryManager& screen = *UIInventoryManager::Instance;
    using enum PermissionLevel;
    for (const auto& [list, items] :
         {std::pair{Ingredients_Slot, 26u}, {Ingredients_Taco, 26u}, {Relics_Slot, 15u}, {Perks_Taco, 38u}}) {
        screen.SetUpPermissionLevel(list);
        // Keeps repeated items, so its size shows how many were listed, and the set made from it
        // shows how many of them differ. Both must equal the expected number.
        std::multiset<int> listed;
        // Goes through the cells from 0 until one cannot be tapped, then turns the page as long as
        // there is a next one.
        for (bool more = true; more;) {
            for (int cell = 0; game.CanTap(fmt::format("shelf/item-{}", cell)); ++cell) {
                game.Tap(fmt::format("shelf/item-{}", cell));
                listed.insert(screen.m_SelectedItemIdx);
                EXPECT_THAT(game.Overflows(), testing::IsEmpty());
                EXPECT_FALSE(game.Shows("E: "));
            }
            more = game.CanTap("pager/next");
            if (more)
                game.Tap("pager/next");
        }
        EXPECT_EQ(listed.size(), items);
        EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), items);
    }
}

} // namespace
} // namespace zanto
