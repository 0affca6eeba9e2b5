#pragma once

#include "engine/component.h"

#include <array>

namespace zanto {

class ComboSmoothAnim;
class ComboText;
class VisualCombo;

// Rewards a steady rhythm. Tacos pile onto a stack that decays once a second; the stack sets the level, 0 to 3, and a
// roll pays the level plus one times its yield.
class ComboManager : public Component, public Single<ComboManager> {
public:
    static constexpr int m_ComboMaxLevel = 3;
    using LevelTable = std::array<int, m_ComboMaxLevel + 1>;

    void TacoCompleted();
    int GetCurCombo() const;
    void FreezeCombo(bool freeze) { m_ComboFreezed = freeze; }
    bool NoActivity() const { return m_ActivityStack == 0; }
    // The multiplier shows from the first level on, but not in a fiesta, which shows its own.
    bool ShowsMultiplier() const;

    // The tables in force, which depend on the fast-combos perk.
    int GetMaxStack() const;
    int GetFullRequirement(int level) const;
    int GetDowngradeStackValue(int level) const;
    int GetDecrementPerLevel(int level) const;

    void UpgradeLevel();
    // For lack of tacos: the stack is set anew.
    void DowngradeLevel();
    // For too slow a rhythm: the stack stays.
    void DowngradeLevel2();
    void UpgradeComboToMax();
    void TryToDisplayCombo();

    LevelTable m_FullRequirements{};
    LevelTable m_DowngradeStackValues{};
    LevelTable m_DecrementPerLevel{};
    LevelTable m_FullRequirementsSpecial{};
    LevelTable m_DowngradeStackValuesSpecial{};
    LevelTable m_DecrementPerLevelSpecial{};

    ComboSmoothAnim* m_SmoothAnim = nullptr;
    ComboText* m_ComboText = nullptr;
    VisualCombo* m_VisualCombo = nullptr;
    ParticleSystem* m_ComboParticles = nullptr;

    int m_ComboLevel = 0;
    int m_CurStack = 0;
    bool m_ComboFreezed = false;

protected:
    void OnFrame(float dt) override;

private:
    static constexpr float m_CheckTime = 1;
    static constexpr int m_StackIncrement = 2;
    static constexpr float m_WaitForUpgrade = 0.5f;

    void FollowFiesta();
    void EvaluateWarmUp();
    void EvaluateCombo();

    float m_CurTime = 0;
    int m_ActivityStack = 0;
    bool m_CountingCombo = false;
    float m_ETAFiestaUpgrade = 0;
    bool m_InitFiestaUpgrade = false;
};

} // namespace zanto
