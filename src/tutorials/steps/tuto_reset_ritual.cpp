/*
 * Runs a lesson that goes from a guide pop-up straight into the ritual overlay. Incidents move the
 * saved stage on, and each move comes back through LoadTutoPart, which shows the pop-up or starts
 * OpenRitual. The screen stays obstructed between the two until the overlay has been asked to
 * open.
 */
#include "tutorials/steps/tuto_reset_ritual.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "progression/ritual/ui_reset_manager.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_contextual_belts_manager.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/worlds/ui_display_controller.h"

namespace zanto {
namespace {

using enum TUTOResetRitual::LocalStage;

constexpr int Popup = 16;
// Restaurants are counted from 0 in the incident's aux, so the sixth is 5.
constexpr int SixthRestaurant = 5;
constexpr int RitualBeltButton = 2;

} // namespace

TUTOResetRitual::TUTOResetRitual()
    : TUTOBase({&SaveDataManager::SaveTutoResetRitual, &SaveDataManager::GetTutoResetRitual})
{
}

void TUTOResetRitual::LoadTutoPart(bool cameFromOffline)
{
    const LocalStage stage = GetCurStageTutoPart();
    // A player who has already reset the game skips the lesson.
    if (stage == Disabled && GameData::Instance->m_GameResets > 0) {
        MoveToStagePart(Finished);
    } else if (stage == DisplayPopup) {
        Director().DisplayGuidePopup(Popup, this, GiftType::resetritual, true, true);
    } else if (stage == OpenOverlay) {
        // Set while the pop-up is still ending, so that the director, which asks
        // GetDeactivateObstructionPermission, leaves the obstruction up. After a cold start no
        // pop-up has raised it, hence the explicit call.
        m_ObstructionNeeded = true;
        UIOverlayManager::Instance->SetUIObstruction(true);
        Start(OpenRitual(cameFromOffline));
    }
}

Routine TUTOResetRitual::OpenRitual(bool fast)
{
    UIOverlayManager& overlays = *UIOverlayManager::Instance;
    co_await Seconds(fast ? 0 : 0.4f);
    UIDisplayController::Instance->DisplayChoza(false);
    // Lets at least one frame pass before the first look at m_transitioning.
    do
        co_await NextFrame();
    while (overlays.m_transitioning);

    UIContextualBeltsManager::Instance->SelectBtn(SelectionCtrls::Choza, RitualBeltButton);
    // The lesson opens the ritual directly, so it lights the fire that the ritual's own buttons light.
    UIResetManager::Instance->PlayFireAnimation(true);
    overlays.ButtonClicked(OverlayID::Reset);
    overlays.SetUIObstruction(false);
    m_ObstructionNeeded = false;
    // Saved last: a restart during the routine finds OpenOverlay and runs it again.
    MoveToStagePart(Finished);
}

void TUTOResetRitual::IncidentCheck(Incident incident, int aux)
{
    if (incident == Incident::BuyRestaurant && aux == SixthRestaurant)
        Advance(Index(Disabled), Index(DisplayPopup));
    else if (incident == Incident::PopupFinished)
        Advance(Index(DisplayPopup), Index(OpenOverlay));
}

bool TUTOResetRitual::GetDeactivateObstructionPermission() const
{
    return !m_ObstructionNeeded;
}

void TUTOResetRitual::MoveToStagePart(LocalStage stage)
{
    MoveToPart(Index(stage));
}

TUTOResetRitual::LocalStage TUTOResetRitual::GetCurStageTutoPart() const
{
    return static_cast<LocalStage>(GetCurTutoPart());
}

} // namespace zanto
