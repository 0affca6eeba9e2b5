/*
 * Converts a played-time span to its stored text and back, so that what one function writes the
 * other can read.
 */
#include "core/time/time_span.h"

#include "core/base/stored_text.h"

#include <fmt/format.h>

namespace zanto {

using namespace std::chrono;

std::string ToStoredTimeSpan(TimeSpan span)
{
    // 93784 seconds split into 1 whole day and a rest of 02:03:04, giving "1.02:03:04"; without a
    // whole day the part before the dot is left out.
    const auto wholeDays = floor<days>(span);
    const hh_mm_ss rest(span - wholeDays);
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    return wholeDays.count() > 0 ? fmt::format("{}.{}", wholeDays.count(), clock) : clock;
}

TimeSpan ParseTimeSpan(std::string_view text)
{
    constexpr int unreadable = -1;

    // "4.01:02:03" splits at the colons into "4.01", "02" and "03"; the first field then splits at
    // the dot into days and hours.
    const StoredFields clock(text, ':');
    const StoredFields lead(clock.Text(0), '.');
    if (clock.Count() != 3 || lead.Count() > 2)
        return {};

    const int d = lead.Count() == 2 ? lead.Int(0, unreadable) : 0;
    const int h = lead.Int(lead.Count() - 1, unreadable);
    const int m = clock.Int(1, unreadable);
    const double s = clock.Double(2, unreadable);
    if (d < 0 || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s >= 60)
        return {};
    // A fraction of a second is cut off: "00:00:03.9" gives 3 seconds.
    return days(d) + hours(h) + minutes(m) + seconds(static_cast<int>(s));
}

} // namespace zanto
