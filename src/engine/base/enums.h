#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zanto {

template <class E>
requires std::is_enum_v<E>
constexpr int Index(E value)
{
    return static_cast<int>(value);
}

// Whether `index` names an element of `list`.
template <class List>
constexpr bool InRange(const List& list, long long index)
{
    return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
}

namespace detail {

// The compiler spells a template argument out in the function's name: "... [with auto Value = Fruit::Lime; ...]".
template <auto Value>
consteval std::string_view SpelledName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = ") + 8);
    name = name.substr(0, name.find_first_of(";]"));
    return name.starts_with('(') ? std::string_view{} : name.substr(name.rfind(':') + 1);
}

template <class E, std::size_t... I>
consteval auto SpelledNames(std::index_sequence<I...>)
{
    return std::array<std::string_view, sizeof...(I)>{SpelledName<static_cast<E>(I)>()...};
}

} // namespace detail

// The name of an enumeration's member as it is written in the code. Empty for a value that is no member, or above 111.
template <class E>
std::string_view EnumName(E value)
{
    static constexpr auto names = detail::SpelledNames<E>(std::make_index_sequence<112>());
    return InRange(names, Index(value)) ? names[Index(value)] : std::string_view{};
}

} // namespace zanto
