#pragma once

#include "engine/engine.h"

#include <algorithm>
#include <array>

// Readers for the shapes that balance values take in the rules. Like Table's own, they reject what does not fit.
namespace zanto::scene {

// Fills a table of fixed length from a list of that length.
template <std::size_t Count>
void ReadInto(std::array<int, Count>& values, const Table& table, std::string_view key, Limits limits = NotNegative)
{
    std::ranges::copy(table.Ints(key, Count, limits), values.begin());
}

template <std::size_t Count>
void ReadInto(std::array<float, Count>& values, const Table& table, std::string_view key, Limits limits = NotNegative)
{
    std::ranges::copy(table.Floats(key, Count, limits), values.begin());
}

inline Vec2 ReadPair(const Table& table, std::string_view key, Limits limits = NotNegative)
{
    const std::vector<float> pair = table.Floats(key, 2, limits);
    return {pair[0], pair[1]};
}

// A member of an enumeration, written by its name. MAX is no member.
template <class Enum>
Enum ReadNamed(const Table& table, std::string_view key)
{
    const std::string name = table.Text(key);
    for (int value = 0; !EnumName(static_cast<Enum>(value)).empty(); ++value) {
        if (name != "MAX" && EnumName(static_cast<Enum>(value)) == name)
            return static_cast<Enum>(value);
    }
    table.Reject(key, "is not a known name");
}

} // namespace zanto::scene
