/*
 * Splits marked-up text into pieces of plain text and inline sprites, each with the colour in
 * force at that point. ParseRichText does the splitting; PlainText joins its pieces again without
 * tags, and CharacterCount counts on that result. A tag that cannot be read is not an error but
 * stays in the text as written.
 */
#include "engine/text/rich_text.h"

#include "engine/base/enums.h"
#include "engine/text/text_style.h"
#include "engine/world.h"

#include <charconv>

namespace zanto {
namespace {

struct InlineSprites {
    std::vector<Sprite> sprites;
};

std::optional<std::uint32_t> ParseNumber(std::string_view text, int base)
{
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // The whole text must be the number: "12a", an empty text and a value beyond 32 bits all give
    // nothing.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text)
{
    constexpr std::pair<std::string_view, std::uint32_t> names[]{
        {"white", 0xffffff}, {"black", 0}, {"red", 0xe8402f}, {"green", 0x5cc04a}, {"yellow", 0xffcf3f}};
    for (const auto& [name, rgb] : names) {
        if (text == name)
            return Color::Hex(rgb);
    }
    const auto number = text.starts_with('#') ? ParseNumber(text.substr(1), 16) : std::nullopt;
    if (number && text.size() == 7)
        return Color::Hex(*number);
    // Eight digits end in alpha: "#ff000080" gives the colour 0xff0000 and alpha 128 / 255, about
    // 0.5. Other lengths, such as "#fff", are refused.
    if (number && text.size() == 9)
        return Color::Hex(*number >> 8, float(*number & 255) / 255);
    return std::nullopt;
}

} // namespace

std::vector<TextPiece> ParseRichText(std::string_view richText)
{
    std::vector<TextPiece> pieces;
    // The bottom entry means no colour of its own and is never popped, so a stray "/color" is
    // swallowed and back() stays valid.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::size_t begin = 0;
    const auto flush = [&](std::size_t end) {
        if (end > begin)
            pieces.push_back({richText.substr(begin, end - begin), -1, colors.back()});
    };

    for (std::size_t open = richText.find('<'); open != richText.npos; open = richText.find('<', open + 1)) {
        const std::size_t close = richText.find('>', open);
        if (close == richText.npos)
            break;
        const std::string_view tag = richText.substr(open + 1, close - open - 1);
        const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt;
        const auto sprite = tag.starts_with("sprite=") ? ParseNumber(tag.substr(7), 10) : std::nullopt;
        // The search goes on just after this "<". In "a < b <color=red>" the first try reads " b
        // <color=red" and fails, and the second finds the real tag.
        if (!color && !sprite && tag != "/color")
            continue;
        flush(open);
        begin = close + 1;
        // The mask keeps a sprite's index between 0 and 65535, apart from the -1 that marks text;
        // 65537 becomes 1.
        if (color)
            colors.push_back(color);
        else if (sprite)
            pieces.push_back({{}, int(*sprite & 0xffff), colors.back()});
        else if (colors.size() > 1)
            colors.pop_back();
    }
    flush(richText.size());
    return pieces;
}

void SetInlineSprites(std::vector<Sprite> sprites)
{
    Lasting<InlineSprites>().sprites = std::move(sprites);
}

Sprite InlineSprite(int index)
{
    const auto& sprites = Lasting<InlineSprites>().sprites;
    return InRange(sprites, index) ? sprites[index] : Sprite{};
}

std::string PlainText(std::string_view richText, std::string_view spriteMark)
{
    std::string plain;
    for (const TextPiece& piece : ParseRichText(richText))
        plain += piece.sprite < 0 ? piece.text : spriteMark;
    return plain;
}

int CharacterCount(std::string_view richText)
{
    // Each sprite counts as one character through its "*": "a<sprite=3>b" becomes "a*b" and gives
    // 3. Phrase breaks are taken off again below.
    const std::string plain = PlainText(richText, "*");
    int breaks = 0;
    for (std::size_t at = plain.find(PhraseBreak); at != plain.npos; at = plain.find(PhraseBreak, at + 1))
        ++breaks;
    return static_cast<int>(std::ranges::count_if(plain, StartsCharacter)) - breaks;
}

std::vector<std::string> SplitCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        // The check for empty gives leading bytes that start no character an entry to go into.
        if (StartsCharacter(byte) || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

} // namespace zanto
