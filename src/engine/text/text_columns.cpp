#include "engine/text/text_columns.h"

#include "engine/text/text_style.h"

#include <glib.h>

namespace zanto {

int ColumnCount(std::string_view richText)
{
    int columns = 0;
    for (const std::string& character : SplitCharacters(PlainText(richText, "*"))) {
        if (character != PhraseBreak)
            columns += g_unichar_iswide(g_utf8_get_char_validated(character.c_str(), -1)) ? 2 : 1;
    }
    return columns;
}

} // namespace zanto
