// Dates and played times as they are saved: one form for every locale and time zone, read without ever failing hard.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zanto {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::seconds;

/// What an unreadable date counts as.
constexpr DateTime EarliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// In UTC: "2026-12-26T12:05:09.250Z".
std::string ToStoredDateTime(DateTime time);
/// In UTC: "2026-12-26".
std::string ToStoredDate(DateTime time);
/// Reads either form; the fraction of a second may be missing.
std::optional<DateTime> TryParseDateTime(std::string_view text);

/// "01:02:03", or "4.01:02:03" from one day up.
std::string ToStoredTimeSpan(TimeSpan span);
/// Zero when the text is unreadable.
TimeSpan ParseTimeSpan(std::string_view text);

} // namespace zanto
