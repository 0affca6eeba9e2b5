#pragma once

#include "engine/base/color.h"

#include <string>
#include <string_view>
#include <vector>

namespace zanto {

class Sprite;

enum class Weight { Reading, Title };
enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// A type face. Characters that it lacks come from the next family that has them.
struct Font {
    std::string families = "Dosis,Noto Sans CJK JP";
    std::string language = "en"; // picks line breaks, fallback and regional glyphs

    bool operator==(const Font&) const = default;
};

struct TextStyle {
    float size = 14;
    Weight weight = Weight::Reading;
    Align align = Align::Centre;
    VAlign vAlign = VAlign::Middle;
    float outline = 0; // how far it reaches beyond the glyphs
    Color outlineColor = Color::Hex(0x3a1733);
    bool wrap = true;
    float minSize = 10; // a text too large for its box shrinks, down to this
    float lineSpacing = 0.92f;
    bool rightToLeft = false;
    Font font;

    bool operator==(const TextStyle&) const = default;
};

// The pictures behind <sprite=N>, for the whole application.
void SetInlineSprites(std::vector<Sprite> sprites);

// A rich text without its tags; an inline sprite becomes `spriteMark`.
std::string PlainText(std::string_view richText, std::string_view spriteMark = "");

// Characters are code points, and an inline sprite counts as one. A zero-width space, which marks where a Japanese or
// Chinese line may break, is not a character that shows.
int CharacterCount(std::string_view richText);

// Marks where a line of a Japanese or Chinese text may break; it is never drawn.
constexpr std::string_view PhraseBreak = "\u200B";

// The code points of a text as UTF-8 strings.
std::vector<std::string> SplitCharacters(std::string_view text);

} // namespace zanto
