#include "platform/platform.h"

#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/data_folder.h"
#include "platform/desktop_clock.h"
#include "platform/desktop_notifier.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/prefs_database.h"
#include "platform/virtual_clock.h"

#include <cassert>

namespace zanto::platform {
namespace {

// The two kernel clocks are read a moment apart, so a tiny difference between them is not a sleep.
constexpr double ShortestSleep = 1;

DeviceInfo SimulatedDevice(const Simulation& simulation, Recording& recording)
{
    return {simulation.memoryMegabytes, simulation.locale,
            [&recording](const std::string& text) { recording.clipboard = text; }};
}

template <typename T>
std::function<void(const T&)> RecordInto(std::vector<T>& list)
{
    // Holds a reference, so the list must outlive the function. The std::function return type lets
    // it share a conditional expression with the real desktop function.
    return [&list](const T& item) { list.push_back(item); };
}

} // namespace

struct Platform::Services {
    Services(const Config& config, const Simulation* simulation)
        : folder(config.dataFolder.empty() ? DataFolder::Default() : config.dataFolder),
          prefs(
              std::make_unique<PrefsDatabase>(folder.Path()), [this] { return clock.Now(); },
              [this] { return folder.Remake(); }),
          desktopClock(simulation ? nullptr : std::make_unique<DesktopClock>(folder.Path() / "boot-date")),
          clock(simulation ? static_cast<TimeSource&>(simulation->clock) : *desktopClock),
          device(simulation ? SimulatedDevice(*simulation, recording) : DeviceInfo::OfThisMachine()), http(mailbox),
          links(mailbox, config.launchLink,
                simulation ? RecordInto(recording.openedLinks) : LinkService::OpenInDesktopBrowser),
          adverts(mailbox), analytics(mailbox, clock, folder.Path() / "analytics.jsonl"),
          cloud(mailbox, config.cloudFolder.empty() ? folder.Path() / "cloud" : config.cloudFolder),
          profile(mailbox, folder.Path() / "profile.json"),
          notifications(mailbox, clock, simulation ? RecordInto(recording.notifications) : ShowDesktopNotification)
    {
        clock.CatchUp();
        current = this;
    }

    ~Services()
    {
        // A newer platform may have taken over already, when it was built before this one ended;
        // its pointer must then stay.
        if (current == this)
            current = nullptr;
    }

    static Services& Current()
    {
        assert(current && "no Platform is alive");
        return *current;
    }

    static inline Services* current = nullptr;

    // Members are built in this order, whatever the initialiser list says: the mailbox before the
    // services that post to it, the recording before the functions that write into it, the desktop
    // clock before the reference to it. The preferences come before the clock that their callback
    // reads, so their constructor may store that callback but not call it.
    DataFolder folder;
    PreferenceStore prefs;
    Mailbox mailbox;
    Recording recording;
    // Null in a simulation, whose own clock is used instead.
    std::unique_ptr<DesktopClock> desktopClock;
    TimeSource& clock;
    DeviceInfo device;
    HttpClient http;
    LinkService links;
    AdvertService adverts;
    AnalyticsLog analytics;
    CloudStore cloud;
    PlayerProfile profile;
    NotificationCenter notifications;
};

Platform::Platform(const Config& config) : m_Services(std::make_unique<Services>(config, nullptr)) { }

Platform::Platform(const Config& config, const Simulation& simulation)
    : m_Services(std::make_unique<Services>(config, &simulation))
{
}

// Defined here, where Services is complete, because the unique_ptr cannot delete it from the
// header.
Platform::~Platform() = default;

void Platform::BeginFrame()
{
    // Polling comes first, so that an answer it posts is delivered in this frame and not the next.
    m_Services->http.Poll();
    m_Services->mailbox.Deliver();
}

void Platform::EndFrame()
{
    m_Services->prefs.Commit();
}

bool Platform::WakeFromSleep(const std::function<void()>& goToBackground)
{
    if (m_Services->clock.SecondsHeldBack() < ShortestSleep)
        return false;
    // The order matters: what the game stores on going to the background is committed under the
    // time of before the sleep, and only then does the clock move on.
    goToBackground();
    EndFrame();
    m_Services->clock.CatchUp();
    return true;
}

void Platform::PollInBackground()
{
    // Catching up first lets a notification that fell due during a sleep show in this same call.
    m_Services->clock.CatchUp();
    m_Services->notifications.ShowDue();
}

const std::filesystem::path& Platform::DataPath() const
{
    return m_Services->folder.Path();
}

const Recording& Platform::Recorded() const
{
    return m_Services->recording;
}

// clang-format off
PreferenceStore& Prefs() { return Platform::Services::Current().prefs; }
// As with the other accessors, the reference ends with its platform, so ask again after a new one
// takes over.
TimeSource& Clock() { return Platform::Services::Current().clock; }
DeviceInfo& Device() { return Platform::Services::Current().device; }
HttpClient& Http() { return Platform::Services::Current().http; }
LinkService& Links() { return Platform::Services::Current().links; }
AdvertService& Adverts() { return Platform::Services::Current().adverts; }
AnalyticsLog& Analytics() { return Platform::Services::Current().analytics; }
CloudStore& Cloud() { return Platform::Services::Current().cloud; }
PlayerProfile& GameServices() { return Platform::Services::Current().profile; }
NotificationCenter& Notifications() { return Platform::Services::Current().notifications; }
// clang-format on

} // namespace zanto::platform
