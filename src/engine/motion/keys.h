#pragma once

#include "engine/base/color.h"
#include "engine/motion/curve.h"

#include <type_traits>

namespace zanto {

// The value of a non-empty list of keys at a time. What cannot be blended changes at its key.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin())
        return next->value;
    const Key<T>& last = *(next - 1);
    if (next == keys.end())
        return last.value;

    const float t = Eased(next->ease, (time - last.time) / (next->time - last.time));
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>)
        return last.value + (next->value - last.value) * t;
    else if constexpr (std::is_same_v<T, Color>)
        return Lerp(last.value, next->value, t);
    else
        return last.value;
}

} // namespace zanto
