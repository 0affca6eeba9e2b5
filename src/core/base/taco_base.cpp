/*
 * Formats amounts, durations and rich text for the screens, sorts values into analytics buckets
 * and draws weighted random indices. The rich text helpers build on one another: GetBracesFormat
 * wraps an icon and its text, then colours the whole. Amounts pass through To4DFormat, which hands
 * large ones to ScaleDigits for shortening, and that asks ScaleLetter for the suffix. Durations
 * are counted in ticks of one second.
 */
#include "core/base/taco_base.h"

#include "core/shared/sprite_resources.h"
#include "core/time/time_manager.h"
#include "economy/counters/score_display.h"
#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace zanto {
namespace {

constexpr double FirstScaledAmount = 9999;
constexpr int SecondsPerHour = 3600;

// "1234567" becomes "1.234M".
std::string ScaleDigits(std::string_view digits)
{
    // Takes bare digits, at least one, without a sign. For "1234567", whole is 6 % 3 + 1 = 1 and
    // group is 6 / 3 = 2; the cut after the point is 4 - 1 = 3 digits long, which keeps four in
    // all.
    const std::size_t whole = (digits.size() - 1) % 3 + 1;
    const int group = static_cast<int>((digits.size() - 1) / 3);
    return fmt::format("{}.{}{}", digits.substr(0, whole), digits.substr(whole, 4 - whole),
                       TacoBase::ScaleLetter(group));
}

template <class Weight>
int ChooseAmong(std::span<const Weight> weights)
{
    const int count = static_cast<int>(weights.size());
    // The sum is taken in long long, so that neither byte nor int weights overflow it. With
    // weights 1 and 3, a draw of 0.5 gives left = 2: the first weight takes 1 off, and the
    // remaining 1 is below 3, so index 1 wins.
    float left = Random::Real(0, 1) * static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0LL));
    for (int i = 0; i < count; ++i) {
        if (left < static_cast<float>(weights[i]))
            return i;
        left -= static_cast<float>(weights[i]);
    }
    // Reached when no weight took the draw, as when they are all 0. An empty span gives -1, so
    // callers must check before they use it as an index.
    return count - 1;
}

} // namespace

void TacoBase::TimeInternal::SetValuesFromTicks(int ticks)
{
    // The clamp keeps the hours small enough for their byte. 3725 ticks become 1 hour, 2 minutes
    // and 5 seconds.
    ticks = std::clamp(ticks, 0, TimeManager::m_TicksPerDay);
    hours = static_cast<std::uint8_t>(ticks / SecondsPerHour);
    minutes = static_cast<std::uint8_t>(ticks % SecondsPerHour / 60);
    seconds = static_cast<float>(ticks % 60);
}

const std::string& TacoBase::TimeInternal::ToString()
{
    // Nothing is padded with zeros. The reference returned is to strFormat, so the next call
    // changes the text behind it.
    strFormat = fmt::format("{}:{}:{}", hours, minutes, seconds);
    return strFormat;
}

std::string TacoBase::GetInlineStr(InlineGraphID id)
{
    return fmt::format("<color=white><sprite={}></color>", Index(id));
}

std::string TacoBase::GetStringColorized(std::string_view text, DorvoColor color)
{
    return fmt::format("<color=#{}>{}</color>", SpriteResources::GetHexColor(Index(color)), text);
}

std::string TacoBase::WithIcon(InlineGraphID id, std::string_view text, DorvoColor color)
{
    return GetInlineStr(id) + GetStringColorized(text, color);
}

std::string TacoBase::GetBracesFormat(InlineGraphID id, std::string_view text)
{
    return GetStringColorized(fmt::format("({}{})", GetInlineStr(id), text), DorvoColor::GREENPASTEL);
}

std::string TacoBase::GetHexCode(Color color)
{
    // Channels outside 0 to 1 are clamped, so each one takes exactly two hex digits, in the order
    // red, green, blue, alpha.
    const auto byte = [](float channel) { return std::clamp(SaturateToInt(channel * 255.0f), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string TacoBase::To4DFormat(double amount)
{
    // An infinity has no digits to cut, so the largest amount stands in for it, with its sign
    // kept.
    if (std::isinf(amount))
        amount = std::copysign(MAXTACOS, amount);
    return amount >= FirstScaledAmount ? ScaleDigits(ToFixed(amount)) : ToFixed(amount);
}

std::string TacoBase::To4DFormat(float amount)
{
    return To4DFormat(static_cast<double>(amount >= FirstScaledAmount ? std::floor(amount) : amount));
}

// The head-up display holds the letters; amounts formatted without it take its defaults.
std::string_view TacoBase::ScaleLetter(int group)
{
    // Built on the first call and kept, because the view returned points into one of these two
    // lists.
    static const std::vector<std::string> defaults = ScoreDisplay::DefaultScalesLetters();
    const std::vector<std::string>& letters = ScoreDisplay::Instance && !ScoreDisplay::Instance->m_ScalesLetters.empty()
        ? ScoreDisplay::Instance->m_ScalesLetters
        : defaults;
    return letters[std::clamp(group, 0, static_cast<int>(letters.size()) - 1)];
}

std::string TacoBase::ToTimeFormat(int ticks)
{
    const int minutes = ticks % SecondsPerHour / 60;
    if (ticks < SecondsPerHour)
        return fmt::format("{:02}m{:02}s", minutes, ticks % 60);
    // Seconds are dropped here and hours do not wrap: 90000 ticks read "25h00m".
    return fmt::format("{:02}h{:02}m", ticks / SecondsPerHour, minutes);
}

std::string TacoBase::ToAnalyticInterval(double value, int groupStart)
{
    constexpr int width = 5;
    constexpr int highest = 30;

    const int whole = SaturateToInt(std::floor(value));
    if (whole < 0)
        return "-1";
    if (whole < groupStart)
        return std::to_string(whole);
    if (whole > highest)
        return fmt::format("> {}", highest);
    // The upper end belongs to the bucket. With groupStart 5, a whole of 10 gives (10 - 5 - 1) / 5
    // = 0 and "5 - 10", while 11 gives "10 - 15". For 5 itself, -1 / 5 truncates to 0, so it joins
    // the first bucket.
    const int from = groupStart + width * ((whole - groupStart - 1) / width);
    return fmt::format("{} - {}", from, from + width);
}

std::string TacoBase::GetDaysPassed(std::string_view since)
{
    using platform::DateTime;
    // This is the start of the day for a date without a time. If `since` parses as it stands, the
    // next line prefers that moment; if neither form parses, the earliest date counts.
    const DateTime day = DateTime::Parse(fmt::format("{} 00:00:00", since)).value_or(DateTime::Earliest());
    const double seconds = TimeManager::Now() - DateTime::Parse(since).value_or(day);
    return ToAnalyticInterval(seconds / TimeManager::m_TicksPerDay, 5);
}

int TacoBase::Choose(std::span<const int> weights)
{
    return ChooseAmong(weights);
}

int TacoBase::Choose(std::span<const std::uint8_t> weights)
{
    return ChooseAmong(weights);
}

std::size_t TacoBase::RandomIndex(std::size_t from, std::size_t end)
{
    // RandomizeList uses the result directly as an index, so `end` itself must not be drawn.
    return static_cast<std::size_t>(Random::Int(static_cast<int>(from), static_cast<int>(end)));
}

} // namespace zanto
