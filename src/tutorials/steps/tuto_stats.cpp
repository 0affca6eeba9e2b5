/*
 * Keeps the statistics button's alert in step with the saved part, which an opened overlay moves
 * from WaitOpen to Opened.
 */
#include "tutorials/steps/tuto_stats.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "tutorials/tutorial_manager.h"
#include "ui/belts/ui_more_buttons.h"

namespace zanto {

TUTOStats::TUTOStats() : TUTOBase({&SaveDataManager::SaveTutoStats, &SaveDataManager::GetTutoStats}) { }

void TUTOStats::LoadTutoPart(bool)
{
    const int part = GetCurTutoPart();
    if (part != WaitOpen && part != Opened)
        return;
    Director().m_MenuButtons->EnableStatsAlert(part == WaitOpen);
    Director().m_MenuButtons->EnableMainAlert(Director().IsMenuAlertNeeded());
    // Does nothing at WaitOpen. At Opened it saves Done and re-enters this method, which then
    // returns at the check above.
    Advance(Opened, Done);
}

void TUTOStats::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::OverlayOpened)
        Advance(WaitOpen, Opened);
}

bool TUTOStats::NeedTheMenuAlert() const
{
    return GetCurTutoPart() < Opened;
}

} // namespace zanto
