#pragma once

#include "platform/date_time.h"

#include <functional>
#include <string>
#include <vector>

namespace zanto::platform {

class Mailbox;
class TimeSource;

enum class NotificationPermission { NotDetermined, Denied, Authorized, Provisional };

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    int seconds = 0; // from its scheduling until it is shown, once
    std::string soundFile;
};

// Notifications that are shown at their due time while the game is minimised. The desktop asks for no permission, so
// it counts as given; SetPermission lets a test play a system that does.
class NotificationCenter {
public:
    using Presenter = std::function<void(const Notification&)>;
    using PermissionCallback = std::function<void(NotificationPermission)>;

    NotificationCenter(Mailbox& mailbox, const TimeSource& clock, Presenter presenter);

    // Permission
    void GetSettings(PermissionCallback done);
    void RequestPermission(PermissionCallback done);
    // The desktop has no settings page for the game, so going there is taken as switching notifications on.
    void OpenSystemSettings() { m_Permission = NotificationPermission::Authorized; }
    void SetPermission(NotificationPermission permission) { m_Permission = permission; }

    // Scheduling. `done` gets an error text, empty on success.
    void Schedule(Notification notification, std::function<void(const std::string& error)> done);
    void CancelAll() { m_Scheduled.clear(); }
    void ShowDue();

    struct Scheduled {
        DateTime due;
        Notification notification;
    };
    // Soonest first.
    const std::vector<Scheduled>& Pending() const { return m_Scheduled; }

private:
    Mailbox& m_Mailbox;
    const TimeSource& m_Clock;
    Presenter m_Presenter;
    NotificationPermission m_Permission = NotificationPermission::Authorized;
    std::vector<Scheduled> m_Scheduled;
};

NotificationCenter& Notifications();

} // namespace zanto::platform
