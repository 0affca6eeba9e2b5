#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zanto::platform {

enum class MessageKind { Error, Warning };

// A message window on the desktop, titled with the game's name, that waits until the player closes it. Nothing shows
// where no window could: without a display, or with the video sent to a driver that draws nowhere.
void ShowMessageWindow(MessageKind kind, const std::string& text);
// What a fresh run of the program is given to show the window: the option, the kind and the text, broken into lines.
std::array<std::string, 3> MessageWindowArguments(MessageKind kind, const std::string& text);
// The window is shown by a fresh run of the program. Call this first in main: when this run is one, it has shown its
// message, and the status that it should end with comes back.
std::optional<int> ShowsOnlyAMessage(int argc, char** argv);

// The window is as wide as its longest line, so the text is broken into lines of at most `columns`, an East Asian wide
// character counting two. A line breaks at a space, or beside a Chinese or Japanese character, but never before a
// closing mark nor after an opening one; a word longer than a line is cut where the line is full. Line breaks of the
// text stay.
std::string WrapForMessageWindow(std::string_view text, int columns);

} // namespace zanto::platform
