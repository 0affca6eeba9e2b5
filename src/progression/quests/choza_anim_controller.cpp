/*
 * Plays the quest hut's animations and tells QuestManager when the show for a finished quest lets
 * the game go on. PlayAnimation switches between resting and shaking; ReturnToIdle and
 * DisplayPinata end a quest, both through Puff. ReturnToIdle calls AnimationFinish at once,
 * DisplayPinata only after its routine has waited two seconds in all. m_CurAnimID records the last
 * id given to PlayAnimation, not what the other methods have played since.
 */
#include "progression/quests/choza_anim_controller.h"

#include "core/audio/audio_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/tweens/image_anim.h"
#include "core/tweens/rect_marshmallow.h"
#include "core/tweens/rect_move.h"
#include "engine/engine.h"
#include "progression/quests/quest_manager.h"

#include <algorithm>

namespace zanto {

void ChozaAnimController::AllIdle()
{
    PlayAnimationChozaParts(PartsIdle);
    m_GuideImageAnim->Play(GuideIdle);
    m_ChozaDoor->Play(DoorShut);
    m_PinataAnim->Play(PinataHidden);
}

void ChozaAnimController::PlayAnimationChozaParts(int idx)
{
    for (RecTMarshmallow* part : m_ChozaParts)
        part->Play(idx);
}

void ChozaAnimController::PlayAnimation(AnimID id)
{
    // The exchange stores the id even when nothing plays. MAX therefore plays nothing but clears
    // the memory: after Idle, MAX, a further Idle plays, where Idle straight after Idle would not.
    if (std::exchange(m_CurAnimID, id) == id || id == AnimID::MAX)
        return;
    const bool shakes = id == AnimID::Shake;
    PlayAnimationChozaParts(shakes ? PartsShake : PartsIdle);
    m_BackgroundAnim->Play(shakes ? BackgroundGlow : BackgroundIdle);
    if (id == AnimID::Idle)
        m_GuideImageAnim->Play(GuideSigh, GuideIdle);
    else
        m_GuideImageAnim->Play(shakes ? GuideFan : GuideTired);
}

void ChozaAnimController::Puff(int idx)
{
    if (InRange(m_SmokeParticles, idx))
        m_SmokeParticles[idx]->Play();
    AudioManager::Instance->PlaySFXSpecific(SFXID::SteamParticles0);
    m_BackgroundAnim->Play(BackgroundIdle);
    PlayAnimationChozaParts(PartsPuff);
}

void ChozaAnimController::ReturnToIdle(int idx)
{
    Puff(idx);
    m_GuideImageAnim->Play(GuideThumbsUp, GuideIdle);
    // Runs to its end before the timer below is set, so the next quest is already chosen when the
    // bar is emptied 1.5 seconds later.
    QuestManager::Instance->AnimationFinish();
    After(1.5f, [this] { ClearBarValue(); });
}

void ChozaAnimController::DisplayPinata()
{
    Puff(QuestManager::CycleLength - 1);
    m_ChozaDoor->Play(DoorOpen);
    m_GuideImageAnim->Play(GuideAmazed);
    Start(DoShowPinata());
}

Routine ChozaAnimController::DoShowPinata()
{
    co_await Seconds(0.5f);
    UpdateLights(QuestManager::CycleLength);
    m_PinataParticles->Play();
    m_GuideImageAnim->Play(GuideCheer);
    m_PinataAnim->Play(PinataOut);
    co_await Seconds(1.5f);
    QuestManager::Instance->AnimationFinish();
}

void ChozaAnimController::UpdateBarValue(float value)
{
    m_BarFiller->fillAmount = Clamp01(value);
}

void ChozaAnimController::ClearBarValue()
{
    PlayAnimationChozaParts(PartsIdle);
    UpdateBarValue(0);
}

void ChozaAnimController::UpdateBarSprite(int questIter)
{
    // The limit comes from the number of lights, so m_ChozaBarColors needs at least as many
    // sprites. With three lights, a questIter of 3 uses sprite 2.
    const int last = static_cast<int>(m_ChozaLights.size()) - 1;
    m_BarFiller->sprite = SpriteResources::Instance->m_ChozaBarColors[std::clamp(questIter, 0, last)];
}

void ChozaAnimController::UpdateLights(int questIter)
{
    for (int i = 0; i < std::ssize(m_ChozaLights); ++i)
        TurnLight(i, i < questIter);
}

void ChozaAnimController::TurnLight(int idx, bool on)
{
    m_ChozaLights[idx]->SetEnabled(on);
}

void ChozaAnimController::GuideAppear()
{
    m_GuideMoveAnim->MoveTo(m_ShowPos, m_AppearTime);
}

void ChozaAnimController::GuideHide()
{
    m_GuideMoveAnim->MoveTo(m_HidePos, m_HideTime);
}

} // namespace zanto
