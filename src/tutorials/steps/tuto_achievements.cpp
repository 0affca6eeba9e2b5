/*
 * Lights the achievements alert in WaitOpen and puts it out in Opened, which then moves straight
 * on to Done. Its load also starts deep links and adverts, a job that hangs on the main lesson's
 * stage and not on this lesson's own part, so it runs on later loads as well, even when the lesson
 * is Done.
 */
#include "tutorials/steps/tuto_achievements.h"

#include "core/save/save_data_manager.h"
#include "engine/engine.h"
#include "services/adverts/ad_manager.h"
#include "services/social/deep_link_manager.h"
#include "tutorials/tutorials.h"
#include "ui/belts/ui_more_buttons.h"

namespace zanto {

TUTOAchievements::TUTOAchievements()
    : TUTOBase({&SaveDataManager::SaveTutoAchievements, &SaveDataManager::GetTutoAchievements})
{
}

void TUTOAchievements::LoadTutoPart(bool)
{
    // The main alert is worked out after the button's own. Advance names the part it starts from,
    // so the move to Done is meant for Opened and WaitOpen stays put.
    const int part = GetCurTutoPart();
    if (part == WaitOpen || part == Opened) {
        Director().m_MenuButtons->EnableAchievementsAlert(part == WaitOpen);
        Director().m_MenuButtons->EnableMainAlert(Director().IsMenuAlertNeeded());
        Advance(Opened, Done);
    }

    // A new game's start-up left these out, and this is the first load that comes late enough for them.
    if (Director().m_TUTOMainMecs->GetCurStageTutoPart() > TUTOMainMecs::LocalStage::WaitCarneBuy) {
        DeepLinkManager::Instance->CheckStatus();
        Log::Info("The first lesson is far enough along to start adverts");
        AdManager::Instance->AdManagerInit();
    }
}

void TUTOAchievements::IncidentCheck(Incident incident, int)
{
    if (incident == Incident::OverlayOpened)
        Advance(WaitOpen, Opened);
}

// Locked counts too, as it comes before Opened.
bool TUTOAchievements::NeedTheMenuAlert() const
{
    return GetCurTutoPart() < Opened;
}

} // namespace zanto
