/*
 * Connects to the notification server, shows one bubble and disconnects again within a single
 * call, so no connection is kept between notifications.
 */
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
    // The hint takes over the floating variant made here, so only the bubble itself has to be
    // released below.
    notify_notification_set_hint(bubble, "desktop-entry", g_variant_new_string("zanto-taco"));
    if (!notification.soundFile.empty())
        notify_notification_set_hint(bubble, "sound-file", g_variant_new_string(notification.soundFile.c_str()));

    GError* error = nullptr;
    if (!notify_notification_show(bubble, &error)) {
        // A failed show can leave the error null; g_clear_error accepts that too.
        spdlog::info("Notification not shown: {}", error ? error->message : "no notification server");
        g_clear_error(&error);
    }
    g_object_unref(bubble);
    notify_uninit();
}

} // namespace zanto::platform
