#pragma once

#include <stdexcept>

namespace zanto {

// A missing or malformed asset file, or a scene that cannot be wired. It stops the start with its one line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zanto
