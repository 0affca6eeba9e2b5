/*
 * Runs a timed fiesta: the start sets level, multiplier and clock, each frame drains the bar, and
 * the end hands the collected profits to TacoPeopleManager. The m_OnFiesta flag gates both the
 * countdown and the collecting of profits, and changes only together with the two button groups.
 */
#include "progression/fiesta/fiesta_manager.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "core/tweens/image_anim.h"
#include "economy/sky/background_particles_controller.h"
#include "economy/visitors/taco_people_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/fiesta/rotate_fiesta_controller.h"
#include "progression/quests/quest_manager.h"
#include "services/cloud/game_save_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// The level chooses the backdrop and the particles.
constexpr int BoostLevel = 2;
// Indexed by FiestaType, like m_ComboValues: types 2 to 5 share level 1, and only type 6 reaches
// BoostLevel.
constexpr std::array LevelOfType{0, 0, 1, 1, 1, 1, BoostLevel};

void Show(CanvasGroup& group, bool shown)
{
    group.alpha = shown ? 1 : 0;
    group.SetUsable(shown);
}

} // namespace

void FiestaManager::OnFirstFrame()
{
    // Both ends lie equally far from the middle: a holder 200 wide gives a reach of 95, so the
    // effect runs from 95 when full to -95 when empty.
    const float reach = m_FiestaBarHolder->Size().x / 2 - m_DestinationOffset;
    m_FullPosition = {reach, m_FillerFXRectT->Position().y};
    m_EmptyPositon = {-reach, m_FullPosition.y};
    SetOnFiesta(false);
}

void FiestaManager::StartFiesta(FiestaType type)
{
    UIDisplayController::Instance->DisplayTaco(false);
    AudioManager::Instance->PlayMusic(MusicID::FiestaTheme);

    m_FiestaLevel = LevelOfType[Index(type)];
    m_FiestaCombo = GetFiestaMultiplier(type);
    m_RemainingFiestaTime = m_FiestaDuration;
    m_DragsDuringFiesta = 0;
    m_DidDragsDuringFiesta = false;
    SetOnFiesta(true);

    m_FiestaMultiplier->sprite = SpriteResources::Instance->m_FiestaMultipliers[type];
    m_FiestaMultiplierText->SetText(fmt::format("x{}", m_FiestaCombo));
    // The controller numbers its looks from 1, so level 2 is passed as look 3.
    m_RotateFiestaController->StartFiesta(m_FiestaLevel + 1);
    BackgroundParticlesController::Instance->TurnOnFiesta(m_FiestaLevel);
    m_FillerFXAnim->Play(0);

    QuestManager::Instance->UpdateQuestStatus(QuestType::ActivateFiesta, 1);
}

void FiestaManager::OnFrame(float dt)
{
    if (!m_OnFiesta)
        return;
    m_RemainingFiestaTime -= dt;
    // The last frame usually overshoots: 0.01 s left less a frame of 0.03 s is negative, and the
    // clamp keeps the bar at 0.
    const float left = Clamp01(m_RemainingFiestaTime / m_FiestaDuration);
    m_FiestaBarFiller->fillAmount = left;
    m_FillerFXRectT->SetPosition(Lerp(m_EmptyPositon, m_FullPosition, left));
    if (m_RemainingFiestaTime <= 0)
        EndFiesta();
}

void FiestaManager::EndFiesta()
{
    m_FillerFXAnim->Stop();
    AudioManager::Instance->PlayMusicWithFade(MusicID::MainThemeActivity, false, true, true);
    m_RotateFiestaController->HideFiesta();
    BackgroundParticlesController::Instance->TurnOffFiestas();

    // The profits go out as text and as a number, so both must be read before they are zeroed
    // below.
    TacoPeopleManager::Instance->MakeGuideFiesta(GetFiestaProfits(), m_FiestaProfits);
    ReportAchievements();
    m_FiestaProfits = 0;
    SetOnFiesta(false);
}

void FiestaManager::ReportAchievements() const
{
    AchievementManager& achievements = *AchievementManager::Instance;
    // The GameSaveManager achievement is tried only when this one reports success.
    if (achievements.TryUnlockAchievement(AchievementType::DRAG_FIESTA_ZANTO, m_DragsDuringFiesta))
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::DIGITOUS_BREAKER);
    if (!m_DidDragsDuringFiesta && m_FiestaLevel == BoostLevel)
        achievements.TryUnlockAchievement(AchievementType::FIESTA_NO_TACOS, 0);
}

void FiestaManager::SetOnFiesta(bool on)
{
    m_OnFiesta = on;
    Show(*m_TacoButtonsGroup, !on);
    Show(*m_FiestaGroup, on);
}

int FiestaManager::GetFiestaMultiplier(FiestaType type) const
{
    return m_ComboValues[Index(type)];
}

void FiestaManager::AddProfits(double profits)
{
    // Outside a fiesta the amount is dropped. During one, the sum grows by what TacosReceived
    // returns, not by the raw figure.
    if (m_OnFiesta)
        m_FiestaProfits += GameData::Instance->TacosReceived(profits);
}

// Only tacos rolled by hand count towards the achievement.
void FiestaManager::AddADrag()
{
    // Set for each drag, automatic ones included, so one automatic drag is enough to rule out
    // FIESTA_NO_TACOS while the count stays at 0.
    m_DidDragsDuringFiesta = true;
    if (!GameData::Instance->m_TacoTapActivated && !GameData::Instance->AlteredInput)
        ++m_DragsDuringFiesta;
}

std::string FiestaManager::GetFiestaProfits() const
{
    return To4DFormat(m_FiestaProfits);
}

} // namespace zanto
