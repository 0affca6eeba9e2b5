#pragma once

#include "core/base/taco_base.h"

#include <array>
#include <string>

namespace zanto {

// The taco recipes: their levels, prices and what they add to a roll. Carne 0 comes with the stall and adds nothing;
// the others are bought in order and then levelled up.
class CarneManager : public TacoBase, public Single<CarneManager> {
public:
    struct CCarne {
        double m_BaseCost = 0;
        // 0 while not owned.
        int m_Level = 0;
    };

    void Initialize();
    void ReadTacoSave();
    std::string GetCarnesSaveStr() const;

    int GetCarneLevel(int carne) const;
    // The carne on offer, or MAXCARNES when all are owned.
    int GetLastUnlockedCarne() const;
    int GetMinOverall() const;
    int GetLevelCount() const;
    int GetSeedsCount() const;

    // Prices. GetCarneCost2 is what the next step costs the player now.
    bool CanAffordNextCarneForSale() const;
    double GetCarneCost2(int carne) const;
    double GetLvUpPurchasePrice(int carne, int level) const;
    double GetLastPurchasePrice(int carne, int level) const;

    // Tacos per roll.
    void UpdateCarnesProduction();
    double GetCarneProduction(int carne) const;
    double GetProductionAtLv(int carne, int level) const;
    double GetProductionPerLv(int carne) const;
    double GetCarnesProduction() const { return m_CurrentCarnesProduction; }
    double GetSwipeProduction() const;
    double GetSunPower() const;
    double SunPower() const { return GetSunPower(); }

    // Buying.
    bool TryUpgradeCarne(int carne, bool& newlyAcquired);
    bool BuyMeat(int carne);
    void UpgradeCarne(int carne);

    std::array<CCarne, MAXCARNES> m_Carnes{};
    float m_carneMultValue = 0.001f;
    float m_carneGrowth = 0.15f;
    float m_LvCostFactor = 1.15f;
    float m_productionFactor = 1.3f;

    double m_CurrentCarnesProduction = 0;

private:
    bool IsFree(int carne) const;
};

} // namespace zanto
