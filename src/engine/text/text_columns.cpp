/*
 * Measures text in narrow columns and cuts it into words; the zero-width phrase mark adds no
 * column, yet ends a word.
 */
#include "engine/text/text_columns.h"

#include "engine/text/text_style.h"

#include <glib.h>

namespace zanto {

int ColumnCount(std::string_view richText)
{
    int columns = 0;
    // An inline sprite becomes a star here, and so counts as one column.
    for (const std::string& character : SplitCharacters(PlainText(richText, "*"))) {
        if (character != PhraseBreak)
            columns += g_unichar_iswide(g_utf8_get_char_validated(character.c_str(), -1)) ? 2 : 1;
    }
    return columns;
}

std::vector<std::string> SplitIntoWords(std::string_view text)
{
    // One empty word to begin with keeps back() valid. An empty text gives just that word, and two
    // blanks in a row leave an empty word between them.
    std::vector<std::string> words{""};
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            words.emplace_back();
            ++at;
        } else if (text.substr(at).starts_with(PhraseBreak)) {
            words.back() += PhraseBreak;
            words.emplace_back();
            at += PhraseBreak.size();
        } else {
            words.back() += text[at++];
        }
    }
    // A mark at the very end parts nothing.
    if (words.size() > 1 && words.back().empty() && EndsAtPhraseBreak(words[words.size() - 2]))
        words.pop_back();
    return words;
}

bool EndsAtPhraseBreak(std::string_view word)
{
    return word.ends_with(PhraseBreak);
}

} // namespace zanto
