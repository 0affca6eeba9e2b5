#include "core/text/count_forms.h"

#include <cmath>

namespace zanto {

CountForm CountFormOf(eImplementedLanguages language, double count)
{
    using enum eImplementedLanguages;
    const double size = std::fabs(count);
    switch (language) {
    case FR:
    case PT: return size < 2 ? CountForm::One : CountForm::Other;
    case JA:
    case KO:
    case ZH_CN:
    case ZH_TW: return CountForm::Other;
    default: return size == 1 ? CountForm::One : CountForm::Other;
    }
}

std::string_view ForCount(std::string_view text, eImplementedLanguages language, double count)
{
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos)
        return text;
    return CountFormOf(language, count) == CountForm::One ? text.substr(0, bar) : text.substr(bar + 1);
}

std::string WithCount(std::string_view number, std::string_view text, eImplementedLanguages language)
{
    using enum eImplementedLanguages;
    const bool bound = language == JA || language == KO || language == ZH_CN || language == ZH_TW;
    return std::string(number).append(bound ? "" : " ").append(text);
}

bool SpacesWords(eImplementedLanguages language)
{
    using enum eImplementedLanguages;
    return language != JA && language != ZH_CN && language != ZH_TW;
}

} // namespace zanto
