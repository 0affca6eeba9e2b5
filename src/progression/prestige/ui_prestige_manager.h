#pragma once

#include "core/base/taco_base.h"

#include <string>
#include <vector>

namespace zanto {

// The store's prestige screen: each restaurant's badge, what the ten levels give, and the barrel with its price.
class UIPrestigeManager : public TacoBase, public Single<UIPrestigeManager> {
public:
    void FakeStart();
    int M_PrestigeCost() const;
    void RefreshValues();
    static Sprite RestaurantIcon(int id);

    // Weighs the restaurants that a barrel can still hold; true when a barrel is on sale.
    bool CalculateProbs();
    void DoProbs();

    // Raises a restaurant's prestige; true when that was its first level. Its badge keeps the secret until ShowBadge.
    bool UpdateRestaurant(int _id);
    void ShowBadge(int id);

    int m_PrestigeCost = 15;
    std::vector<int> M_PrestigeProbs;
    bool m_DEBUG_FORCE_REST = false;
    int m_DEBUG_REST = 0;

    std::vector<Image*> m_UnprestigedHolders;
    std::vector<Image*> m_PrestigedHolders;
    std::vector<Label*> m_PrestigeLevels;
    std::vector<Label*> m_PrestigeLevelDescriptions;
    Label* m_SoldOut = nullptr;
    Label* m_BarrelPurchase = nullptr;
    Label* m_BarrelCosts = nullptr;
    Button* m_BtnPrestigeBarrel = nullptr;
    Image* m_BtnPrestigeBarrelImage = nullptr;
    Sprite m_OnSaleLook; // the barrel's button while there is a prestige level to buy

    // The first restaurant's icons, here and elsewhere, which differ for a legacy player
    std::vector<Image*> m_FirstRestaurantIcons;

private:
    static std::string DescribeLevel(int level);
};

} // namespace zanto
