#include "tutorials/steps/tuto_zanta_suerte.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "progression/events/event_manager.h"

namespace zanto {

TUTOZantaSuerte::TUTOZantaSuerte()
    : TUTOBase({&SaveDataManager::SaveTutoZantaSuerte, &SaveDataManager::GetTutoZantaSuerte})
{
}

void TUTOZantaSuerte::LoadTutoPart(bool cameFromOffline)
{
    // The events are set up in full when told that the game did not come from a pause.
    if (GetCurTutoPart() == Begin) {
        EventManager::Instance->Initialize(cameFromOffline);
        MoveToPart(Running);
    } else if (GetCurTutoPart() == Running) {
        EventManager::Instance->Initialize(!cameFromOffline);
    }
}

} // namespace zanto
