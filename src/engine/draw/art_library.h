#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The staged SVG sheets, parsed at first use and kept for the life of the program.
namespace zanto {

struct ArtSheet;

// What a Sprite refers to.
struct Drawing {
    std::string name;
    Vec2 size;
    Vec2 sliceMin; // the left and bottom borders of a nine-sliced drawing
    Vec2 sliceMax;
    const ArtSheet* sheet = nullptr; // null for the placeholder
    std::string box;
    mutable bool used = false;

    bool IsSliced() const { return sliceMin + sliceMax != Vec2{}; }
};

// Premultiplied ARGB, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Null when there is no such drawing. Throws AssetError for a missing or malformed sheet.
const Drawing* FindDrawing(std::string_view name);

// Every drawing of every sheet.
std::vector<const Drawing*> AllDrawings();
// Those that a Sprite has been made of.
std::vector<const Drawing*> UsedDrawings();

// May be called on any thread.
Bitmap Rasterise(const Drawing& drawing, float pixelsPerUnit);

} // namespace zanto
