#pragma once

#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <optional>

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

// A member of an enumeration, written by its name.
template <class Enum>
Enum ReadNamed(const Table& table, std::string_view key)
{
    if (const std::optional<Enum> member = EnumNamed<Enum>(table.Text(key)))
        return *member;
    table.Reject(key, "is not a known name");
}

// Fills a table of fixed length from a list of names of that length.
template <class Enum, std::size_t Count>
requires std::is_enum_v<Enum>
void ReadInto(std::array<Enum, Count>& values, const Table& table, std::string_view key)
{
    const std::vector<std::string> names = table.Texts(key, Count);
    for (std::size_t i = 0; i < Count; ++i) {
        const std::optional<Enum> member = EnumNamed<Enum>(names[i]);
        if (!member)
            table.Reject(key, fmt::format("holds \"{}\", which is not a known name", names[i]));
        values[i] = *member;
    }
}

} // namespace zanto::scene
