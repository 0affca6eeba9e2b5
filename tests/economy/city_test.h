#pragma once

#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "economy/city/city_builder.h"
#include "engine/engine.h"
#include "progression/inventory/inventory_data.h"
#include "support/game_test.h"

namespace zanto {

// A game past its lessons, with the restaurants that a test asks for.
class CityTest : public GameTest {
protected:
    CityTest()
    {
        LoadSave("unlocked");
        game.Set("V2_LastSavedTick", 0);
    }

    // Stored records, from restaurant 0 on.
    void Own(const std::vector<std::string>& records)
    {
        game.Set("V2_RestaurantCount", static_cast<int>(records.size()));
        for (std::size_t i = 0; i < records.size(); ++i)
            game.Set(fmt::format("V2_R{}", i), records[i]);
    }

    void EnterCity()
    {
        game.Tap("city");
        game.Wait(1);
    }

    // Runs until that many more full ticks have passed.
    void Ticks(int count);

    static CityBuilder& City() { return *CityBuilder::Instance; }
    static Restaurant& Rest(int index) { return City().At(index); }

    static int IngredientOf(IngredientType type)
    {
        const auto& all = InventoryData::Instance->m_Ingredients;
        return static_cast<int>(std::ranges::find(all, type, &InventoryData::Ingredient::m_Type) - all.begin());
    }

    // What the inventory's use button does.
    static void Use(int restaurant, int slot, SlotType type, int item, int amount = 1)
    {
        City().UnlockSlot(restaurant, slot);
        City().SetupSlotInfo(type, restaurant, slot, item, amount);
        City().ApplyItemInSlot(restaurant, slot, type == SlotType::Ingredient);
    }
};

inline void CityTest::Ticks(int count)
{
    const int last = TimeManager::Instance->GetGlobalTick() + count;
    ASSERT_TRUE(game.WaitUntil([last] { return TimeManager::Instance->GetGlobalTick() == last; }, count + 5));
}

} // namespace zanto
