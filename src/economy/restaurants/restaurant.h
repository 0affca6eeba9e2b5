#pragma once

#include "core/base/taco_base.h"
#include "economy/restaurants/bonus_slot.h"
#include "economy/restaurants/restaurant_save.h"
#include "engine/component.h"

#include <array>

namespace zanto {

class BarrelObject;
class VisualRestaurantController;

// One of the city's thirty restaurants: its prices, production, chef and prestige (restaurant.cpp), its cycle of open
// periods and sleep with the storage (restaurant_open_time.cpp) and its three bonus slots (restaurant_slots.cpp).
class Restaurant : public TacoBase {
public:
    static constexpr int SlotCount = 3;

    // Identity and looks
    int M_ID() const { return m_ID; }
    int M_ID_base1() const { return m_ID + 1; }
    RestaurantGroup Group() const { return m_Group; }
    bool IsBuilt() const { return m_RestaurantLevel > 0; }
    bool HAS_RESTAURANT_RELIC() const { return m_RelicRestaurantID >= 0; }
    int GET_REST_RELIC_ID() const;
    int GET_BOTARGA_ID() const { return m_RelicBotargaID; }
    void ChangeButtonState();
    void UpdateUpgradeArrow(bool enabled);

    // Life
    void Construct();
    void ReadSavedData();
    void SetSavedData();
    bool LevelUpRestaurant();
    bool DowngradeRestaurant();
    // Stores what survives a prestige reset: the chef and his happiness.
    void SaveClearedForReset();

    // Prices, in tacos
    double GetPurchasePrice() const;
    double GetBuyCost() const;
    double GetLvUpPurchasePrice(int lv) const;
    double GetLastPurchasePrice(int lv) const;
    double GetLevelUpCost() const;
    // Not built yet, and given away as a loyalty gift or by a perk.
    bool IsFreeToBuild() const;

    // Production, in tacos per tick
    double GetProductionAtLv(int lv) const;
    double M_BonusNeighTPS() const;
    double GetNeighborTPS() const;
    float GetSalsaBonus() const;
    void CalcProduction();
    double M_Production() const { return m_Production; }
    double GetTickProduction() const;
    double GetProductionWithoutSalsaBonus2() const { return GetTickProduction(); }
    double GetProductionPerLv() const;

    // Chef and happiness
    int M_ChefLevel() const { return m_ChefLevel; }
    void M_ChefLevel(int level);
    int M_CurHappiness() const;
    void M_CurHappiness(int happiness);
    int M_MinHappiness() const;
    int M_MaxHappiness() const { return m_BaseHappiness + m_ChefLevel; }
    InlineGraphID HappinessIcon() const;
    void AddHappiness(int amount);
    void LevelUpChef(int lvl, bool doubled);
    float GetCurOfflineProdMultiplier() const;
    float GetMaxOfflineProdPercentage() const;

    // Prestige
    bool IS_PRESTIGE() const { return M_PrestigeLevel > 0; }
    void ReadPrestigeData();
    void ADD_PRESTIGE();
    float M_PrestigeProdAdd() const;
    int M_PrestigeMinHappiness() const;
    int M_PrestigeMinChefLevel() const;
    float GetPrestigeLuckyChance() const;
    float PrestigeLuckyChance() const { return GetPrestigeLuckyChance(); }
    int AddPrestigeOT() const;
    static float GetProportionTo(int dividend, int divisor);

    // The open period
    // One tick of an open restaurant; answers its share of the city's production figure.
    double UpdateTacoStorage();
    void OnTick();
    void RefreshSkyTime();
    void GoSleep();
    void WakeUp(bool fullTime, bool newlyAcquired);
    void NewDawn(bool newlyAcquired, bool tryLuckyChance);
    void DoLuckyChance();
    float GetLuckyChanceValue() const;
    bool GetRelicLuckyChancePermission() const { return m_RelicLuckyChancePermission; }
    void AddTickToRestaurant(int amount);
    void SetTicksInRestaurant(int amount);
    int GetRemainingTicks() const { return m_RemainingTicks; }
    int GetMaxTicks() const;
    int GlobalTickEndTime() const { return m_GlobalTickEndTime; }
    void GlobalTickEndTime(int tick);

