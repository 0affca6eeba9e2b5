#pragma once

#include "engine/base/enums.h"

#include <optional>

// The three ways in which languages are numbered.
namespace zanto {

// The player's choice, as it is saved.
enum class GameLanguages { EN, ES, FR, PT, PTBR, DE, IT, JA, KO, ZH_CN, ZH_TW, MAX };

// The columns of the dictionary.
enum class eImplementedLanguages { EN, ES, FR, PT, DE, IT, JA, KO, ZH_CN, ZH_TW };
constexpr auto NamesOf(eImplementedLanguages)
{
    using enum eImplementedLanguages;
    return std::to_array<MemberName<eImplementedLanguages>>({{EN, "EN"},
                                                             {ES, "ES"},
                                                             {FR, "FR"},
                                                             {PT, "PT"},
                                                             {DE, "DE"},
                                                             {IT, "IT"},
                                                             {JA, "JA"},
                                                             {KO, "KO"},
                                                             {ZH_CN, "ZH_CN"},
                                                             {ZH_TW, "ZH_TW"}});
}

// The languages that fonts are kept for.
enum class eSupportedLanguage { EN, ES, FR, IT, AR, NL, DE, JA, KO, PT, RU, TR, ZH_CN, ZH_TW, MAX };

enum class eFontType { BigFontUnderlay, SmallFont, SmallFontUnderlay };

// The device's language, if the game speaks it.
std::optional<GameLanguages> DeviceLanguage();

// English for a value that names no language.
eImplementedLanguages ToTextColumn(GameLanguages language);
// MAX for a value that names no language.
eSupportedLanguage ToFontLanguage(GameLanguages language);

// What parts a number from the words after it: a blank, but nothing in Japanese and Chinese ("1234个塔可").
const char* WordGap(eImplementedLanguages language);

} // namespace zanto
