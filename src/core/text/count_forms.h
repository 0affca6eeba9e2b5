#pragma once

#include "core/text/languages.h"

#include <string>
#include <string_view>

namespace zanto {

// The forms that a language gives a noun after a number: "one" for a single thing, "other" for the rest. Japanese,
// Korean and Chinese have "other" alone; French and Brazilian Portuguese count zero as one, too.
enum class CountForm { One, Other };

CountForm CountFormOf(eImplementedLanguages language, double count);

// A text that follows a count holds its forms in the order one|other, split by a bar. A text with a single form
// (always so in a language with "other" alone) serves every count.
std::string_view ForCount(std::string_view text, eImplementedLanguages language, double count);

// A number and the text that counts it. Japanese, Korean and Chinese begin that text with a counter, which the number
// binds to ("3個", "3개", "3个"); the other languages part them with a space.
std::string WithCount(std::string_view number, std::string_view text, eImplementedLanguages language);

// Whether the language parts its words with spaces: Japanese and Chinese run them together.
bool SpacesWords(eImplementedLanguages language);

} // namespace zanto
