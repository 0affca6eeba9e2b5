#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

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

// A member of an enumeration and the name it goes by.
template <class E>
struct MemberName {
    E member;
    std::string_view name;
};

// An enumeration's members go by names written out beside it, for the log and for the data that knows them by name:
// tables, texts, saves and services. Renaming a member leaves its name, and so the data, alone.
//
//   enum class Fruit { Lime, Mango, MAX };
//   constexpr auto NamesOf(Fruit)
//   {
//       using enum Fruit;
//       return std::to_array<MemberName<Fruit>>({{Lime, "Lime"}, {Mango, "Mango"}});
//   }
//
// The compiler checks that no member and no name comes twice, and, where a member named MAX counts the others, that
// each of them has a name.
template <class E>
concept Named = std::is_enum_v<E> && requires(E value)
{
    NamesOf(value);
};

namespace detail {

template <class E, std::size_t Count>
consteval bool AllApart(const std::array<MemberName<E>, Count>& names)
{
    for (std::size_t i = 0; i < Count; ++i) {
        if (names[i].name.empty())
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (names[i].member == names[j].member || names[i].name == names[j].name)
                return false;
        }
    }
    return true;
}

// Where a member named MAX counts the others, whether each of them has a name.
template <class E, std::size_t Count>
consteval bool AllCounted(const std::array<MemberName<E>, Count>& names)
{
    if constexpr (requires { E::MAX; }) {
        for (const MemberName<E>& name : names) {
            if (Index(name.member) < 0 || Index(name.member) >= Index(E::MAX))
                return false;
        }
        return static_cast<int>(Count) == Index(E::MAX);
    }
    return true;
}

template <class E>
constexpr int IndexOf(const MemberName<E>& name)
{
    return Index(name.member);
}

// The names by value from the lowest, with gaps for the values that are no member.
template <class E>
struct ByValue {
    static constexpr auto names = NamesOf(E{});
    static_assert(AllApart(names), "two members or two names are the same, or a name is empty");
    static_assert(AllCounted(names), "a member has no name");

    static constexpr int lowest = IndexOf(std::ranges::min(names, {}, IndexOf<E>));
    static constexpr int highest = IndexOf(std::ranges::max(names, {}, IndexOf<E>));

    static constexpr auto table = [] {
        std::array<std::string_view, static_cast<std::size_t>(highest - lowest + 1)> byValue{};
        byValue.fill(""); // an empty text, which unlike a default view the compiler can read as a constant
        for (const MemberName<E>& name : names)
            byValue[static_cast<std::size_t>(Index(name.member) - lowest)] = name.name;
        return byValue;
    }();
};

} // namespace detail

// The name of a member, or an empty one for a value that is no member.
template <Named E>
constexpr std::string_view EnumName(E value)
{
    using Names = detail::ByValue<E>;
    const int at = Index(value) - Names::lowest;
    if (!InRange(Names::table, at))
        return {};
    return Names::table[static_cast<std::size_t>(at)];
}

// The member that `name` names.
template <Named E>
constexpr std::optional<E> EnumNamed(std::string_view name)
{
    for (const MemberName<E>& known : NamesOf(E{})) {
        if (known.name == name)
            return known.member;
    }
    return std::nullopt;
}

} // namespace zanto
