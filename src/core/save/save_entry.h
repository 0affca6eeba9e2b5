#pragma once

#include "platform/prefs.h"

#include <optional>
#include <string>
#include <string_view>

namespace zanto {

// One entry of the save string, which is entries of the form "key$kind$value" joined by "@". The kind is S for a text,
// I for an int and F for a float. There is no escape: no saved text holds either separator.
struct SaveEntry {
    static constexpr char Separator = '@';

    // Nothing when a part is missing. A number that cannot be read is 0.
    static std::optional<SaveEntry> Parse(std::string_view piece);

    std::string key;
    platform::PrefValue value;
};

} // namespace zanto
