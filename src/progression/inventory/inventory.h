#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zanto {

// What the player holds for the restaurants' bonus slots: counted ingredients, and relics, of which there is one each.
// Every change is saved at once, and all of it survives a reset. An unknown id is an item that nobody holds.
class Inventory : public TacoBase, public Single<Inventory> {
public:
    static constexpr int IngredientCount = 26;
    static constexpr int RelicCount = 16;

    // How many a piñata gives, by restaurants owned less one.
    struct IngredientPayouts {
        std::vector<int> m_Payouts;
    };

    // The save
    void CalculateCurrentIngredientsInInventory();
    void SaveInventoryInfo();

    // Ingredients
    void AddIngredientToInventory(int type, int amount);
    bool TryPurchaseAnIngredient(int ingrID);
    bool TryConsumeIngredients(int ingrID, int amount);
    // Takes the smaller half.
    bool StealIngredientFromInventory(int ingrID);
    int GetIngredientAmount(int ingrID) const;
    bool IsIngredientFull(int ingrID) const;
    bool IsIngredientUnlocked(int ingrID) const;
    bool AreAllIngredientsUnlocked() const;
    int GetIngredientsAmountOnInventory() const;
    // Whether there is one worth stealing, and a random one that is.
    bool ThereAreIngredientsOnInventory() const;
    int GetRandomIngredientID() const;
    // Draws a piñata's ingredient and its amount without adding it.
    int GetIngredientFromStock(float& amount, bool useSpecialValues) const;
    int GetIngredientLimits(int idx) const;
    int GetIngredientCost(int ingrID) const;
    int GetIngredientDuration(int ingrID) const;
    float GetProductionBonusPerIngredient(int ingrID, int amount, int level) const;

    // Relics
    bool TryPurchaseARelic(int relicID, bool free);
    void AddRelicToInventory(int relicID);
    bool TryTakeRelicFromInventory(int relicID);
    bool IsRelicAvailable(int relicID) const;
    bool IsRelicAcquired(int relicID) const;
    bool AreAllRelicsAcquired() const;
    int GetRelicsSize() const { return RelicCount; }
    int GetRelicsUnlocked() const;
    int GetRelicCost(int relicID) const;

    // How a slot treats an item
    bool IsAnItemUntilDawn(int itemID, SlotType type) const;
    bool IsAnItemWithDuration(int itemID, SlotType type) const;
    bool IsAnItemBonusMod(int itemID, SlotType type) const;

    // Texts
    std::string GetDescription(SlotType type, int itemID) const;
    std::string GetIngredientBonusStr(int itemID) const;
    std::string GetRelicBonusStr(int itemID) const;
    std::string GetPercentageBonusPerIngredient(int id) const;

    std::array<std::uint8_t, IngredientCount> m_InventoryIngredients{};
    std::array<std::uint8_t, IngredientCount> m_IngredientsUnlocked{1};
    std::array<std::uint8_t, RelicCount> m_InventoryRelics{}; // bought and not in a restaurant
    std::array<std::uint8_t, RelicCount> m_RelicsAcquired{};

    std::array<IngredientPayouts, IngredientCount> m_IngredientPayouts;
    int m_IngredientPoints = 10;
    int m_MaxIngredientCap = 99;
    bool m_PromotionCanRun = true; // without it nobody can get its relic, and the collection is whole without that one

private:
    void FillInventoryData();
    void LoadUnlockedItems();
    void SaveIngredientInInventory();
    void SaveIngredientUnlockInfo();
    void SaveRelicInInventory();
    void SaveRelicUnlockInfo();
    void SetIngredientAmount(int ingrID, int amount);
    void Discover(int ingrID);
};

} // namespace zanto
