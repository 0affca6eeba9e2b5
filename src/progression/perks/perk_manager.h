/*
 * Keeps the totals of the perk effects as plain fields with neutral defaults, read through getters
 * and raised through Add and Substract methods. A total is a sum, a counter that goes up by one,
 * or a flag that stays up once raised. Multipliers start at 1 and bonuses at 0, so an unused total
 * changes nothing. No method here takes an effect back, so undoing a perk means starting again
 * from the defaults.
 */
#pragma once

#include "core/base/taco_base.h"
#include "progression/perks/perk_base.h"

#include <string>
#include <vector>

namespace zanto {

// The perks of the planets and the sum of their effects, which the rest of the game reads. Nothing here is saved: every
// scene load starts from the defaults and the perk tree applies each bought perk once.
class PerkManager : public TacoBase, public Single<PerkManager> {
public:
    // Adds the effect to the totals; it takes no cosmic seeds and marks no planet as bought.
    void BuyAPerk(int idx);
    bool IsThisPerkUnlocked(int idx) const;
    int GetPerksUnlocked() const { return m_PerksUnlocked; }
    void ValidatePerksAchievements();

    // Texts
    std::string GetPerkTitle(int id) const;
    std::string GetPerkDescription(int id) const;
    // Gives the effect line alone, which is empty for kinds that have none.
    std::string GetDescription(int id) const;
    static std::string GetEffectSTR();
    static std::string GetPerSTR();

    // Reading the effects
    float GetFiestaBonus() const { return m_FiestaBonus; }
    int GetGourmetBonus() const { return m_GourmetBonus; }
    int GetTacoStorm() const { return m_TacoStorm; }
    float GetPinataHaste() const { return m_PinataHaste; }
    int GetBigPantry() const { return m_BigPantry; }
    float GetCosmicSeedMultiplier() const { return m_CosmicSeedsMultiplier; }
    int GetQuestChiliCoins() const { return m_QuestChiliCoins; }
    int GetChefExtraLevel() const { return m_ChefExtraLevel; }
    float GetEmpireBonus() const { return m_EmpireBonus; }
    bool GetNeighborBonus() const { return m_NeighborBonus; }
    float GetAfterHours() const { return m_AfterHours; }
    // Amounts come off the same starting 1, so two perks of 0.1 leave 0.8 and not 0.81.
    float GetRestaurantCostMultiplier() const { return m_RestauantCost; }
    float GetTacoDropPlus() const { return m_TacoDropPlus; }
    bool GetChiliDrop() const { return m_ChiliDrop; }
    int GetChefHappiness() const { return m_ChefHappiness; }
    float GetPerkLuckyChance() const { return m_Luckytopia; }
    int GetRestaurantsOnStart() const { return m_RestaurantsOnStart; }
    int GetCarnesOnStart() const { return m_CarneOnStart; }
    float GetSunCityBonus() const { return m_SunCityBonus; }
    float GetAchieverBonus() const { return m_AchieverBonus; }
    float GetCarneCostMultiplier() const { return m_CarneCost; }
    bool GetFastCombos() const { return m_FastCombos; }
    float M_SolarPower() const { return m_SolarPower; }
    int GetSpaceExplorer() const { return m_SpaceExplorer; }

    // Raising the effects
    void AddToFiestaBonus(float amount) { m_FiestaBonus += amount; }
    void AddToGourmetBonus(int amount) { m_GourmetBonus += amount; }
    void AddToTacoStorm(int amount) { m_TacoStorm += amount; }
    void AddToPinataHaste(float amount) { m_PinataHaste += amount; }
    void AddToBigPantry() { ++m_BigPantry; }
    void AddToCosmicSeedMultiplier(float amount) { m_CosmicSeedsMultiplier += amount; }
    void AddToQuestChiliCoins(int amount) { m_QuestChiliCoins += amount; }
    void AddToChefExtraLevel(int amount) { m_ChefExtraLevel += amount; }
    void AddToEmpireBonus(float amount) { m_EmpireBonus += amount; }
    void AddNeighborBonus() { m_NeighborBonus = true; }
    void AddToAfterHours(float amount) { m_AfterHours += amount; }
    // There is no lower clamp, so the amounts of these perks must add up to less than 1 for the
    // multiplier to stay above zero.
    void SubstractFromRestaurantCost(float amount) { m_RestauantCost -= amount; }
    void AddToTacoDropPlus(float amount) { m_TacoDropPlus += amount; }
    void AddChiliDrop();
    void AddToChefHappiness(int amount);
    void AddToLuckytopia(float amount) { m_Luckytopia += amount; }
    void AddToRestaurantOnStart();
    void AddToCarneOnStart() { ++m_CarneOnStart; }
    void AddToSunCityBonus(float amount) { m_SunCityBonus += amount; }
    void AddAchieverBonus(float amount) { m_AchieverBonus += amount; }
    void SubstractFromCarneCost(float amount) { m_CarneCost -= amount; }
    void AddFastCombos() { m_FastCombos = true; }
    void AddToSolarPower(float amount) { m_SolarPower += amount; }
    void AddToSpaceExplorer() { ++m_SpaceExplorer; }

    // The idx and id parameters above are positions in this vector, so reordering it would hand
    // planets other perks.
    std::vector<PerkBase> m_Perks; // perk i belongs to planet i
    int m_PerksUnlocked = 0;

    // Starts at 1 because it is a multiplier, and perks add to it: two of 0.5 give 2 and not 2.25.
    float m_FiestaBonus = 1;
    int m_GourmetBonus = 0;
    int m_TacoStorm = 0;
    // PinataManager uses this as the fill rate while the combo is 1: at 1.5, a second of play adds
    // 1.5 to the fill.
    float m_PinataHaste = 1;
    int m_BigPantry = 0;
    float m_CosmicSeedsMultiplier = 1;
    // Paid on top of the quest's own coins when a super piñata breaks.
    int m_QuestChiliCoins = 0;
    int m_ChefExtraLevel = 0;
    float m_EmpireBonus = 0;
    bool m_NeighborBonus = false;
    float m_AfterHours = 0;
    float m_RestauantCost = 1;
    float m_TacoDropPlus = 0;
    bool m_ChiliDrop = false;
    int m_ChefHappiness = 0;
    float m_Luckytopia = 0;
    // Counts perks and OnBuy calls, not amounts.
    int m_RestaurantsOnStart = 0;
    int m_CarneOnStart = 0;
    float m_SunCityBonus = 0;
    float m_AchieverBonus = 0;
    float m_CarneCost = 1;
    bool m_FastCombos = false;
    float m_SolarPower = 0;
    // Doubles as the value for the perk achievement, which isn't tried while this is 0.
    int m_SpaceExplorer = 0;
};

} // namespace zanto
