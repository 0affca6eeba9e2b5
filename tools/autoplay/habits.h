#pragma once

// When the scripted player plays, in seconds.
namespace zanto::autoplay {

inline constexpr double Minute = 60;
inline constexpr double Hour = 60 * Minute;
inline constexpr double Day = 24 * Hour;

inline constexpr double FirstSitting = 30 * Minute;
inline constexpr double Visit = 10 * Minute;
inline constexpr int VisitsPerDay = 4;
// From the start of one visit to the start of the next on the same day. What is left of the day is the night.
inline constexpr double BetweenVisits = 4.5 * Hour;

} // namespace zanto::autoplay
