#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zanto::platform {

enum class MessageKind { Error, Warning };

// A message window on the desktop, titled with the game's name, that waits until the player closes it. Nothing shows
// where no window could: without a display, or with the video sent to a driver that draws nowhere.
void ShowMessageWindow(MessageKind kind, const std::string& text);
// The window is shown by a fresh run of the program. Call this first in main: when this run is one, it has shown its
// message, and the status that it should end with comes back.
std::optional<int> ShowsOnlyAMessage(int argc, char** argv);

} // namespace zanto::platform
