#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Played time, and the text it is saved as.
namespace zanto {

using TimeSpan = std::chrono::seconds;

// "01:02:03", or "4.01:02:03" from one day up.
std::string ToStoredTimeSpan(TimeSpan span);
// Zero when the text is unreadable.
TimeSpan ParseTimeSpan(std::string_view text);

} // namespace zanto
