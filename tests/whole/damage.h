#pragma once

#include "platform/prefs.h"

#include <climits>
#include <cmath>
#include <optional>
#include <regex>

namespace zanto {

using platform::PrefValue;

// The ways in which a stored value goes bad.
struct Damage {
    const char* name;
    // What becomes of an integer, a float and a text; nothing deletes the key.
    std::optional<PrefValue> (*apply)(const PrefValue&);
};

// A record keeps its shape, so that the damage gets past whatever counts its fields.
inline PrefValue WithNumbers(const PrefValue& value, int whole, float real, const char* text)
{
    static const std::regex number(R"(-?[0-9.]+(E[-+][0-9]+)?)");
    if (const auto* record = std::get_if<std::string>(&value))
        return std::regex_replace(*record, number, text);
    return std::holds_alternative<int>(value) ? PrefValue(whole) : PrefValue(real);
}

inline void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

using Damaged = std::optional<PrefValue>;
inline constexpr Damage Damages[] = {
    {"missing", [](const PrefValue&) -> Damaged { return std::nullopt; }},
    {"wrong_type", [](const PrefValue& value) -> Damaged { return value.index() == 0 ? PrefValue(2.5f) : 7; }},
    {"empty", [](const PrefValue&) -> Damaged { return ""; }},
    {"negative", [](const PrefValue& value) -> Damaged { return WithNumbers(value, INT_MIN, -3e38f, "-7"); }},
    {"huge", [](const PrefValue& value) -> Damaged { return WithNumbers(value, INT_MAX, 3e38f, "2147483647"); }},
    {"vast", [](const PrefValue& value) -> Damaged { return WithNumbers(value, 99, INFINITY, "1.7E+308"); }},
    {"garbage", [](const PrefValue& value) -> Damaged { return WithNumbers(value, -1, NAN, "NaN#{}%s\xff<b>@$$:,"); }},
};

inline void Inflict(const Damage& damage, platform::PrefTable& values, const std::string& key)
{
    if (const Damaged replacement = damage.apply(values.at(key)))
        values[key] = *replacement;
    else
        values.erase(key);
}

} // namespace zanto
