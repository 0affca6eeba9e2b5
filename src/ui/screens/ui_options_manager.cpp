/*
 * Shows the options and edits the two notification switches on a working copy. Opening loads the
 * copy from the save, clicks change it and mark it dirty, and closing writes it back if it is
 * dirty. The answer to the notification question takes another path: it unlocks the section and
 * saves at once.
 */
#include "ui/screens/ui_options_manager.h"

#include "core/save/save_data_manager.h"
#include "core/text/language_data.h"
#include "engine/engine.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/local_notifications_service.h"
#include "tutorials/tutorials.h"
#include "ui/overlays/ui_overlay_manager.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/stats_message_controller.h"
#include "ui/screens/ui_stats_overlay_manager.h"
#include "ui/widgets/ui_toggle_button.h"

namespace zanto {
namespace {

// Indexed by Notification, so the order must match that enum.
constexpr std::array m_NotifsSubgroups{"firstrest", "lastrest"};

void SetCactusActive(bool active)
{
    UIStatsOverlayManager::Instance->m_StatsMessageController->SetActive(active, false);
}

} // namespace

void UIOptionsManager::OnFirstFrame()
{
    m_TxtVersion->SetText(fmt::format("V{0} ({1})", m_Version, EnumName(AnalyticsService::Instance()->Environment)));
}

void UIOptionsManager::OpeningOverlay()
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    // The values are read afresh on each opening and the dirty flag is cleared, so a flip that was
    // never saved is forgotten here.
    m_NotifsPermissions = save.GetNotificationPermission();
    m_NotifsValues = {save.GetNotificationFirstRestaurant(), save.GetNotificationLastRestaurant()};
    m_DirtyNotifs = false;
    ShowNotificationSection();

    if (TutorialManager::Instance->m_TUTOMainMecs->ItsCactusUnlocked())
        SetCactusActive(true);
    ShowCanvas(m_OverlayCanvas, m_GraphRay, true);
    m_OverlayDisplayed = true;
}

void UIOptionsManager::ShowNotificationSection()
{
    const bool shown = m_NotifsPermissions;
    for (const Notification which : {FirstRestaurant, LastRestaurant}) {
        m_NotificationBtns[which]->GetNode().SetActive(shown);
        m_NotificationIcons[which]->SetEnabled(shown);
        // Labels are blanked rather than disabled when the section is hidden.
        m_NotificationDescriptions[which]->SetText(
            shown ? LanguageData::GetLanguage("Notifications", m_NotifsSubgroups[which]) : "");
        m_ToggleBtns[which]->DoToggle(m_NotifsValues[which]);
    }
    m_NotificationBelt->GetNode().SetActive(shown);
    m_NotificationLabel->SetText(shown ? LanguageData::GetLanguage("Label", "notifications") : "");
}

void UIOptionsManager::ClosingOverlay()
{
    SaveChangedNotifs();
    SetCactusActive(false);
    // Input stops at once, but the canvas stays enabled until the overlay delay ends.
    m_GraphRay->SetEnabled(false);
    m_OverlayDisplayed = false;
    Start(TryHideOverlay());
}

Routine UIOptionsManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    // Reopening during the delay sets the flag again, and the canvas is then left alone.
    if (!m_OverlayDisplayed)
        m_OverlayCanvas->SetEnabled(false);
}

void UIOptionsManager::FlipNotification(Notification which)
{
    m_NotifsValues[which] = !m_NotifsValues[which];
    // Flipping a switch twice still counts as a change; the save then just repeats the old value.
    m_DirtyNotifs = true;
    m_ToggleBtns[which]->DoToggle(m_NotifsValues[which]);
}

void UIOptionsManager::SaveChangedNotifs()
{
    // The flag is cleared as it is read, so calling this before a scene reload and again on
    // closing saves only once.
    if (std::exchange(m_DirtyNotifs, false))
        ProcessNotifStatus();
}

void UIOptionsManager::ProcessNotifStatus()
{
    SaveDataManager::Instance->SaveNotificationFirstRestaurant(m_NotifsValues[FirstRestaurant]);
    SaveDataManager::Instance->SaveNotificationLastRestaurant(m_NotifsValues[LastRestaurant]);
    // With both switches off there is nothing to ask permission for.
    if (m_NotifsValues[FirstRestaurant] || m_NotifsValues[LastRestaurant])
        LocalNotificationsService::Instance()->PermissionPipeline();
}

void UIOptionsManager::UnlockNotificationPermissions(bool okPressed)
{
    m_NotifsPermissions = true;
    SaveDataManager::Instance->SaveNotificationPermission(true);
    // The order is first restaurant, last restaurant. Pressing OK saves {false, true} and starts
    // the permission pipeline; refusing saves {false, false} and does not. Either way the section
    // is unlocked, and its widgets show it at the next opening.
    m_NotifsValues = {false, okPressed};
    ProcessNotifStatus();
}

void UIOptionsManager::CloudSaveClick()
{
    PopUpManager::Instance->DisplayCloudSavePopup();
}

void UIOptionsManager::EnableCactus(bool enable)
{
    m_CactusBtn->interactable = enable;
    m_CactusImage->SetEnabled(enable);
}

} // namespace zanto
