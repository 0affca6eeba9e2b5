// Zanto Taco: the options, the window and the frame loop.

#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/display/window.h"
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

// Waits, without frames or sound, until the window is restored or closed.
void SitInBackground(Window& window, Game& game, platform::Platform& platform, const Mixer& mixer)
{
    game.GoToBackground();
    mixer.SetPaused(true);
    while (window.IsMinimised() && !window.IsClosing()) {
        window.Poll(game.GetApplication(), 1);
        platform.PollInBackground();
    }
    if (window.IsClosing())
        return;
    mixer.SetPaused(false);
    game.Return();
}

void ShowSaveTrouble(Window& window)
{
    const std::string& trouble = platform::Prefs().Trouble();
    window.SetTitle(trouble.empty() ? Title : Title + " - NOT SAVING: " + trouble);
}

void Play(const Options& options)
{
    // The window comes first: without a display the data folder is not even opened.
    Window window({.title = Title});
    window.SetIcon(Sprite("kit/app-icon"));
    platform::Platform platform(options.platform);
    const Mixer mixer;
    Game game(
        platform,
        {.windowAspect = [&] { return window.Aspect(); }, .seed = std::random_device{}(), .debug = options.debug});

    for (auto last = Clock::now(), due = last; !window.IsClosing();) {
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
        ShowSaveTrouble(window);

        // Some motion is per frame, so the rate is capped whatever the display's is.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / Time::TargetFrameRate()), now);
        std::this_thread::sleep_until(due);
    }
    game.Close();
}

} // namespace
} // namespace zanto

int main(int argc, char** argv)
{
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
        zanto::Play(options);
        return 0;
    } catch (const CLI::Success& answered) {
        return app.exit(answered);
    } catch (const std::exception& error) {
        std::cerr << "zanto-taco: " << error.what() << '\n';
        return 1;
    }
}
