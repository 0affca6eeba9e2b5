/*
 * Reads and writes the numbers and separated records of a save. The parsers all end in TryParse,
 * which gives a value only if the whole text is one finite number; the forms with a fallback put
 * it in place of a refusal. StoredFields owns the pieces that Split cuts and feeds them to the
 * same parsers, so a short record yields fallbacks, not an error.
 */
#include "core/base/stored_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace zanto {
namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    text = Trimmed(text);
    // std::from_chars takes no leading plus, so one is dropped: "+7" reads as 7, while "+-7" keeps
    // its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const char* const end = std::to_address(text.end());
    const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value);
    // Without the check on stop, "12abc" would read as 12. For floating types from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        // When no separator is left, the piece is the whole rest: "3##" gives "3", "" and "".
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const int> values, std::string_view separator)
{
    return fmt::format("{}", fmt::join(values, separator));
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParse<double>(text);
}

int ParseInt(std::string_view text, int fallback)
{
    return TryParseInt(text).value_or(fallback);
}

float ParseFloat(std::string_view text, float fallback)
{
    return TryParseFloat(text).value_or(fallback);
}

double ParseDouble(std::string_view text, double fallback)
{
    return TryParseDouble(text).value_or(fallback);
}

std::vector<int> ParseInts(std::string_view text, char separator, std::size_t count)
{
    const StoredFields fields(text, separator);
    std::vector<int> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = fields.Int(static_cast<int>(i));
    return values;
}

std::string ToStoredText(double value)
{
    return fmt::format("{:.15G}", value);
}

std::string ToStoredText(float value)
{
    return fmt::format("{}", value);
}

int SaturatingAdd(int a, int b)
{
    // A double holds the sum of two ints exactly, so 2147483647 + 1 arrives as 2147483648 and does
    // not overflow on the way.
    return SaturateToInt(static_cast<double>(a) + b);
}

std::string_view StoredFields::Text(int index) const
{
    // The view points into m_Fields and must not outlive this object.
    return InRange(m_Fields, index) ? std::string_view(m_Fields[index]) : std::string_view();
}

} // namespace zanto
