#pragma once

namespace zanto::platform {

struct Notification;

// Hands a notification to the desktop's notification server. Without one, nothing happens.
void ShowDesktopNotification(const Notification& notification);

} // namespace zanto::platform
