#include "platform/message_window.h"

#include <SDL_messagebox.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zanto::platform {
namespace {

constexpr std::string_view Option = "--message-window";
// What a run that shows the message ends with when it could not open its window.
constexpr int NotShown = 2;
// A display whose last window has just closed may be starting afresh (an X server with no other client does), and
// refuses a connection meanwhile.
constexpr auto DisplayPatience = std::chrono::seconds(3);
constexpr auto BetweenTries = std::chrono::milliseconds(100);

bool CanShowWindows()
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver && *driver && !std::strstr(driver, "x11") && !std::strstr(driver, "wayland"))
        return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

// The library shows its window from a child that it forks, which a process with the game's threads cannot do safely:
// the child may wait for ever on a lock that another thread held. A fresh copy of the program has no other threads.
void ShowMessageWindow(MessageKind kind, const std::string& text)
{
    if (!CanShowWindows())
        return;
    std::string option(Option);
    std::string kindName = kind == MessageKind::Error ? "error" : "warning";
    std::string message = text;
    char* arguments[] = {option.data(), option.data(), kindName.data(), message.data(), nullptr};
    for (const auto end = std::chrono::steady_clock::now() + DisplayPatience;;) {
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0)
            return;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != NotShown || std::chrono::steady_clock::now() >= end)
            return;
        std::this_thread::sleep_for(BetweenTries);
    }
}

std::optional<int> ShowsOnlyAMessage(int argc, char** argv)
{
    if (argc != 4 || argv[1] != Option)
        return std::nullopt;
    const bool error = std::string_view(argv[2]) == "error";
    if (SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING, "Zanto Taco", argv[3], nullptr)
        != 0)
        return NotShown;
    return 0;
}

} // namespace zanto::platform
