#pragma once

#include "engine/base/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace zanto {

struct Drawing;

// A handle to a picture, named "sheet/id". Cheap to copy, and valid for the life of the program.
class Sprite {
public:
    Sprite() = default;
    // A missing sheet throws AssetError. An id that its sheet does not hold logs an error and gives a placeholder.
    explicit Sprite(std::string_view name);

    static bool Exists(std::string_view name);

    explicit operator bool() const { return m_Drawing != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    // The natural size in screen units; zero for the empty sprite.
    Vec2 Size() const;
    const Drawing* GetDrawing() const { return m_Drawing; }

private:
    const Drawing* m_Drawing = nullptr;
};

// The numbered set "stem-first", "stem-(first + 1)", ...
std::vector<Sprite> Sprites(std::string_view stem, int count, int first = 0);

} // namespace zanto
