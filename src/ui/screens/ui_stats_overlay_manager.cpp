/*
 * Runs the frame around the statistics and achievements pages. Opening raises only the frame; a
 * page appears when one of the tab handlers calls ShowTab, which also records the tab for the
 * game-services button. Closing hides both pages and stops input at once, then switches off the
 * canvas, camera and background after the overlay delay.
 */
#include "ui/screens/ui_stats_overlay_manager.h"

#include "core/shared/sprite_resources.h"
#include "core/stats/stats_manager.h"
#include "engine/engine.h"
#include "progression/achievements/ui_achievement_manager.h"
#include "services/cloud/game_save_manager.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/screens/stats_message_controller.h"
#include "ui/screens/ui_stats_manager.h"

namespace zanto {

void UIStatsOverlayManager::OpeningOverlay()
{
    // The connection is checked only here, so signing in while the overlay is open does not enable
    // the button until the next opening.
    m_GameServicesBtn->interactable = GameSaveManager::Instance->IsGameServicesConnected();
    SetDisplayed(true);
    m_StaticCanvas->SetEnabled(true);
    m_Camera->SetEnabled(true);
    UIOverlayManager::Instance->TurnOnBG(OverlayID::Stats);
}

void UIStatsOverlayManager::ClosingOverlay(bool)
{
    SetDisplayed(false);
    // Both pages are hidden, whichever tab was showing.
    UIStatsManager::Instance->DisplayOverlay(false);
    UIAchievementManager::Instance->DisplayOverlay(false);
    Start(TryHideOverlay());
}

void UIStatsOverlayManager::SetDisplayed(bool displayed)
{
    SyncOverlayAnimations(displayed);
    m_StatsMessageController->SetActive(displayed, true);
    m_StaticGraphRay->SetEnabled(displayed);
    m_OverlayDisplayed = displayed;
}

Routine UIStatsOverlayManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    // The overlay was reopened during the wait, so its canvas, camera and background are still
    // needed.
    if (m_OverlayDisplayed)
        co_return;
    m_StaticCanvas->SetEnabled(false);
    m_Camera->SetEnabled(false);
    UIOverlayManager::Instance->TurnOffBG(OverlayID::Stats);
}

void UIStatsOverlayManager::SyncOverlayAnimations(bool up)
{
    m_CameraAnimController->Play(up ? AnimID::OverlayUp : AnimID::OverlayDown);
}

void UIStatsOverlayManager::StatsButtonClick()
{
    // The refill must come before ShowTab, which copies the stats into the labels; the other way
    // round, the page would show the previous figures.
    StatsManager::Instance->RefillStaticStats();
    ShowTab(true);
    TutorialManager::Instance->m_TUTOStats->IncidentCheck(Incident::OverlayOpened, -1);
}

void UIStatsOverlayManager::AchievementButtonClick()
{
    ShowTab(false);
    TutorialManager::Instance->m_TUTOAchievements->IncidentCheck(Incident::OverlayOpened, -1);
}

void UIStatsOverlayManager::ShowTab(bool stats)
{
    const SpriteResources& sprites = *SpriteResources::Instance;
    m_OnStats = stats;
    m_GameServicesIcon->sprite = stats ? sprites.m_LeaderboardsBtn : sprites.m_AchievementsBtn;
    UIStatsManager::Instance->DisplayOverlay(stats);
    UIAchievementManager::Instance->DisplayOverlay(!stats);
    // Raised last, so listeners find the tab flag, the icon and both pages already switched.
    OnTabChanged.Raise(stats);
}

void UIStatsOverlayManager::GameServicesClick()
{
    if (m_OnStats)
        GameSaveManager::Instance->ShowLeaderboards();
    else
        GameSaveManager::Instance->ShowAchievements();
}

} // namespace zanto
