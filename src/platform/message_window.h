#pragma once

#include <string>

namespace zanto::platform {

enum class MessageKind { Error, Warning };

// A message window on the desktop, titled with the game's name, that waits until the player closes it. Nothing shows
// where no window could: without a display, or with the video sent to a driver that draws nowhere.
void ShowMessageWindow(MessageKind kind, const std::string& text);
// The window is shown by a fresh run of the program. Call this first in main: true when this run is one, which has then
// shown its message and should end.
bool ShowsOnlyAMessage(int argc, char** argv);

} // namespace zanto::platform
