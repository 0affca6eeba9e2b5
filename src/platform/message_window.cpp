#include "platform/message_window.h"

#include <SDL_messagebox.h>

#include <cstdlib>
#include <cstring>

namespace zanto::platform {
namespace {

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

void ShowMessageWindow(MessageKind kind, const std::string& text)
{
    if (CanShowWindows())
        SDL_ShowSimpleMessageBox(kind == MessageKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING,
                                 "Zanto Taco", text.c_str(), nullptr);
}

} // namespace zanto::platform
