#include "platform/message_window.h"

#include <SDL_messagebox.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace zanto::platform {
namespace {

constexpr std::string_view Option = "--message-window";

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
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0)
        return;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
}

bool ShowsOnlyAMessage(int argc, char** argv)
{
    if (argc != 4 || argv[1] != Option)
        return false;
    const bool error = std::string_view(argv[2]) == "error";
    SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING, "Zanto Taco", argv[3], nullptr);
    return true;
}

} // namespace zanto::platform
