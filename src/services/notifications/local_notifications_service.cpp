#include "services/notifications/local_notifications_service.h"

#include "core/base/stored_text.h"
#include "core/save/save_data_manager.h"
#include "core/text/language_data.h"
#include "economy/city/city_builder.h"
#include "engine/base/assets.h"
#include "engine/engine.h"
#include "platform/notifications.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {
namespace {

using platform::NotificationPermission;
using platform::Notifications;

constexpr int NoRestaurant = -1;
constexpr const char* SoundFile = "audio/effects/sndnotif.wav";

} // namespace

void LocalNotificationsService::OnFirstFrame()
{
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
    Log::Info("[Notifications] Checking the permission");
    Notifications().GetSettings(Guard([this](NotificationPermission status) { ProcessPermissionStatus(status); }));
}

void LocalNotificationsService::ProcessPermissionStatus(NotificationPermission status)
{
    const auto log = [](NotificationPermission known) { Log::Info("[Notifications] Permission: {}", EnumName(known)); };
    log(status);
    if (status == NotificationPermission::Denied)
        OfferSystemSettings();
    else if (status == NotificationPermission::NotDetermined)
        Notifications().RequestPermission(log);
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
        if (ticks != NoRestaurant)
            RegisterLocalNotification(type, ticks);
    };
    if (save.GetNotificationFirstRestaurant())
        announceSleep(NotifType::FRC, city.GetTicksForFirstRestaurantToGoSleep());
    if (save.GetNotificationLastRestaurant())
        announceSleep(NotifType::LRC, city.GetTicksForLastRestaurantToGoSleep());
    for (const NotifType reminder : {NotifType::RTN_0, NotifType::RTN_1, NotifType::RTN_2})
        RegisterLocalNotification(reminder);
    SaveNotificationIDs();
}

void LocalNotificationsService::RegisterLocalNotification(NotifType type)
{
    if (const Notif* notif = FindTemplate(type)) {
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
    if (!notif)
        return;
    const std::string title = LanguageData::GetLanguage("Notifications", notif->title);
    const std::string body = LanguageData::GetLanguage("Notifications", notif->body);
    Log::Info("[Notifications] {} in {} s: {} {}", EnumName(notif->type), seconds, title, body);
    if (seconds > std::numeric_limits<int>::max())
        return;

    const std::string id = fmt::format("{}_{}", PREFIX_NOTIFICATION, notificationsToCancel.size());
    Notifications().Schedule({id, title, body, static_cast<int>(seconds), Assets::Path(SoundFile)},
                             [id](const std::string& error) {
                                 Log::Info("[Notifications] {}: {}", id, error.empty() ? "scheduled" : error);
                             });
    notificationsToCancel.push_back(id);
}

void LocalNotificationsService::ClearNotifications()
{
    Notifications().CancelAll();
    notificationsToCancel.clear();
}

void LocalNotificationsService::SaveNotificationIDs() const
{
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
    const auto found = std::ranges::find(notifs, type, &Notif::type);
    return found == notifs.end() ? nullptr : &*found;
}

} // namespace zanto
