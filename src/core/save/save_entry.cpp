/*
 * Turns one piece of a save string into a key with a typed value.
 */
#include "core/save/save_entry.h"

#include "core/base/stored_text.h"

namespace zanto {

std::optional<SaveEntry> SaveEntry::Parse(std::string_view piece)
{
    const StoredFields parts(piece, '$');
    if (parts.Count() < 3)
        return std::nullopt;

    const std::string key(parts.Text(0));
    if (parts.Text(1) == "S")
        return SaveEntry{key, std::string(parts.Text(2))};
    if (parts.Text(1) == "I")
        return SaveEntry{key, parts.Int(2)};
    return SaveEntry{key, parts.Float(2)};
}

} // namespace zanto
