/*
 * Locks the screen down to the free taco tapper until it has been used, then gives the controls
 * back and ends. Each load first sets up the tapper itself, from the auto tap flag and the stage,
 * and then decides whether the lesson runs, resumes or is skipped for a save that is already past
 * it. While m_HoldsScreen is set, the frame step keeps the player on the taco screen.
 */
#include "tutorials/steps/tuto_free_taco_tapper.h"

#include "core/save/save_data_manager.h"
#include "core/shared/sprite_resources.h"
#include "core/state/game_data.h"
#include "economy/tappers/free_taco_tapper.h"
#include "engine/engine.h"
#include "tutorials/guide/mano_tap.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/widgets/dimmer_ctrl.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {

using enum TUTOFreeTacoTapper::LocalStage;

TUTOFreeTacoTapper::TUTOFreeTacoTapper()
    : TUTOBase({&SaveDataManager::SaveFreeTacoTapperTUTOEnd, &SaveDataManager::GetFreeTacoTapperTUTOEnd})
{
    m_LogsMoves = true;
}

void TUTOFreeTacoTapper::LoadTutoPart(bool cameFromOffline)
{
    // Read once: the checks below work on the stage this load began with, even after a move has
    // been made.
    const LocalStage stage = GetCurStageTutoPart();
    Log::Info("TUTOFREETACOTAP: {} OFFLINE: {}", Index(stage), cameFromOffline);

    FreeTacoTapper& tapper = *FreeTacoTapper::Instance;
    // Auto tap replaces the tapper, so it is switched off, and a lesson not yet past ActivateReady
    // goes to Deactivate, which releases the screen and ends it.
    if (GameData::Instance->m_AutoTapActivated) {
        tapper.EnableFreeTacoTapper(false);
        if (stage <= ActivateReady)
            return MoveToStagePart(Deactivate);
    } else if (stage >= ActivateReady) {
        tapper.UpdateIcon();
        tapper.Initialize(false);
    }

    // A save from before the tapper existed is past the lesson's place, and gets the tapper without it.
    const auto main = Director().m_TUTOMainMecs->GetCurStageTutoPart();
    // A lesson that holds the screen is never past its place, however far the main lesson has got.
    // Otherwise Deactivate would end in SkipLesson, which does not unlock anything, and the
    // buttons would stay dead.
    const bool isPastLesson = !m_HoldsScreen && main >= TUTOMainMecs::LocalStage::Transition1;
    if (stage == Intro) {
        // The main lesson wakes this one before it reaches WaitRestCost1 itself, so Intro at that
        // stage marks an older save.
        if (!tapper.m_DebugSkipTuto && main >= TUTOMainMecs::LocalStage::WaitRestCost1)
            SkipLesson();
    } else if ((stage == ActivateReady || stage == Deactivate) && isPastLesson) {
        SkipLesson();
    } else if (stage == ActivateReady) {
        LockScreen(true);
        // In play the mask waits for three lengths of the belt animation; after a restart it comes
        // at once.
        if (cameFromOffline)
            ShowMask(DimmerStage::ActivateTacoTapper);
        else
            DelayedMaskChange(DimmerStage::ActivateTacoTapper,
                              UIContextualBeltsManager::Instance->m_ShowAnimationDuration * 3);
    } else if (stage == Deactivate) {
        LockScreen(false);
        Director().m_DimmerCtrl->ShowDimmer(false);
        MoveToStagePart(Ended);
    }
}

// Leaves the screen's locks alone, so it suits only a lesson that is not holding them.
void TUTOFreeTacoTapper::SkipLesson()
{
    Log::Info("An older save gets the free taco tapper");
    MoveToStagePart(Ended);
}

// Also gives back the options and carne buttons that the main lesson switched off. Unlocking stops
// at NoChoza, as the quest hut has a lesson of its own that opens the way there.
void TUTOFreeTacoTapper::LockScreen(bool locked)
{
    TutorialManager& director = Director();
    m_HoldsScreen = locked;
    UIOverlayManager::Instance->ShowTopButtons(!locked);
    director.m_FreeTacoTapper_ManoTap->Display(locked);
    director.m_ButtonOptions->interactable = !locked;
    director.m_CarneBtn->interactable = !locked;
    director.m_CarneBtn_Icon->sprite = SpriteResources::Instance->m_CarneIcons[locked ? 1 : 0];
    UIDisplayController::Instance->UpdateLockState(locked ? LockNavBtns::AllLock : LockNavBtns::NoChoza);
}

void TUTOFreeTacoTapper::ShowMask(DimmerStage stage)
{
    TUTOBase::ShowMask(Index(stage));
}

// The base version only makes the routine; Start has to run it.
void TUTOFreeTacoTapper::DelayedMaskChange(DimmerStage stage, float delay)
{
    Start(TUTOBase::DelayedMaskChange(Index(stage), delay));
}

// A banner can lead to the city, from where the locked navigation would never let the player back.
void TUTOFreeTacoTapper::OnFrame(float)
{
    if (m_HoldsScreen && !UIDisplayController::Instance->IsTacoDisplayed())
        UIDisplayController::Instance->DisplayTaco(false);
}

void TUTOFreeTacoTapper::MoveToStagePart(LocalStage stage)
{
    Log::Info("moved to stage: {}", EnumName(stage));
    MoveToPart(Index(stage));
}

TUTOFreeTacoTapper::LocalStage TUTOFreeTacoTapper::GetCurStageTutoPart() const
{
    return static_cast<LocalStage>(GetCurTutoPart());
}

// True from ActivateReady on, so the tapper is already enabled during its own lesson.
bool TUTOFreeTacoTapper::FreeTacoTapperEnabled() const
{
    return GetCurStageTutoPart() > Intro;
}

} // namespace zanto
