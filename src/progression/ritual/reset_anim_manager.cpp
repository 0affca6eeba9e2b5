/*
 * Pays out a reset and then directs its three-scene cinematic. StartReset grants the seeds and
 * hands over to LoadReset, which opens the first scene; OnFrame turns touches into jade taps until
 * the stone breaks, and from there clip events call the steps that lead from scene to scene and
 * finally to the planets. PlayAnimation resolves its animators through m_CurScene, so that index
 * must be moved on before a scene's clips are played. Progress is stored as a reset status, so
 * that a restart can resume it.
 */
#include "progression/ritual/reset_anim_manager.h"

#include "core/audio/audio_manager.h"
#include "core/effects/particle_rotator.h"
#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "core/time/time_manager.h"
#include "engine/engine.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/perks/perk_manager.h"
#include "progression/planets/planet_controller.h"
#include "progression/ritual/cosmic_seeds.h"
#include "progression/ritual/lightning_to_anim_manager.h"
#include "progression/ritual/reset_tuto_hand.h"
#include "services/cloud/game_save_manager.h"
#include "tutorials/tutorials.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

// Stored reset statuses, from which a restart resumes.
constexpr int CinematicPending = 1;
constexpr int PlanetsPending = 2;

constexpr int JadeShakes = 4;
// One hum for each jade stage, indexed by m_JadeState. Past the fifth, AdvanceJade starts no new
// loop.
constexpr std::array JadeHums{SFXID::ResetLevel1, SFXID::ResetLevel2, SFXID::ResetLevel3, SFXID::ResetLevel4,
                              SFXID::ResetLevel5};

} // namespace

void ResetAnimManager::Initialize(bool playIdle)
{
    StopAll(playIdle);
}

// The zone flag, set within LoadReset, keeps a second call from granting the seeds twice.
// LoadReset itself grants nothing, so it can play the cinematic for seeds already paid.
void ResetAnimManager::StartReset()
{
    if (m_OnResetZone)
        return;
    // The old city must not pay into the new run, nor write over the records that the reset clears.
    TimeManager::Instance->StopCoroutineBecauseReset();
    UIDisplayController::Instance->KillTacoInputsBecauseReset();
    GrantSeeds();
    LoadReset();
}

void ResetAnimManager::GrantSeeds()
{
    GameData& game = *GameData::Instance;
    SaveDataManager& save = *SaveDataManager::Instance;
    AchievementManager& achievements = *AchievementManager::Instance;

    Log::Info("MULTIPLIER: {}", PerkManager::Instance->m_CosmicSeedsMultiplier);
    // The perks are already in the yield and the talisman comes on top: 100 calculated seeds with
    // a multiplier of 1.5 give 150, or 300 with the talisman.
    const double seeds = RitualYield() * (game.m_TalismanPlanetSeedActivated ? 2 : 1);
    game.m_CosmicSeedAmount += seeds;
    // The generated total is kept apart from the balance because the achievement for total seeds
    // is measured by it.
    game.m_CosmicSeedsGenerated += seeds;
    game.m_TacosAmount = 0;
    save.SaveCosmicSeedsAmount(game.m_CosmicSeedAmount);
    save.SaveCosmicSeedsGenerated(game.m_CosmicSeedsGenerated);
    save.SaveTacosAmount(0);
    save.SaveResetStatus(CinematicPending);

    if (game.m_IngrUsedThisReset <= 0)
        achievements.TryUnlockAchievement(AchievementType::NO_INGREDIENTS, 0);
    TutorialManager::Instance->m_TUTOGameReset->IncidentCheck(Incident::RitualDone, -1);
    if (achievements.TryUnlockAchievement(AchievementType::MAKE_SEEDS_AT_ONCE, seeds))
        GameSaveManager::Instance->TryUnlockAchievement(GSAchvType::WE_HAVE_LIFT_OFF);
    achievements.TryUnlockAchievement(AchievementType::MAKE_TOTAL_SEEDS, game.m_CosmicSeedsGenerated);
}

// Shared by the cinematic and the direct way to the planets. Nothing in this class clears the flag
// or switches the interface on again.
void ResetAnimManager::EnterResetZone()
{
    m_OnResetZone = true;
    for (Raycaster* raycaster : m_Raycasters)
        raycaster->SetEnabled(false);
    m_PurpleAreaCanvas->SetEnabled(false);
    m_ContextualCanvas->SetEnabled(false);
}