    // Storage
    void AddProfitsToStorage(double profits);
    // What waking the restaurant would pay now.
    double GetStoragePayout() const;
    void DrainStorage();
    void ClearStorage();
    void RemovePartialStorage(float percentage);

    // Time away
    void ResolveOfflineProduction();
    // Also carries the running slots over to the new tick counter.
    double CalcOfflineProfits(int ticks);
    void ReloadSlotRemainingTicks();

    // Filling and emptying slots
    int GetSlotCost(int slot) const;
    void UnlockSlot(int slotID);
    void SetupIngredientInSlot(int slotID, int ingrID, int amount);
    void SetupRelicInSlot(int slotID, int relicID);
    void ApplyItemToSlot(int slotID);
    void RemoveItemInSlot(int slotID);
    void ClearSlot(int slotID);
    void RecalcBonus(int slotID);
    double CalcIngredientBonus(int ingrID, int amount) const;
    int CalcIngredientDuration(int ingrID, int amount) const;
    double CalcRelicBonus(int relicID) const;
    // Redraws the flags of the pedestal that shows this restaurant; false when none does.
    bool RefreshPedestal();

    // Slot time
    void SetBonusSlotActive(int slotID);
    void SetActiveAllIngredientsInBonusSlots();
    // Answers whether an ingredient ran out.
    bool SlotsTick();
    void VerifyIngredientStatusAtSleepingRestaurant();

    // Loading slots
    void LoadSlotBonusSavedInfo();
    void ApplyAllRelicsInBonusSlots();
    void RemoveAllIngredientsBonusesInBonusSlots();
    void ApplyAllIngredientsBonusesInBonusSlots();
    void SetSlotValues();

    // Slot queries
    bool HasSlotAnIngr(int slot) const { return m_BonusSlots[slot].m_CurType == SlotType::Ingredient; }
    bool HasSlotARelic(int slot) const { return m_BonusSlots[slot].m_CurType == SlotType::Relic; }
    bool IsSlotBusy(int slot) const { return HasSlotAnIngr(slot) || HasSlotARelic(slot); }
    bool IsThereARelicHere() const;
    int GetSlotItemID(int slot) const { return m_BonusSlots[slot].m_ContentID; }
    int GetIngredientID(int slot) const;
    int GetSlotItemSpriteID(int slot) const;
    float GetIngredientPropotion(int slot) const;
    int GetFreeSlotIndx() const;
    bool IsAvailableSlot() const { return GetFreeSlotIndx() >= 0; }
    bool OneAvailableSlotActive() const;
    bool OneAvailableSlotInactive() const { return IsAvailableSlot(); }
    bool AllAvailableSlotsActive() const;
    bool AllSlotsActive() const;
    bool OneSlotLocked() const;
    bool HasSpecificSalsa(int id1, int id2, int id3) const;
    int M_RelicBonusOT() const { return m_RelicBonusOTPerPrestige + m_RelicBonusOTPerChef; }

    // What the items in the slots change
    void AddSalsaBonus(double bonus);
    void AddSalsaDurationBonus(int ticks);
    void SetBotargaRelic(int id);
    void SetVisualRestaurantRelic(int id);
    void SetRelicOTFlags() { m_OTAppliedFlag = true; }
    void ResetRelicOTFlags() { m_OTAppliedFlag = false; }
    void SetRelicProdExtra(float bonus) { m_RelicProdExtra = bonus; }
    void SetRelicProdBonus(float bonus) { m_RelicProdBonus = bonus; }
    void SetRelicOTExtra(float bonus) { m_RelicOTExtra = bonus; }
    void SetRelicOTBonus(float bonus) { m_RelicOTBonus = bonus; }
    void SetRelicHappinessBonus(float bonus) { m_HappinessBonus = bonus; }
    void SetRelicCoinsBonus(float bonus) { m_CoinsBonus = bonus; }
    void SetRelicTacosBonus(float bonus) { m_TacosBonus = bonus; }
    void SetRelicMultiplierOTBonus(int bonus) { m_RelicMultiplierOT = bonus; }
    void SetRelicMinHappyBonus(int bonus) { m_RelicMinHappyBonus = bonus; }
    void SetRelicFixedOT(int ticks);
    void SetRelicPrestigeBonus(int ticks);
    void SetRelicChefBonus(int ticks);
    void SetRelicNoLuckyChance(int bonus) { m_RelicLuckyChancePermission = bonus != 1; }
    void SetRelicDirectTPS(float share, float substraction);

