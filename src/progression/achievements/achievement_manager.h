#pragma once

#include "core/base/taco_base.h"

#include <string>
#include <vector>

namespace zanto {

class AchievementBase;

// The one place to which the game reports progress towards its achievements, and the keeper of their totals.
class AchievementManager : public TacoBase, public Single<AchievementManager> {
public:
    void FakeStart();
    // Raises at most one level. True when it did, or when the achievement was already complete.
    bool TryUnlockAchievement(AchievementType ach, double amount);

    float GetLevelsProgress() const;
    float GetUnlockedProgress() const;
    void AddToUnlocked() { ++m_UnlockedAchievements; }
    void AddToLevels() { ++m_AchievementLevels; }

    // For the overlay, by index.
    std::string GetAchvDesc(int idx) const;
    std::string GetAchvStar(int idx) const;
    bool HasntLevels(int idx) const;
    int GetIdForLevels(int idx) const;
    void DeselectAchv(int idx);
    void DeselectAllAchv();

    std::vector<AchievementBase*> m_Achievements; // by AchievementType
    int m_UnlockedAchievements = 0;
    int m_AchievementLevels = 0;
    int m_TotalAchvLevels = 0;
};

} // namespace zanto