void ResetAnimManager::LoadReset()
{
    EnterResetZone();
    AudioManager::Instance->PlayMusic(MusicID::ResetTheme);
    AudioManager::Instance->PlaySFXSpecific(SFXID::ResetIntro0);
    // Each reset takes the next variant, and after the last they start over: 12 resets give 12, 13
    // give 0, 15 give 2. The max keeps a negative count from giving a negative index.
    m_CurAstronautAnimation = std::max(GameData::Instance->m_GameResets, 0) % AstronautVariants;

    m_Scene1GO->SetActive(true);
    m_Obstruction->SetEnabled(true);
    m_ResetCamera->SetEnabled(true);
    // Must precede the clips below, which are looked up in the current scene.
    m_CurScene = 0;
    m_Scene01Act = Act::Intro;
    PlayFromRange("_Idle", 3, 7);
    PlayFromRange("_Intro", 0, 2);

    m_JadeImage->SetEnabled(true);
    m_GlowHolder->SetEnabled(false);
    m_TortillaGlow->SetEnabled(false);
    HideLightning();
}

// Enters the planets without the cinematic and without granting anything.
void ResetAnimManager::LoadSpace()
{
    EnterResetZone();
    AudioManager::Instance->PlayMusic(MusicID::PerkSpace);
    PlanetController::Instance->ShowPerks(false);
}

void ResetAnimManager::OnFrame(float dt)
{
    if (m_Scene01Act != Act::Tapping)
        return;
    if (const auto touch = Input::FirstTouch()) {
        if (touch->phase == TouchPhase::Began)
            JadeClicked();
        else if (touch->phase == TouchPhase::Ended)
            JadeLetGo();
    }
    // The touch just handled may have broken the jade, in which case the hand must not be offered
    // any more.
    if (m_Scene01Act != Act::Tapping || m_ShowingHand)
        return;
    m_HandETA += dt;
    if (m_HandETA >= m_HandTime) {
        m_ShowingHand = true;
        m_TutoHand->ShowHand();
    }
}

void ResetAnimManager::JadeClicked()
{
    if (m_Scene01Act != Act::Tapping)
        return;
    ResetHandTime();
    ++m_JadeClicks;
    // The stones lie in pairs: stage 2 uses index 4 released and 5 pressed.
    m_JadeImage->sprite = m_JadeStones[2 * m_JadeState + 1];
    m_JadeTouchParticles->Play();
    AudioManager::Instance->PlaySFXSpecific(SFXID::ResetTap0);
}

// With m_NeededJadeClicks at 5, the release of the sixth tap moves the stage on. The jade breaks
// when the new stage has no stone left: ten sprites make stages 0 to 4, and reaching stage 5 asks
// for index 10, which is out of range.
void ResetAnimManager::JadeLetGo()
{
    if (m_Scene01Act != Act::Tapping)
        return;
    if (m_JadeClicks > m_NeededJadeClicks)
        AdvanceJade();
    if (InRange(m_JadeStones, 2 * m_JadeState))
        m_JadeImage->sprite = m_JadeStones[2 * m_JadeState];
    else
        BreakJade();
}

void ResetAnimManager::AdvanceJade()
{
    ++m_JadeState;
    m_JadeClicks = 0;
    // The old hum ends even when no next one exists, so the jade falls silent before it breaks.
    AudioManager::Instance->StopSFXLoop();
    if (InRange(JadeHums, m_JadeState))
        AudioManager::Instance->LoopSFXSpecific(JadeHums[m_JadeState]);
    // The shake replaces the tapping clip on animator 0; Scene01BackToTapping brings it back.
    PlayAnimation(fmt::format("_Shake{}", Random::Int(0, JadeShakes)), true, 0);
    m_JadeBusrtParticles->Play();
}

void ResetAnimManager::BreakJade()
{
    // From here OnFrame ignores touches, so the stone sprites are not indexed with the stage past
    // their end.
    m_Scene01Act = Act::Broken;
    ResetHandTime();
    m_JadeImage->SetEnabled(false);
    m_GlowHolder->SetEnabled(true);
    m_TortillaGlow->SetEnabled(true);
    m_JadeBreak->Play();
    PlayAnimation("_WaitForLightning", true, 3);
    AudioManager::Instance->PlaySFXSpecific(SFXID::ResetOutro0);
    AudioManager::Instance->StopAllMusic();
}

// Restarts the wait for the hint. Besides the taps, a clip event can call it too.
void ResetAnimManager::ResetHandTime()
{
    m_TutoHand->PlayIdle();
    m_ShowingHand = false;
    m_HandETA = 0;
}

void ResetAnimManager::PlayLidParticle()
{
    m_LidParticle->Play();
}

void ResetAnimManager::Scene01IntroFinished()
{
    m_Scene01Act = Act::Tapping;
    PlayAnimation("_Tapping", true, 0);
    // Stays off until StopAll enables every animator again.
    m_Scenes[0].m_Animator[2]->SetEnabled(false);
    AudioManager::Instance->LoopSFXSpecific(JadeHums[0]);
    m_JadeState = 0;
    m_JadeClicks = 0;
    // The hand's animator goes on before ResetHandTime plays its idle; Scene01BeginLightning plays
    // the idle first and then switches it off.
    m_TutoHand->EnableAnimator(true);
    ResetHandTime();
}

void ResetAnimManager::Scene01BackToTapping()
{
    PlayAnimation("_Tapping", true, 0);
}

