#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zanto::platform {

// What the calendar and the clock on the player's wall say at some instant.
struct LocalTime {
    int year = 1970;
    int month = 1;     // 1 to 12
    int day = 1;       // 1 to 31
    int dayOfYear = 1; // 1 to 366
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// An instant. Spans between instants are real seconds, whatever daylight saving or the time zone did in between.
struct DateTime {
    double unixSeconds = 0;

    // The first instant of the year 1: what an unreadable date counts as.
    static constexpr DateTime Earliest() { return {-62135596800.0}; }
    // The last instant that is still in the year 9999 everywhere on Earth: four digits of year are all that is read.
    static constexpr DateTime Latest() { return {253402214399.0}; }

    // Reads what ToText writes. A text without the offset, "2026-03-01 10:00:00", is local time.
    static std::optional<DateTime> Parse(std::string_view text);

    // Whole seconds of local time and its offset from UTC, the same in every locale: "2026-03-01 10:00:00+01:00". An
    // instant beyond the years 1 to 9999 is written as the nearest that Parse reads back.
    std::string ToText() const;
    LocalTime Local() const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(double seconds) const { return {unixSeconds + seconds}; }
    DateTime operator-(double seconds) const { return {unixSeconds - seconds}; }
    double operator-(DateTime earlier) const { return unixSeconds - earlier.unixSeconds; }
};

} // namespace zanto::platform
