#include "platform/desktop_notifier.h"

#include "platform/notifications.h"

#include <libnotify/notify.h>
#include <spdlog/spdlog.h>

namespace zanto::platform {

void ShowDesktopNotification(const Notification& notification)
{
    if (!notify_init("Zanto Taco"))
        return;

    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), "zanto-taco");
    notify_notification_set_hint(bubble, "desktop-entry", g_variant_new_string("zanto-taco"));
    // A desktop plays its own theme's chime in place of a sound that the game brings.
    if (!notification.soundFile.empty())
        notify_notification_set_hint(bubble, "sound-name", g_variant_new_string("message-new-instant"));

    GError* error = nullptr;
    if (!notify_notification_show(bubble, &error)) {
        spdlog::info("Notification not shown: {}", error ? error->message : "no notification server");
        g_clear_error(&error);
    }
    g_object_unref(bubble);
    notify_uninit();
}

} // namespace zanto::platform