    // Set by the scene
    int m_ID = 0;
    RestaurantGroup m_Group = RestaurantGroup::ALPHA;
    double m_BasePrice = 0;
    int m_BaseOpenTime = 0;
    std::array<int, SlotCount> m_SlotPrices{};
    int m_PerkMultiplierOT = 0;
    int m_PerkBonusOT = 0;
    VisualRestaurantController* m_Controller = nullptr;
    // The pedestals are recycled along the strip, so most restaurants have none at any one time.
    BarrelObject* m_Barrel = nullptr;

    // This run
    short m_RestaurantLevel = 0;
    bool m_ForSale = false;
    int m_ChefLevel = 1;
    int m_CurHappiness = 0;
    int M_PrestigeLevel = 0;
    double m_Production = 0;
    double m_TacoStorage = 0;
    RestaurantSave m_RestaurantSave;

    // The open period
    bool m_IsAwake = false;
    bool IsValidSaveTime = false;
    int m_RemainingTicks = 0;
    TimeInternal m_RemainingAwakeTime;
    int m_OfflineTime = 0;
    double m_OfflineProduction = 0;
    Event<LandscapeState> EV_StateChange;

    // The slots
    std::array<BonusSlot, SlotCount> m_BonusSlots;
    std::array<int, SlotCount> m_RemainingTicksPerSlot{};
    double m_SalsaTPSBonus = 0;
    int m_SalsaOTBonus = 0;
    int m_RelicRestaurantID = -1;
    int m_RelicBotargaID = -1;

private:
    static constexpr int m_BaseHappiness = 4;
    // What every chef's happiness reads as until the player has met the chefs.
    static constexpr int m_IgnorantHappiness = 2;
    static constexpr float m_OfflineFactor = 0.05f;

    void Save();
    void Save(bool awake);
    void ReadRecordIfNotBuilt();
    void SettleLevel();
    float PrestigeValue(int level) const;
    float PrestigeGranted(PrestigeGrant grant) const;

    void SetRemainingTicks(int ticks);
    void EndPeriodIn(int ticks);
    void SetStorage(double storage);
    void ResumePeriod();
    void GiveLuckyPrize();
    Routine OnDrainCooldown();

    void SaveSlot(int slotID);
    bool CanFill(int slotID) const;
    void ApplyIngredient(const BonusSlot& slot);
    void ReportSalsaRecipes();
    void SetRelicModifier(RelicType relic, double bonus);
    void ApplyRelicAtOnce(RelicType relic);
    void WearRelic(int relicID);

    bool m_IsBeingAwaken = false;
    bool m_DrainCooldown = false;
    int m_GlobalTickEndTime = 0;

    // Relic modifiers
    float m_RelicProdExtra = 0;
    float m_RelicProdBonus = 0;
    float m_RelicOTExtra = 0;
    float m_RelicOTBonus = 0;
    float m_HappinessBonus = 0;
    float m_CoinsBonus = 0;
    float m_TacosBonus = 0;
    int m_RelicMultiplierOT = 0;
    int m_RelicFixedOT = 0;
    bool m_RelicUseFixedOT = false;
    int m_RelicBonusOTPerPrestige = 0;
    int m_RelicBonusOTPerChef = 0;
    int m_RelicMinHappyBonus = 0;
    float m_RelicGoodLuckChances = 0;
    bool m_RelicLuckyChancePermission = true;
    bool m_RelicDirectTPSPermission = false;
    float m_RelicDirectTPSPercentage = 0;
    float m_RelicTPSSubstraction = 0;
    // An open-time relic has already changed the running period.
    bool m_OTAppliedFlag = false;
};

} // namespace zanto
