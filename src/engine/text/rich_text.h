#pragma once

#include "engine/base/color.h"
#include "engine/draw/sprite.h"

#include <optional>

namespace zanto {

// A rich text taken apart: pieces that each have one colour, and are either characters or an inline sprite.
struct TextPiece {
    std::string_view text;
    int sprite = -1;
    std::optional<Color> color; // none: the label's own
};

// What is not a known tag stays as text.
std::vector<TextPiece> ParseRichText(std::string_view richText);

// The empty sprite for an index that SetInlineSprites did not cover.
Sprite InlineSprite(int index);

constexpr bool StartsCharacter(char byte)
{
    return (byte & 0xc0) != 0x80;
}

} // namespace zanto
