/*
 * Pausing registers the local notifications and stores their ids; resuming, like the first frame,
 * cancels them all. The delays come from the city for the restaurants and from the templates in
 * notifs for the reminders. Separately, PermissionPipeline fetches the permission status and,
 * where it is not yet granted, leads the player to the system's request or to the system settings.
 */
#include "services/notifications/local_notifications_service.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/base/assets.h"
#include "engine/engine.h"
#include "platform/notifications.h"
#include "ui/popups/pop_up_manager.h"

#include <array>

namespace zanto {
namespace {

using platform::NotificationPermission;
using platform::Notifications;

constexpr int NoRestaurant = -1;
constexpr const char* SoundFile = "audio/effects/sndnotif.wav";

} // namespace

void LocalNotificationsService::OnFirstFrame()
{
    // Loading empties the stored list and ClearNotifications the one in memory, so the session
    // starts with no ids left over.
    LoadNotificationIDs();
    ClearNotifications();
}

void LocalNotificationsService::OnPause(bool paused)
{
    if (paused)
        RegisterLocalNotifications();
    else
        ClearNotifications();
}

void LocalNotificationsService::PermissionPipeline()
{
    Log::Info("[Notifications] Permission pipeline started");
    Notifications().GetSettings(Guard([this](NotificationPermission status) {
        Log::Info("[Notifications] Settings arrived, permission status: {}", StatusName(status));
        ProcessPermissionStatus(status);
    }));
}

std::string_view LocalNotificationsService::StatusName(NotificationPermission status)
{
    static constexpr std::array<std::string_view, 4> names{"not determined", "denied", "authorised", "provisional"};
    // A status beyond the four named ones gives "unknown" instead of reading past the array.
    return InRange(names, Index(status)) ? names[Index(status)] : "unknown";
}

void LocalNotificationsService::ProcessPermissionStatus(NotificationPermission status)
{
    switch (status) {
    case NotificationPermission::Authorized:
    case NotificationPermission::Provisional:
        Log::Info("[Notifications] Permission already granted ({})", StatusName(status));
        break;
    case NotificationPermission::Denied:
        Log::Info("[Notifications] Permission denied: offering the system settings");
        OfferSystemSettings();
        break;
    case NotificationPermission::NotDetermined:
        Log::Info("[Notifications] Permission not determined: asking for it");
        // The answer is only logged; scheduling does not wait for it.
        Notifications().RequestPermission([](NotificationPermission answer) {
            Log::Info("[Notifications] Permission answer: {}", StatusName(answer));
        });
        break;
    }
}

void LocalNotificationsService::OfferSystemSettings()
{
    const DualPopupParams question{
        .leftContext = LanguageData::GetLanguage("Button", "NotifDeny"),
        .rightContext = LanguageData::GetLanguage("Button", "NotifAllow"),
        .mainContext = LanguageData::GetLanguage("CorePopups", "NotifRequest"),
        .OnLeftButtonClick = [this] { OnCancelOption(); },
        .OnRightButtonClick = [this] { OnGoToSettingsOption(); },
    };
    PopUpManager::Instance->DisplayDualOptionPopup(question, DualPopupLayer::POPUPL1);
}

void LocalNotificationsService::OnCancelOption()
{
    Log::Info("[Notifications] The player leaves the permission as it is");
}

void LocalNotificationsService::OnGoToSettingsOption()
{
    Log::Info("[Notifications] Opening the system settings");
    Notifications().OpenSystemSettings();
}

void LocalNotificationsService::RegisterLocalNotifications()
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    const CityBuilder& city = *CityBuilder::Instance;
    const auto announceSleep = [this](NotifType type, int ticks) {
        // The tick count is passed on as the delay in seconds. NoRestaurant means that there is
        // nothing to announce.
        if (ticks != NoRestaurant)
            RegisterLocalNotification(type, ticks);
    };
    if (save.GetNotificationFirstRestaurant())
        announceSleep(NotifType::FRC, city.GetTicksForFirstRestaurantToGoSleep());
    if (save.GetNotificationLastRestaurant())
        announceSleep(NotifType::LRC, city.GetTicksForLastRestaurantToGoSleep());
    for (const NotifType reminder : {NotifType::RTN_0, NotifType::RTN_1, NotifType::RTN_2})
        RegisterLocalNotification(reminder);
    // Comes last, so that the stored list holds the ids of all the notifications registered above.
    SaveNotificationIDs();
}

void LocalNotificationsService::RegisterLocalNotification(NotifType type)
{
    if (const Notif* notif = FindTemplate(type)) {
        // 24 hours, 30 minutes and 0 seconds give 86400 + 1800 + 0 = 88200 s. Widening to 64 bits
        // before multiplying keeps large hour values from overflowing an int.
        RegisterLocalNotification(notif,
                                  std::int64_t{notif->hours} * HOURS2SECONDS
                                      + std::int64_t{notif->minutes} * MINUTES2SECONDS + notif->seconds);
    }
}

void LocalNotificationsService::RegisterLocalNotification(NotifType type, std::int64_t seconds)
{
    RegisterLocalNotification(FindTemplate(type), seconds);
}

void LocalNotificationsService::RegisterLocalNotification(const Notif* notif, std::int64_t seconds)
{
    // A type without a template arrives here as null and is skipped.
    if (!notif)
        return;
    const std::string title = LanguageData::GetLanguage("Notifications", notif->title);
    const std::string body = LanguageData::GetLanguage("Notifications", notif->body);
    Log::Info("[Notifications] {} in {} s: {} {}", EnumName(notif->type), seconds, title, body);
    // The delay is scheduled as an int, so one above 2147483647 s, about 68 years, is logged but
    // dropped; the cast below relies on this.
    if (seconds > std::numeric_limits<int>::max())
        return;

    // The size of the list numbers the ids: notifid_0 for the first, notifid_1 for the next. They
    // stay distinct because the list only grows until ClearNotifications cancels everything and
    // empties it.
    const std::string id = fmt::format("{}_{}", PREFIX_NOTIFICATION, notificationsToCancel.size());
    Notifications().Schedule({id, title, body, static_cast<int>(seconds), Assets::Path(SoundFile)},
                             [id](const std::string& error) {
                                 Log::Info("[Notifications] {}: {}", id, error.empty() ? "scheduled" : error);
                             });
    // Added without waiting for the outcome, so the list can also hold an id whose scheduling
    // failed.
    notificationsToCancel.push_back(id);
}

void LocalNotificationsService::ClearNotifications()
{
    Notifications().CancelAll();
    notificationsToCancel.clear();
}

void LocalNotificationsService::SaveNotificationIDs() const
{
    // With nothing registered, the stored list is left as it was.
    if (!notificationsToCancel.empty())
        SaveDataManager::Instance->SaveNotifsIDsToCancel(fmt::to_string(fmt::join(notificationsToCancel, ",")));
}

void LocalNotificationsService::LoadNotificationIDs()
{
    for (std::string& id : Split(SaveDataManager::Instance->GetNotifsIDsToCancel(), ','))
        notificationsToCancel.push_back(std::move(id));
    SaveDataManager::Instance->SaveNotifsIDsToCancel("");
}

const Notif* LocalNotificationsService::FindTemplate(NotifType type) const
{
    // The first template of the type wins. The pointer leads into notifs, so it must not be kept
    // across a change to that vector.
    const auto found = std::ranges::find(notifs, type, &Notif::type);
    return found == notifs.end() ? nullptr : &*found;
}

} // namespace zanto
