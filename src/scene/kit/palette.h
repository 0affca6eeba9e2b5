#pragma once

#include "engine/base/color.h"

// The colours of the street fair. The pictures are drawn in the same, from assets/art/style.css; a test keeps the two
// equal.
namespace zanto::scene::Palette {

inline constexpr Color Plum = Color::Hex(0x3a1733);
inline constexpr Color Cream = Color::Hex(0xfff6dd);
inline constexpr Color Maize = Color::Hex(0xffcf3f);
inline constexpr Color Orange = Color::Hex(0xff7a3c);
inline constexpr Color Chili = Color::Hex(0xe8402f);
inline constexpr Color Rosa = Color::Hex(0xe5407c);
inline constexpr Color Cactus = Color::Hex(0x5cc04a);
inline constexpr Color Turquoise = Color::Hex(0x38d6c4);
inline constexpr Color Teal = Color::Hex(0x16989c);
inline constexpr Color TileBlue = Color::Hex(0x2b55b5);
inline constexpr Color Violet = Color::Hex(0x8a5cf0);
inline constexpr Color Purple = Color::Hex(0x5b2a86);
inline constexpr Color DeepPurple = Color::Hex(0x421a63);
inline constexpr Color Night = Color::Hex(0x200c28);
inline constexpr Color Cinnamon = Color::Hex(0x96603f); // small captions on cream
inline constexpr Color Masa = Color::Hex(0xf4dfae);     // wells on cream

} // namespace zanto::scene::Palette
