#pragma once

#include "engine/base/enums.h"

#include <limits>

namespace zanto {

// Questions about an enumeration as a whole.
struct EnumMethods {
    // How many members the enumeration has, a MAX among them.
    template <class T>
    static int GetEnumLenght()
    {
        int count = 0;
        for (int value = 0; value <= std::numeric_limits<signed char>::max(); ++value)
            count += EnumName(static_cast<T>(value)).empty() ? 0 : 1;
        return count;
    }
};

} // namespace zanto
