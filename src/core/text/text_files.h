#pragma once

#include "core/text/language_dictionary.h"

#include <array>

// The texts live in assets/text/<language>/, in any number of TOML files: a table is a group, its keys are the
// subgroups.
namespace zanto {

// The languages' folders, by eImplementedLanguages.
inline constexpr std::array TextFolders{"en", "es", "fr", "pt", "de", "it", "ja", "ko", "zh-cn", "zh-tw"};

// All texts of all languages, read at the first call. A malformed file stops the start.
const LanguageDictionary& GameTexts();

} // namespace zanto
