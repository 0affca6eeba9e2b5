/*
 * Waits for an expedition to finish, shows one popup and ends when it closes. The popup is tied to
 * the Explain part, so a restart before it closes shows it again.
 */
#include "tutorials/steps/tuto_god_statue.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"

namespace zanto {
namespace {

constexpr int Popup = 14;

} // namespace

TUTOGodStatue::TUTOGodStatue() : TUTOBase({&SaveDataManager::SaveTutoGodStatue, &SaveDataManager::GetTutoGodStatue}) { }

void TUTOGodStatue::LoadTutoPart(bool)
{
    if (ItsAPopupPart())
        Director().DisplayGuidePopup(Popup, this, GiftType::none, false, true);
}

void TUTOGodStatue::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::FinishedExpedition)
        Advance(Locked, Explain);
    else if (incident == Incident::PopupFinished)
        Advance(Explain, Done);
}

bool TUTOGodStatue::ItsAPopupPart() const
{
    return GetCurTutoPart() == Explain;
}

} // namespace zanto
