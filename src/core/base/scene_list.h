#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zanto {

// A list that the scene fills and the game reads by number or enumeration. An index outside the list reads as an empty
// element, so a damaged save shows a blank instead of crashing.
template <class T>
class SceneList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    SceneList(std::vector<T> elements) : std::vector<T>(std::move(elements)) { }

    template <class Position>
    const T& operator[](Position position) const
    {
        static const T empty{};
        const auto index = static_cast<std::size_t>(position);
        return index < this->size() ? this->data()[index] : empty;
    }
};

} // namespace zanto
