/*
 * Answers questions about the item catalogue. The getters that take an id go through Lookup, which
 * treats the id as a vector index, while the searches by list order and by name scan a vector and
 * give -1 when nothing matches. That -1 can be passed straight to a getter, which then returns a
 * default value.
 */
#include "progression/inventory/inventory_data.h"

#include "engine/engine.h"

#include <algorithm>

namespace zanto {
namespace {

// The blank is one static object per item type, so the returned reference stays valid after the
// call for an unknown id as well.
template <class Item>
const Item& Lookup(const std::vector<Item>& items, int id)
{
    static const Item blank{};
    return InRange(items, id) ? items[id] : blank;
}

// Returns the index of the match, not its m_ID. If two items share a list order, the first in the
// vector wins.
template <class Item>
int FindInList(const std::vector<Item>& items, int order)
{
    const auto found = std::ranges::find(items, order, &Item::m_ListOrder);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

int InventoryData::GetIDWithListOrder(InventoryItemType type, int orderList) const
{
    switch (type) {
    case InventoryItemType::Ingredient: return FindInList(m_Ingredients, orderList);
    case InventoryItemType::Relic: return FindInList(m_Relics, orderList);
    case InventoryItemType::Perk: return FindInList(m_Perks, orderList);
    default: return -1;
    }
}

int InventoryData::GetSpriteID(SlotType type, int idx) const
{
    switch (type) {
    case SlotType::Ingredient: return Lookup(m_Ingredients, idx).m_SpriteID;
    case SlotType::Relic: return Lookup(m_Relics, idx).m_SpriteID;
    case SlotType::Perk: return Lookup(m_Perks, idx).m_SpriteID;
    default: return 0;
    }
}

// Returns the stored m_ID, which the other getters then use as an index, so each ingredient's m_ID
// must equal its position in m_Ingredients.
int InventoryData::GetIngredientID(std::string_view name) const
{
    const auto found = std::ranges::find(m_Ingredients, name, &Ingredient::name);
    return found == m_Ingredients.end() ? -1 : found->m_ID;
}

int InventoryData::GetIngredientCost(int id) const
{
    return Lookup(m_Ingredients, id).m_Cost;
}

IngredientType InventoryData::GetIngredientType(int id) const
{
    return Lookup(m_Ingredients, id).m_Type;
}

float InventoryData::GetIngredientBonus(int id) const
{
    return Lookup(m_Ingredients, id).m_Bonus;
}

int InventoryData::GetIngredientDuration(int id) const
{
    return Lookup(m_Ingredients, id).m_Duration;
}

// For these types the description counts one unit and PlaceIngredient consumes one, whatever
// amount is chosen.
bool InventoryData::ItsSingleUse(int ingrID) const
{
    const IngredientType type = GetIngredientType(ingrID);
    return type == IngredientType::MoreCoins || type == IngredientType::MoreTacos;
}

int InventoryData::GetRelicCost(int id) const
{
    return Lookup(m_Relics, id).m_Cost;
}

float InventoryData::GetRelicBonus(int id) const
{
    return Lookup(m_Relics, id).m_Bonus;
}

VisualModType InventoryData::GetVisualMod(int id) const
{
    return Lookup(m_Relics, id).m_VisualMod;
}

int InventoryData::GetVisualID(int id) const
{
    return Lookup(m_Relics, id).m_VisualID;
}

} // namespace zanto
