/*
 * Keeps the scheduled notifications sorted by due time, so that showing takes them from the front
 * until one still lies ahead, and hands its answers to the mailbox instead of calling back at
 * once.
 */
#include "platform/notifications.h"

#include "platform/clock.h"
#include "platform/mailbox.h"

#include <algorithm>

namespace zanto::platform {

NotificationCenter::NotificationCenter(Mailbox& mailbox, const TimeSource& clock, Presenter presenter)
    : m_Mailbox(mailbox), m_Clock(clock), m_Presenter(std::move(presenter))
{
}

void NotificationCenter::GetSettings(PermissionCallback done)
{
    // The answer carries the permission as it stood at the call, even if it changes before
    // delivery.
    m_Mailbox.Post([done = std::move(done), permission = m_Permission] { done(permission); });
}

void NotificationCenter::RequestPermission(PermissionCallback done)
{
    // Only an undecided permission is settled by asking; a denied one stays denied.
    if (m_Permission == NotificationPermission::NotDetermined)
        m_Permission = NotificationPermission::Authorized;
    GetSettings(std::move(done));
}

void NotificationCenter::Schedule(Notification notification, std::function<void(const std::string&)> done)
{
    const bool permitted =
        m_Permission == NotificationPermission::Authorized || m_Permission == NotificationPermission::Provisional;
    if (permitted) {
        const DateTime due = m_Clock.Now() + notification.seconds;
        // Equal times keep the order of their scheduling: with 10, 20 and 20 waiting, a new 20
        // goes fourth.
        const auto place = std::ranges::upper_bound(m_Scheduled, due, {}, &Scheduled::due);
        m_Scheduled.insert(place, {due, std::move(notification)});
    }
    m_Mailbox.Post([done = std::move(done), permitted] { done(permitted ? "" : "notifications are not permitted"); });
}

void NotificationCenter::ShowDue()
{
    while (!m_Scheduled.empty() && m_Scheduled.front().due <= m_Clock.Now()) {
        m_Presenter(m_Scheduled.front().notification);
        m_Scheduled.erase(m_Scheduled.begin());
    }
}

} // namespace zanto::platform
