#pragma once

#include "core/base/singleton_as_component.h"
#include "engine/base/enums.h"

#include <cstdint>
#include <string_view>

namespace zanto {

namespace platform {
enum class NotificationPermission;
} // namespace platform

// The first restaurant closes, the last one closes, and three reminders to return.
enum class NotifType { FRC, LRC, RTN_0, RTN_1, RTN_2 };
constexpr auto NamesOf(NotifType)
{
    using enum NotifType;
    return std::to_array<MemberName<NotifType>>(
        {{FRC, "FRC"}, {LRC, "LRC"}, {RTN_0, "RTN_0"}, {RTN_1, "RTN_1"}, {RTN_2, "RTN_2"}});
}

// The template of a notification. Title and body are keys in the text group "Notifications".
struct Notif {
    std::string title;
    std::string body;
    NotifType type = NotifType::FRC;
    int days = 0; // not part of the delay
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Schedules the notifications when the game goes to the background and cancels them when it returns.
class LocalNotificationsService : public SingletonAsComponent<LocalNotificationsService> {
public:
    static constexpr const char* PREFIX_NOTIFICATION = "notifid";
    static constexpr int HOURS2SECONDS = 3600;
    static constexpr int MINUTES2SECONDS = 60;

    // Permission
    void PermissionPipeline();
    void ProcessPermissionStatus(platform::NotificationPermission status);
    void OnCancelOption();
    void OnGoToSettingsOption();
    static bool IsOnSupportedPlatform() { return true; }

    // Scheduling
    void RegisterLocalNotifications();
    void RegisterLocalNotification(NotifType type);
    void RegisterLocalNotification(NotifType type, std::int64_t seconds);
    void RegisterLocalNotification(const Notif* notif, std::int64_t seconds);
    void ClearNotifications();
    void SaveNotificationIDs() const;
    void LoadNotificationIDs();

    std::vector<Notif> notifs;
    std::vector<std::string> notificationsToCancel;

protected:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

private:
    static std::string_view StatusName(platform::NotificationPermission status);
    const Notif* FindTemplate(NotifType type) const;
    void OfferSystemSettings();
};

} // namespace zanto
