// Numbers and names of enumeration members, for any scoped enumeration whose values lie in 0..127.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zanto {

template <class T>
concept Enumeration = std::is_enum_v<T>;

namespace enum_detail {

// The compiler spells a template argument as "Type::Member" when it names a member and as "(Type)7" when it does not.
template <auto Value>
constexpr std::string_view MemberName()
{
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_prefix(signature.find("Value = ") + 8);
    signature = signature.substr(0, signature.find_first_of(";]"));
    const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class T, std::size_t... Values>
constexpr auto MemberNames(std::index_sequence<Values...>)
{
    return std::array{MemberName<static_cast<T>(Values)>()...};
}

template <class T>
inline constexpr auto names = MemberNames<T>(std::make_index_sequence<128>());

} // namespace enum_detail

/// The member's value, for indexing and saving.
template <Enumeration T>
constexpr int Index(T value)
{
    return static_cast<int>(value);
}

/// The member's name as written, or its number when the value names no member.
template <Enumeration T>
std::string EnumName(T value)
{
    const auto& names = enum_detail::names<T>;
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() && !names[index].empty() ? std::string(names[index]) : std::to_string(Index(value));
}

struct EnumMethods {
    /// How many members the enumeration has, a MAX among them.
    template <Enumeration T>
    static constexpr int GetEnumLenght()
    {
        int count = 0;
        for (std::string_view name : enum_detail::names<T>)
            count += name.empty() ? 0 : 1;
        return count;
    }
};

} // namespace zanto
