#pragma once

#include "core/base/taco_base.h"

#include <string>
#include <vector>

namespace zanto {

// One achievement and its entry in the list. Each level reached adds medals to a stock, which the player cashes in
// by tapping the entry.
class AchievementBase : public TacoBase {
public:
    // The level is stored as a single digit.
    static constexpr int MostLevels = 9;

    void LoadAchievement();
    bool TryUnlock(double amount);
    void OnClick();
    void CashInStars();

    std::string GetTitle() const;
    std::string GetAchvNameNoInline() const;
    std::string GetAchvName() const;
    std::string GetAchvDesc() const;
    std::string CurrentReward() const;
    Sprite GetSmallLevelSprite() const;

    int LevelCount() const { return static_cast<int>(m_AmountForCompletion.size()); }
    bool HasLevels() const { return LevelCount() > 1; }
    bool IsAtMaxLevel() const { return m_AchievementLevel == LevelCount(); }
    int MaxLevel() const { return LevelCount() - 1; }
    bool HasStarsInStock() const { return m_StockedStars > 0; }

    std::vector<double> m_AmountForCompletion; // by level
    std::vector<int> m_StarMedals;             // by level
    int m_AchievementID = 0;
    int m_VisualID = 0;
    int m_InlineGraph = -1; // shown before the goal; negative for no goal line
    bool m_IsSecret = false;

    int m_AchievementLevel = 0;
    int m_StockedStars = 0;
    bool m_IsCompleted = false;

    Image* m_Image = nullptr;
    Image* m_Level = nullptr;
    Image* m_Selection = nullptr;
    ParticleSystem* m_StarsCollect = nullptr;

private:
    std::string Key() const;
    void Save() const;
    void RefreshLook();
};

} // namespace zanto
