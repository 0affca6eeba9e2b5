/*
 * Passes each button press straight on and keeps no state; PlanetController::Instance must be set
 * before the seeds button is used.
 */
#include "core/debug/cheat_btn_receiver.h"

#include "progression/planets/planet_controller.h"
#include "progression/planets/space_manager.h"

namespace zanto {

void CheatBtnReceiver::Handle_OnClick_Space()
{
    SpaceManager::Instance()->ShowSpace();
}

void CheatBtnReceiver::Handle_OnClick_Ritual()
{
    SpaceManager::Instance()->DisplayRitual();
}

void CheatBtnReceiver::Handle_OnClick_Seeds()
{
    PlanetController::Instance->SeedCheetos();
}

} // namespace zanto
