/*
 * Gathers the city's state, its tuning numbers and the calls that turn a restaurant's index into
 * its level, price, stores, slots and timers. The calls about one restaurant go through At, which
 * does not check the index, so callers must pass 0 to RESTSIZE - 1. Calls about the city as a
 * whole mostly go through Owned(), whose length is m_RestaurantCount. The scene has to fill
 * m_RestaurantRefs before CreateCity runs, because loading follows those pointers at once. The
 * methods for slots, boosts and storage are defined in city_builder_effects.cpp, the others in
 * city_builder.cpp or here.
 */
#pragma once

#include "core/base/taco_base.h"
#include "economy/restaurants/restaurant.h"
#include "engine/component.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace zanto {

class CollectPopup;

// Owns the thirty restaurants: loads them, runs their production, sells the next one and levels them up. The rest of
// the game reaches the city through it.
class CityBuilder : public TacoBase, public Single<CityBuilder> {
public:
    // Set-up and ticks
    void CreateCity(bool cameFromPause);
    void LoadRestaurant(int index, bool cameFromPause);
    // Gives no answer despite its name: it marks the restaurant as for sale and redraws it.
    void CheckNextSpaceFree(int index);
    void CalcOfflineProfits();
    // The same tick under a second name, so one tick should call one of the two, not both.
    void UpdateTickProfits() { CalcCityProduction(); }
    void CalcCityProduction();
    void UpdateUpgradeArrows();

    // Buying and levels
    void BuyNextRestaurant();
    // Hands the restaurant over without charging; BuyNextRestaurant is the call that takes the
    // tacos.
    void BuyRestaurant(int index);
    double GetRestaurantCost(int i) const;
    bool CanAffordNextRestaurantForSale() const;
    void TryDysplayRatePopup(int id);
    void UpdatePurchasableVisuals();
    bool TryUpgradeRestaurant(int idx);
    // Charges nothing, unlike TryUpgradeRestaurant, which pays and then calls this. False means
    // the level did not change.
    bool LevelUpRestaurant(int idx);
    bool CanAffordUpgrade(int idx) const;
    double GetRestaurantLastCost(int i) const;
    bool TryDowngradeRestaurant(int idx);
    // A level above the cap also counts as the maximum, so it cannot be raised further by paying.
    bool IsAtMaximumLevel(int restID) const { return GetRestaurantLevel(restID) >= MAXRESTAURANTLEVEL; }

    // The player on the strip
    // The restaurant that the strip is centred on or heading to.
    static int CentredIndex();
    void TryToCollectCurRestaurant();
    void GoToNextSleepingRestaurant();
    // Returns the index the strip is sent to, or -1 when it is left where it is.
    int GoToNextRestaurantForSale();
    void ClosePopupProtocol();

    // Slots
    void UnlockSlot(int restID, int slotID);
    void CheckIfAllSlotsAreUnlocked();
    // The amount matters for ingredients only; a relic is set up without it.
    void SetupSlotInfo(SlotType type, int resID, int slot, int itemID, int amount);
    // With onlyIfAwaken set, a sleeping restaurant keeps the item on hold instead of having it
    // applied.
    void ApplyItemInSlot(int resID, int slotID, bool onlyIfAwaken);
    void RemoveAnItemFromSlot(int resID, int slotID);
    void RecalculateBonusesForIngredients(int restID);
    int GetSlotPrice(int restID, int id) const { return At(restID).GetSlotCost(id); }
    int GetIngredientID(int resID, int slotID) const { return At(resID).GetIngredientID(slotID); }
    // Gives 0 for a slot that holds no ingredient.
    float GetBonusPerSlot(int resID, int slotID) const;

    // Boosts, events, drops and perks
    void ApplyNewDawn();
    void ApplyCarnaval();
    void AddHappinessToRestaurant(int happiness, int restIdx);
    void ApplyGourmetFunctionality(int extraHappiness);
    void RefreshRestaurantsHappiness();
    bool CheckAccidentRequirements() const;
    void UpdateAccidenteProbsFor(int idx);
    int GetRandomRestaurantID() const;
    int GetRandomRestaurantIDForAccidentEvent() const;
    int GetSeedsCount() const;

    // Storage
    void RemovePartialStorage(float percentage);
    void ClearStorage();
    void DrainRestaurant(int idx);
    void AddProfitsToRestaurant(int resID, double profits);
    // Returns the sum of what was added to the stores.
    double AddProfitsToAllRestaurants(float mult);

    // Which restaurants will fall asleep first and last, for the notifications
    void ApplyForNotifications(int idx);
    void RetreatFromNotifications(int idx);
    void CompareWithFirst(int idx);
    void CompareWithLast(int idx);
    // Like the next one, gives -1 when there is no restaurant to notify about.
    int GetTicksForFirstRestaurantToGoSleep() const;
    int GetTicksForLastRestaurantToGoSleep() const;

