#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <string>
#include <vector>

namespace zanto {

struct InventoryItem {
    std::string name;
    int m_SpriteID = 0;
    float m_Bonus = 0;
    int m_ListOrder = 0; // place in the inventory screen's list
    int m_ID = 0;
};

// The catalogue of ingredients, relics and perks. An item's id is its index here; an unknown id reads as a blank item.
class InventoryData : public TacoBase, public Single<InventoryData> {
public:
    struct Ingredient : InventoryItem {
        int m_Duration = 0; // ticks
        IngredientType m_Type{};
        IngredientGroup m_Group{};
        int m_Cost = 0; // chili coins
    };
    struct Relic : InventoryItem {
        bool m_Premium = false;
        VisualModType m_VisualMod{};
        int m_VisualID = 0;
        int m_Cost = 0; // medals
    };
    struct Perk : InventoryItem {
        int m_Type = 0;
    };

    // The item at a place of a list, or -1.
    int GetIDWithListOrder(InventoryItemType type, int orderList) const;
    int GetSpriteID(SlotType type, int idx) const;

    // The ingredient of that name, or -1.
    int GetIngredientID(std::string_view name) const;
    int GetIngredientCost(int id) const;
    IngredientType GetIngredientType(int id) const;
    float GetIngredientBonus(int id) const;
    int GetIngredientDuration(int id) const;
    bool ItsSingleUse(int ingrID) const;

    int GetRelicCost(int id) const;
    float GetRelicBonus(int id) const;
    VisualModType GetVisualMod(int id) const;
    int GetVisualID(int id) const;

    std::vector<Ingredient> m_Ingredients;
    std::vector<Relic> m_Relics;
    std::vector<Perk> m_Perks;
};

} // namespace zanto
