// The ingredients and the relics, as the balance file lists them.
#include "scene/inventory/catalogue.h"

#include "core/shared/sprite_resources.h"
#include "progression/inventory/inventory.h"
#include "progression/inventory/inventory_data.h"
#include "progression/perks/perk_manager.h"
#include "scene/kit/balance.h"
#include "scene/stage.h"

namespace zanto::scene {
namespace {

// The ID is the list's length before the item joins, so it is also the item's index: the fourth
// item gets 3 as ID, sprite and list order. The answer points into the vector and may dangle after
// the next append, so fill one item before adding another.
template <class Item>
Item& Append(std::vector<Item>& items)
{
    const int id = static_cast<int>(items.size());
    Item& item = items.emplace_back();
    item.m_ID = item.m_SpriteID = item.m_ListOrder = id;
    return item;
}

void ReadIngredients(const Table& balance, InventoryData& data, Inventory& inventory)
{
    for (const Table& row : balance.Tables("ingredients", Inventory::IngredientCount)) {
        InventoryData::Ingredient& item = Append(data.m_Ingredients);
        item.name = row.Text("name");
        item.m_Type = ReadNamed<IngredientType>(row, "kind");
        item.m_Group = ReadNamed<IngredientGroup>(row, "group");
        item.m_Bonus = row.Float("bonus", Positive);
        item.m_Duration = row.Int("seconds");
        item.m_Cost = row.Int("cost");
        // Payouts go by the item's ID, so they stay in step with the ingredients. There are just
        // two lists of them, and whether the item is single-use picks which one it gets.
        inventory.m_IngredientPayouts[item.m_ID].m_Payouts =
            balance.Sub("payouts").Ints(data.ItsSingleUse(item.m_ID) ? "rare" : "common", TacoBase::RESTSIZE, {1, 99});
    }
}

void ReadRelics(const Table& balance, InventoryData& data)
{
    for (const Table& row : balance.Tables("relics", Inventory::RelicCount)) {
        InventoryData::Relic& item = Append(data.m_Relics);
        item.name = row.Text("name");
        // A relic's row number becomes its RelicType. Rows swapped in the file would hand one
        // relic's values to another, so the name must match the member at that number.
        if (item.name != EnumName(static_cast<RelicType>(item.m_ID)))
            row.Reject("name", "is out of order");
        item.m_Bonus = row.Float("bonus", Positive);
        item.m_Cost = row.Int("cost");
        item.m_VisualMod = ReadNamed<VisualModType>(row, "look");
        item.m_VisualID = row.Int("look_id");
    }

    // The relic that the lesson gives comes first in the list.
    const int gift = Index(RelicType::OpenMult);
    // Relics before the gift move one place down to make room, and later ones keep theirs. With
    // the gift at 3, IDs 0, 1, 2, 3 get places 1, 2, 3, 0, so no place is used twice.
    for (int id = 0; id <= gift; ++id)
        data.m_Relics[id].m_ListOrder = id == gift ? 0 : id + 1;
}

} // namespace

void BuildCatalogue(Stage& stage)
{
    auto& data = stage.Manager<InventoryData>("inventory-data");
    auto& inventory = stage.Manager<Inventory>("inventory-stock");
    inventory.m_PromotionCanRun = !Balance("promotion").Text("check_address").empty();
    const Table balance = Balance("inventory");
    ReadIngredients(balance, data, inventory);
    ReadRelics(balance, data);
    // The perks are counted when this deferred call runs, not now, so PerkManager::Instance need
    // not be ready yet. The entries added carry only their three numbers.
    stage.Later([&data] {
        while (data.m_Perks.size() < PerkManager::Instance->m_Perks.size())
            Append(data.m_Perks);
    });

    SpriteResources& sprites = *SpriteResources::Instance;
    sprites.m_IngredientSprites = Sprites("ingredients/item", Inventory::IngredientCount);
    sprites.m_IngredientRedux = sprites.m_IngredientSprites;
    sprites.m_RelicsSprites = Sprites("relics/item", Inventory::RelicCount);
}

} // namespace zanto::scene
