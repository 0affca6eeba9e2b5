#pragma once

#include "core/text/languages.h"

#include <string_view>

namespace zanto {

// The forms that a language gives a noun after a number: "one" for a single thing, "other" for the rest. Japanese,
// Korean and Chinese have "other" alone; French and Brazilian Portuguese count zero as one, too.
enum class CountForm { One, Other };

CountForm CountFormOf(eImplementedLanguages language, double count);

// A text that follows a count holds its forms in the order one|other, split by a bar. A text with a single form
// (always so in a language with "other" alone) serves every count.
std::string_view ForCount(std::string_view text, eImplementedLanguages language, double count);

} // namespace zanto