    // Statistics
    int GetMaxPrestigeLevels() const { return RESTSIZE * MAXPRESTIGELEVEL; }
    int GetPrestigeLevels() const;
    int GetLeveledChefs() const;
    int GetLevelCount() const;
    int GetCurUpgrades() const { return GetLevelCount(); }
    int GetMaxRestaurantLevels() const { return RESTSIZE * MAXRESTAURANTLEVEL; }
    // Restaurants not yet bought add nothing to GetLevelCount, so all their levels still count as
    // remaining. With two owned at levels 10 and 5, the result is the city's maximum less 15.
    int GetRemainingUpgrades() const { return GetMaxRestaurantLevels() - GetLevelCount(); }
    short GetCurSleepingRestaurants() const;
    bool GetChefsAtMaxLevel() const;
    bool GetAllRestaurantsPrestige() const;
    double GetCityBaseProduction() const { return m_CityBaseProduction; }
    // The base figure is for one tick, so this is sixty ticks' worth, a minute at one tick a
    // second.
    double GetCityProductionPM() const { return m_CityBaseProduction * 60; }
    double GetMaxCityProduction() const { return m_CityMaxBaseProduction; }

    // Texts
    std::string GetRestaurantName(int idx) const;
    std::string GetCurWorkTimeFromRestaurant(int idx) const;
    std::string GetRemainingTicks(int restIndx) const;
    std::string GetRemainingSlotTicksStr(int resID, int slotID) const;

    // One restaurant
    Restaurant& At(int idx) const { return *m_RestaurantRefs[idx]; }
    // A view and not a copy: its length is fixed when it is called, so a restaurant bought later
    // is not in it. The count must stay within 0 to RESTSIZE, which the clamp in CreateCity and
    // the range test in BuyRestaurant see to.
    std::span<Restaurant* const> Owned() const { return std::span(m_RestaurantRefs).first(m_RestaurantCount); }
    double GetRestaurantLvUpCost(int idx) const { return At(idx).GetLevelUpCost(); }
    double GetRestaurantProductionWithoutSalsaBonus(int idx) const { return At(idx).GetProductionWithoutSalsaBonus2(); }
    double GetRestaurantTickProduction(int idx) const { return At(idx).GetTickProduction(); }
    double GetRestaurantPerLvProduction(int idx) const { return At(idx).GetProductionPerLv(); }
    int GetRestaurantMaxBaseTicks(int idx) const { return At(idx).GetMaxTicks(); }
    int GetRestaurantLevel(int idx) const { return At(idx).m_RestaurantLevel; }
    int GetRestaurantNextLevel(int idx) const;
    RestaurantGroup GetRestaurantGroup(int idx) const { return At(idx).Group(); }
    int GetCurHappiness(int idx) const { return At(idx).M_CurHappiness(); }
    int GetMaxHappiness(int idx) const { return At(idx).M_MaxHappiness(); }
    int GetChefLevel(int idx) const { return At(idx).M_ChefLevel(); }
    double GetRestaurantStorage(int idx) const { return At(idx).m_TacoStorage; }
    float GetGlobalBonusForRestaurant(int idx, bool ignoreIfAsleep) const;

    // Tuning
    float GetProdValue(int restIndx) const { return m_prodValues[restIndx % m_prodValues.size()]; }
    // Strictly greater, so with the default of 5 restaurant 6 is the first to qualify.
    bool IsMainPriceIncrease(int restID) const { return restID > m_minRestMainPurchase; }

    float m_purchasePriceMult = 0.2f;
    int m_minRestMainPurchase = 5;
    float m_mainPurchasePriceMult = 0.06f;
    // GetProdValue deals these out in rotation: restaurants 0, 3 and 6 get 0.01, restaurants 1, 4
    // and 7 get 0.006, and restaurants 2, 5 and 8 get 0.002.
    std::array<float, 3> m_prodValues{0.01f, 0.006f, 0.002f};
    float m_prodGrowth = 0.2f;
    float m_LvCostFactor = 1.15f;
    float m_TPS_ToTacos = 0.5f;
    double m_firstRestByPass = 25;
    int m_TickForLateTime = 5;
    int m_TickForMidTime = 10;
    // Tuned with the others, though no formula reads it.
    float m_productionRatePerLv = 0.7f;
    float m_LavaTPSSubstraction = 0.8f;
    float m_VornTPSSubstraction = 0.75f;

    // Set by the scene
    std::array<Restaurant*, RESTSIZE> m_RestaurantRefs{};
    // Where each restaurant's effects appear: picture effects, and particles.
    std::array<Node*, RESTSIZE> m_RestaurantCanvasRectTs{};
    std::array<Node*, RESTSIZE> m_HeightHelpers{};
    CollectPopup* m_Popup = nullptr;

    // The owned restaurants are the first m_RestaurantCount.
    int m_RestaurantCount = 0;
    // This and the maximum below are rewritten by CalcCityProduction, so between ticks they show
    // the last tick and not any change made since.
    double m_CityBaseProduction = 0;
    double m_CityMaxBaseProduction = 0;
    double m_OfflineCityProfits = 0;
    // One weight for each restaurant index, used to draw the scene of an accident. All start at 0,
    // so a restaurant whose weight was never updated has no share in the draw.
    std::vector<int> m_AccidenteProbs = std::vector<int>(RESTSIZE);
    bool m_ArrowsPermission = true;

private:
    // A restaurant this close to falling asleep is not worth a notification.
    static constexpr int m_MinTicksToApply = 5;

    void AnnouncePurchase(int index);
    void GlideTo(int index);
    int TicksUntilSleep(int idx) const;

    // An index rather than a number of ticks. The ticks are read from the restaurant at each
    // comparison, so they stay current while it runs down; -1 means nobody.
    int m_FirstRestToGoSleep = -1;
    int m_LastRestToGoSleep = -1;
};

} // namespace zanto
