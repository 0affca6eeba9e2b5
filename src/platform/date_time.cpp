/*
 * Converts instants to local text with a UTC offset and back. Parse checks shape and calendar
 * before doing arithmetic, then applies the text's offset, or the local time zone if there is
 * none. ToText and Local both split an instant through LocalFields, so their results follow the
 * process's time zone.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace zanto::platform {
namespace {

constexpr std::string_view DateShape = "0000-00-00 00:00:00";
constexpr std::string_view OffsetShape = "00:00";

// True when the text has a digit wherever the shape has a 0, and the shape's own character elsewhere.
bool HasShape(std::string_view text, std::string_view shape)
{
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '0' ? !isDigit : text[i] != shape[i])
            return false;
    }
    return true;
}

// The caller must have checked the shape: characters are taken as digits unseen.
int Number(std::string_view text, std::size_t from, std::size_t digits)
{
    int value = 0;
    for (const char digit : text.substr(from, digits))
        value = value * 10 + (digit - '0');
    return value;
}

std::optional<std::tm> ReadFields(std::string_view text)
{
    if (!HasShape(text, DateShape))
        return std::nullopt;
    std::tm fields{};
    // A tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
    fields.tm_year = Number(text, 0, 4) - 1900;
    fields.tm_mon = Number(text, 5, 2) - 1;
    fields.tm_mday = Number(text, 8, 2);
    fields.tm_hour = Number(text, 11, 2);
    fields.tm_min = Number(text, 14, 2);
    fields.tm_sec = Number(text, 17, 2);
    // Lets mktime work out whether daylight saving applies.
    fields.tm_isdst = -1;

    // mktime and timegm would roll 30 February over into March instead of refusing it.
    const auto date = std::chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!date.ok() || fields.tm_hour > 23 || fields.tm_min > 59 || fields.tm_sec > 59)
        return std::nullopt;
    return fields;
}

std::tm LocalFields(DateTime instant)
{
    // Rounds down, also before 1970: -0.5 belongs to second -1, where a plain cast would give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(instant.unixSeconds));
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    auto fields = ReadFields(text.substr(0, DateShape.size()));
    if (!fields)
        return std::nullopt;

    // ReadFields has proved the text long enough; on a shorter one this substr would throw.
    const std::string_view offset = text.substr(DateShape.size());
    if (offset.empty())
        return DateTime{static_cast<double>(std::mktime(&*fields))};
    if ((offset[0] != '+' && offset[0] != '-') || !HasShape(offset.substr(1), OffsetShape))
        return std::nullopt;

    // The sign covers hours and minutes alike: "-03:30" gives 210 * -60 = -12600. Subtracting it
    // from the fields read as UTC moves 10:00 to 13:30 UTC.
    const int ahead = (Number(offset, 1, 2) * 60 + Number(offset, 4, 2)) * (offset[0] == '-' ? -60 : 60);
    return DateTime{static_cast<double>(timegm(&*fields) - ahead)};
}

std::string DateTime::ToText() const
{
    constexpr double Day = 86400;
    // The extra day keeps zones behind UTC from showing the earliest instant as a date in year 0.
    const std::tm t = LocalFields({std::clamp(unixSeconds, Earliest().unixSeconds + Day, Latest().unixSeconds)});
    const long offsetMinutes = std::labs(t.tm_gmtoff) / 60;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, t.tm_gmtoff < 0 ? '-' : '+', offsetMinutes / 60,
                       offsetMinutes % 60);
}

LocalTime DateTime::Local() const
{
    const std::tm t = LocalFields(*this);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_yday + 1, t.tm_hour, t.tm_min, t.tm_sec};
}

} // namespace zanto::platform
