#pragma once

#include "platform/notifications.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zanto::platform {

class VirtualClock;

struct Config {
    std::filesystem::path dataFolder;  // empty: $XDG_DATA_HOME/zanto-taco
    std::filesystem::path cloudFolder; // empty: "cloud" inside the data folder
    std::string launchLink;
};

// The outside world of a scripted game. Files and HTTP stay real.
struct Simulation {
    VirtualClock& clock; // must outlive the platform
    std::string locale = "en";
    int memoryMegabytes = 4096;
};

// What a scripted game would have sent to the desktop.
struct Recording {
    std::vector<std::string> openedLinks;
    std::vector<Notification> notifications;
    std::string clipboard;
};

// Everything that touches the machine. It owns one of each service and, while it lives, is the platform that Prefs(),
// Clock() and the other accessors lead to. Destroying it saves nothing: changes since the last EndFrame are lost, as
// in a crash.
class Platform {
public:
    // Both throw std::runtime_error, with one line for the player, when the data folder or the save cannot be used.
    explicit Platform(const Config& config);
    Platform(const Config& config, const Simulation& simulation);
    ~Platform();

    // Delivers the services' answers.
    void BeginFrame();
    // Commits the preference changes. Call it also after telling the game of a background or a quit.
    void EndFrame();

    // Call before every frame. If the machine has slept, runs `goToBackground` while the clocks still show the time of
    // before the sleep, lets them catch up and returns true; the caller then tells the game that it has returned.
    bool WakeFromSleep(const std::function<void()>& goToBackground);
    // Call about once a second while minimised, and only then: shows the notifications that have fallen due, and counts
    // any sleep.
    void PollInBackground();

    const std::filesystem::path& DataPath() const;
    // Stays empty on the real desktop.
    const Recording& Recorded() const;

    struct Services;

private:
    std::unique_ptr<Services> m_Services;
};

} // namespace zanto::platform
