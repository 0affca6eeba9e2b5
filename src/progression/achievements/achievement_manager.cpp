/*
 * Keeps the totals and passes reports on. FakeStart loads each achievement and builds the sums
 * from which the progress getters compute their fractions, and the header's AddToUnlocked and
 * AddToLevels can move those sums between loads. TryUnlockAchievement leaves the decision to the
 * achievement itself. The getters that take an index do not check its range, so callers must pass
 * a valid one.
 */
#include "progression/achievements/achievement_manager.h"

#include "core/shared/sprite_resources.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_base.h"

namespace zanto {

void AchievementManager::FakeStart()
{
    m_TotalAchvLevels = m_UnlockedAchievements = m_AchievementLevels = 0;
    for (AchievementBase* achievement : m_Achievements) {
        achievement->LoadAchievement();
        m_TotalAchvLevels += achievement->LevelCount();
        // Counts an achievement once however many levels it has: level 0 adds 0, level 3 adds 1.
        m_UnlockedAchievements += std::min(achievement->m_AchievementLevel, 1);
        m_AchievementLevels += achievement->m_AchievementLevel;
    }
}

bool AchievementManager::TryUnlockAchievement(AchievementType ach, double amount)
{
    // A type without an entry in the list gives false instead of indexing past its end.
    return InRange(m_Achievements, Index(ach)) && m_Achievements[Index(ach)]->TryUnlock(amount);
}

float AchievementManager::GetLevelsProgress() const
{
    return m_TotalAchvLevels > 0 ? static_cast<float>(m_AchievementLevels) / m_TotalAchvLevels : 0;
}

float AchievementManager::GetUnlockedProgress() const
{
    return static_cast<float>(m_UnlockedAchievements) / m_Achievements.size();
}

std::string AchievementManager::GetAchvDesc(int idx) const
{
    const AchievementBase& achievement = *m_Achievements[idx];
    return achievement.m_IsSecret && !achievement.m_IsCompleted ? "???" : achievement.GetAchvDesc();
}

std::string AchievementManager::GetAchvStar(int idx) const
{
    return m_Achievements[idx]->CurrentReward();
}

bool AchievementManager::HasntLevels(int idx) const
{
    return !m_Achievements[idx]->HasLevels();
}

// A completed achievement gets the last big sprite, however few levels it has. Otherwise the level
// reached is the index, capped at LevelCount() - 1, so 4 amounts give 0 to 3.
int AchievementManager::GetIdForLevels(int idx) const
{
    const AchievementBase& achievement = *m_Achievements[idx];
    if (achievement.m_IsCompleted)
        return static_cast<int>(SpriteResources::Instance->m_AchievementLevelsBig.size()) - 1;
    return std::min(achievement.m_AchievementLevel, achievement.MaxLevel());
}

void AchievementManager::DeselectAchv(int idx)
{
    if (InRange(m_Achievements, idx))
        m_Achievements[idx]->m_Selection->SetEnabled(false);
}

void AchievementManager::DeselectAllAchv()
{
    for (AchievementBase* achievement : m_Achievements)
        achievement->m_Selection->SetEnabled(false);
}

} // namespace zanto
