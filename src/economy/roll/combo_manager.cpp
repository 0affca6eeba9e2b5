/*
 * Turns completed tacos into a combo level. TacoCompleted feeds the stack, and once per check
 * OnFrame lets it decay and compares it with the tables to move the level up or down. The level
 * changes pass through UpgradeLevel and DowngradeLevel2, which also update the visuals and,
 * between 0 and 1, the music and background. A fiesta replaces this with timed steps up to the top
 * level, and freezing stops both the intake and the clock.
 */
#include "economy/roll/combo_manager.h"

#include "core/audio/audio_manager.h"
#include "economy/roll/combo_smooth_anim.h"
#include "economy/roll/combo_text.h"
#include "economy/roll/visual_combo.h"
#include "economy/sky/background_controller.h"
#include "economy/sky/background_particles_controller.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/fiesta/fiesta_manager.h"
#include "progression/perks/perk_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

constexpr float WarmUpShower = 0.2f;

int Entry(const ComboManager::LevelTable& normal, const ComboManager::LevelTable& fast, int level)
{
    // The level indexes the table unchecked, so it must lie between 0 and m_ComboMaxLevel.
    return (PerkManager::Instance->m_FastCombos ? fast : normal)[level];
}

void SetMood(bool idle)
{
    BackgroundController::Instance->TrySetTransition(idle);
    AudioManager::Instance->PlayMusicWithFade(idle ? MusicID::MainThemeFlutes : MusicID::MainThemeActivity, true, true,
                                              false);
}

} // namespace

int ComboManager::GetMaxStack() const
{
    return GetFullRequirement(m_ComboMaxLevel);
}

int ComboManager::GetFullRequirement(int level) const
{
    return Entry(m_FullRequirements, m_FullRequirementsSpecial, level);
}

int ComboManager::GetDowngradeStackValue(int level) const
{
    return Entry(m_DowngradeStackValues, m_DowngradeStackValuesSpecial, level);
}

int ComboManager::GetDecrementPerLevel(int level) const
{
    return Entry(m_DecrementPerLevel, m_DecrementPerLevelSpecial, level);
}

int ComboManager::GetCurCombo() const
{
    const int fiestaLevel = FiestaManager::Instance->GetCurCombo();
    // A fiesta level of 1 or more takes the place of the combo's own. Level 0 pays once, level 3
    // four times.
    return (fiestaLevel >= 1 ? fiestaLevel : m_ComboLevel) + 1;
}

void ComboManager::TacoCompleted()
{
    if (m_ComboFreezed)
        return;
    // Capped one below the top requirement: if that were 100, the stack would stop at 99.
    m_CurStack = std::min(m_CurStack + m_StackIncrement, GetMaxStack() - 1);
    ++m_ActivityStack;
    m_CountingCombo = true;
}

void ComboManager::OnFrame(float dt)
{
    if (m_ComboFreezed)
        return;
    if (FiestaManager::Instance->m_OnFiesta)
        return FollowFiesta();

    // Lets the next fiesta run its one-time setup again.
    m_InitFiestaUpgrade = false;
    if (!m_CountingCombo)
        return;
    if (m_ComboLevel == 0) {
        // At level 0 the clock stands still while the taco is off screen. From level 1 on it runs
        // regardless.
        if (!UIDisplayController::Instance->IsTacoDisplayed())
            return;
        m_SmoothAnim->UpdateTargetScale(static_cast<float>(m_CurStack) / static_cast<float>(GetFullRequirement(0)));
    }

    m_CurTime += dt;
    if (m_CurTime < m_CheckTime)
        return;
    if (m_ComboLevel == 0)
        EvaluateWarmUp();
    else
        EvaluateCombo();
    // Cleared after the evaluation, which reads m_ActivityStack through NoActivity.
    m_CurTime = 0;
    m_ActivityStack = 0;
}

void ComboManager::FollowFiesta()
{
    if (!m_InitFiestaUpgrade) {
        m_SmoothAnim->UpdateTargetScale(1);
        m_ETAFiestaUpgrade = 0;
        m_InitFiestaUpgrade = true;
    }
    // Makes the regular checks run once the fiesta ends, even if no taco had started them before.
    m_CountingCombo = true;
    UpgradeComboToMax();
}

void ComboManager::UpgradeComboToMax()
{
    if (m_ComboLevel >= m_ComboMaxLevel)
        return;
    m_ETAFiestaUpgrade += Time::Delta();
    // One level per half second, so the climb from 0 to 3 takes about 1.5 seconds.
    if (m_ETAFiestaUpgrade >= m_WaitForUpgrade) {
        m_ETAFiestaUpgrade = 0;
        UpgradeLevel();
    }
}

void ComboManager::EvaluateWarmUp()
{
    // Idling doubles the decay: with a decrement of 3, a stack of 10 falls to 4 instead of 7, and
    // not below 0.
    m_CurStack = std::max(m_CurStack - GetDecrementPerLevel(0) * (NoActivity() ? 2 : 1), 0);
    BackgroundParticlesController::Instance->m_Shower_Interpolation = NoActivity() ? 0 : WarmUpShower;
    if (m_CurStack >= GetFullRequirement(0)) {
        UpgradeLevel();
        TacoPeopleManager::Instance->MakePersonAppear();
    }
}

void ComboManager::EvaluateCombo()
{
    if (NoActivity())
        return DowngradeLevel();

    m_CurStack = std::max(m_CurStack - GetDecrementPerLevel(m_ComboLevel), 0);
    // A level holds while the stack lies between the previous level's requirement and its own.
    // With requirements of 10 and 20 for levels 0 and 1, level 1 holds from 10 to 19, rises at 20
    // and drops below 10. OnFrame calls this only above level 0, so level - 1 is a valid index.
    if (m_CurStack >= GetFullRequirement(m_ComboLevel))
        UpgradeLevel();
    else if (m_CurStack < GetFullRequirement(m_ComboLevel - 1))
        DowngradeLevel2();
}

void ComboManager::UpgradeLevel()
{
    m_ComboLevel = std::min(m_ComboLevel + 1, m_ComboMaxLevel);
    m_VisualCombo->UpdateCombo(m_ComboLevel);
    if (m_ComboLevel == 1)
        SetMood(false);
    m_ComboParticles->Play();
    TryToDisplayCombo();
}

void ComboManager::DowngradeLevel()
{
    // The level drops first, so the new stack value is that of the lower level.
    DowngradeLevel2();
    m_CurStack = GetDowngradeStackValue(m_ComboLevel);
}

void ComboManager::DowngradeLevel2()
{
    m_ComboLevel = std::max(m_ComboLevel - 1, 0);
    m_VisualCombo->UpdateCombo(m_ComboLevel);
    if (m_ComboLevel == 0)
        SetMood(true);
    TryToDisplayCombo();
}

bool ComboManager::ShowsMultiplier() const
{
    return m_ComboLevel >= 1 && !FiestaManager::Instance->m_OnFiesta;
}

void ComboManager::TryToDisplayCombo()
{
    if (ShowsMultiplier())
        m_ComboText->DisplayText(fmt::format("x{}", GetCurCombo()));
}

} // namespace zanto
