// Zanto Taco: the options, the window and the frame loop.

#include "app/game.h"
#include "app/save_trouble.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/display/window.h"
#include "platform/device.h"
#include "platform/endings.h"
#include "platform/message_window.h"
#include "platform/out_of_memory.h"
#include "platform/platform.h"
#include "platform/prefs.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <thread>

namespace zanto {
namespace {

using Clock = std::chrono::steady_clock;

const std::string Title = "Zanto Taco";

struct Options {
    platform::Config platform;
    bool debug = false;
};

// The player closes the window, or the desktop asks with a signal.
bool IsClosing(const Window& window)
{
    return window.IsClosing() || platform::IsEndRequested();
}

// Waits, without frames or sound, until the window is restored or closed.
void SitInBackground(Window& window, Game& game, platform::Platform& platform, const Mixer& mixer)
{
    game.GoToBackground();
    mixer.SetPaused(true);
    while (window.IsMinimised() && !IsClosing(window)) {
        window.Poll(game.GetApplication(), 1);
        platform.PollInBackground();
    }
    if (IsClosing(window))
        return;
    mixer.SetPaused(false);
    game.Return();
}

// On standard error for a terminal, and in a message window for a game started from its desktop entry.
void Say(std::string_view line, const std::string& forThePlayer, platform::MessageKind kind)
{
    std::cerr << "zanto-taco: " << line << '\n';
    platform::StopCatchingEndRequests();
    platform::ShowMessageWindow(kind, forThePlayer);
}

// 0 when the game is saved to the end, 1 when it is not.
int Play(const Options& options)
{
    platform::CatchEndRequests();
    // The window comes first: without a display the data folder is not even opened.
    Window window({.title = Title});
    window.SetIcon(Sprite("kit/app-icon"));
    platform::Platform platform(options.platform);
    const Mixer mixer;
    Game game(
        platform,
        {.windowAspect = [&] { return window.Aspect(); }, .seed = std::random_device{}(), .debug = options.debug});

    // Whatever the game can still save, it saves; the window has gone with the display, so there is no other word.
    SaveTrouble trouble;
    window.OnDisplayLost([&] {
        game.Close();
        std::cerr << "zanto-taco: the display has gone; "
                  << (trouble.SaveAtLast() ? "the game is saved" : trouble.Line()) << '\n';
    });

    for (auto last = Clock::now(), due = last; !IsClosing(window);) {
        window.Poll(game.GetApplication());
        if (window.IsMinimised()) {
            SitInBackground(window, game, platform, mixer);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        game.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        window.Draw(game.GetApplication());
        window.Present();
        window.SetTitle(trouble.Title(Title));

        // Some motion is per frame, so the rate is capped whatever the display's is.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / Time::TargetFrameRate()), now);
        std::this_thread::sleep_until(due);
    }
    game.Close();
    if (trouble.SaveAtLast())
        return 0;
    Say(trouble.Line(), trouble.Loss(), platform::MessageKind::Warning);
    return 1;
}

} // namespace
} // namespace zanto

int main(int argc, char** argv)
{
    if (const auto status = zanto::platform::ShowsOnlyAMessage(argc, argv))
        return *status;
    zanto::platform::DropUnreadableLocale();
    zanto::platform::SayWhenACrashRunsOutOfMemory();
    zanto::Options options;
    CLI::App app("Zanto Taco, an idle game about a taco business.", "zanto-taco");
    app.set_version_flag("--version", zanto::Title + " " ZANTO_VERSION);
    app.add_option("--data-dir", options.platform.dataFolder, "Where the game is saved ($XDG_DATA_HOME/zanto-taco)");
    app.add_option("--cloud-dir", options.platform.cloudFolder,
                   "Where the cloud copy goes (cloud, in the data folder)");
    app.add_flag("--debug", options.debug, "Switch on the developers' aids and the full log");
    app.add_option("link", options.platform.launchLink, "The link that the game is opened with");

    try {
        app.parse(argc, argv);
        zanto::Log::SetLevel(options.debug ? zanto::Log::Level::Info : zanto::Log::Level::Error);
        return zanto::Play(options);
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    } catch (const std::exception& error) {
        if (zanto::platform::IsOutOfMemory(error)) {
            zanto::Say(zanto::platform::OutOfMemoryLine(), zanto::platform::OutOfMemoryMessage(),
                       zanto::platform::MessageKind::Error);
            return 1;
        }
        zanto::Say(error.what(), std::string("Zanto Taco cannot start: ") + error.what(),
                   zanto::platform::MessageKind::Error);
        return 1;
    }
}