void ResetAnimManager::Scene01BeginLightning()
{
    m_TutoHand->PlayIdle();
    m_TutoHand->EnableAnimator(false);
    // A random start and then one step per bolt keeps neighbours in the list different: starting
    // at 3, the bolts get 3, 0, 1, 2.
    int flicker = Random::Int(0, LightningToAnimManager::Flickers);
    for (LightningToAnimManager* bolt : m_LightningManagers)
        bolt->BeginLightning(flicker++ % LightningToAnimManager::Flickers);
    SetEnergy(true);
}

// Called by the communicator bolt itself, not through the table of clip signals.
void ResetAnimManager::Scene01EndLightning()
{
    SetEnergy(false);
    m_GlowBehind->Play();
    PlayAnimation("_Beam", true, 0);
    PlayFromRange("_Beam", 4, 7);
}

void ResetAnimManager::Scene01BeginPerkIntro()
{
    AudioManager::Instance->PlayMusic(MusicID::PerkSpaceIntro);
}

// Stopping comes first because it moves m_CurScene on, which the next scene's clips depend on.
// EndScene02 keeps the same order.
void ResetAnimManager::EndOfScene01()
{
    StopScene01();
    PlayScene02();
}

void ResetAnimManager::EndScene02()
{
    StopScene02();
    PlayScene03();
}

void ResetAnimManager::EndOfResetScene()
{
    StopAll(true);
    m_Obstruction->SetEnabled(false);
    PlanetController::Instance->ShowPerks(false);
    // A restart now resumes at the planets instead of playing the cinematic again.
    SaveDataManager::Instance->SaveResetStatus(PlanetsPending);
}

void ResetAnimManager::StopScene01()
{
    StopAll(true);
    m_CurScene = 1;
}

void ResetAnimManager::PlayScene02()
{
    m_Scene2GO->SetActive(true);
    PlayAnimation("_Loop", false, 0);
    m_GlowBehindSmall->Play();
    m_BeamParticles->Play();
}

void ResetAnimManager::StopScene02()
{
    m_Scene2GO->SetActive(false);
    m_CurScene = 2;
}

void ResetAnimManager::PlayScene03()
{
    const std::string act = fmt::format("_Comet{}", m_CurAstronautAnimation);
    // Variant 3 has a clip of its own for animator 6, "6_Comet3"; variant 4 has none, so that
    // animator plays "6_Idle".
    const bool hasExtra = std::ranges::count(m_AstronautsWithExtraAnimation, m_CurAstronautAnimation) > 0;
    m_Scene3GO->SetActive(true);
    PlayAnimation("_Comet", true, 0);
    PlayAnimation(act, true, 1);
    PlayAnimation(hasExtra ? act : "_Idle", true, 6);
    PlayFromRange("_Comet", 2, 5);
}

void ResetAnimManager::StopAll(bool playIdle)
{
    for (const AnimatorArray& scene : m_Scenes) {
        for (std::size_t id = 0; id < scene.m_Animator.size(); ++id) {
            // Enabled before playing, since Scene01IntroFinished may have switched one off.
            scene.m_Animator[id]->SetEnabled(true);
            if (playIdle)
                scene.m_Animator[id]->Play(fmt::format("{}_Idle", id));
        }
    }
    HideLightning();
    SetEnergy(false);
    m_GlowBehind->Stop();
    for (Node* scene : {m_Scene1GO, m_Scene2GO, m_Scene3GO})
        scene->SetActive(false);
}

void ResetAnimManager::SetEnergy(bool on)
{
    const auto set = [on](ParticleSystem* particles) { on ? particles->Play() : particles->Stop(); };
    set(m_GainEnergy);
    std::ranges::for_each(m_EnergyTrails, set);
    for (ParticleRotator* rotator : m_Rotators)
        rotator->SetEnabled(on);
}

void ResetAnimManager::HideLightning()
{
    for (LightningToAnimManager* bolt : m_LightningManagers)
        bolt->Hide();
}

// The id counts only when specific is true, and must then exist in the current scene, as nothing
// checks it. Animator 3 with "_Idle" plays "3_Idle".
void ResetAnimManager::PlayAnimation(std::string_view suffix, bool specific, int id)
{
    if (specific)
        m_Scenes[m_CurScene].m_Animator[id]->Play(fmt::format("{}{}", id, suffix));
    else
        PlayAllExcept(suffix, -1);
}

void ResetAnimManager::PlayFromRange(std::string_view suffix, int from, int to)
{
    for (int id = from; id <= to; ++id)
        PlayAnimation(suffix, true, id);
}

void ResetAnimManager::PlayAllExcept(std::string_view suffix, int except)
{
    for (int id = 0; id < std::ssize(m_Scenes[m_CurScene].m_Animator); ++id) {
        if (id != except)
            PlayAnimation(suffix, true, id);
    }
}

} // namespace zanto
