#include "core/text/languages.h"

#include "engine/base/enums.h"
#include "platform/device.h"

#include <array>

namespace zanto {
namespace {

using Column = eImplementedLanguages;
using Script = eSupportedLanguage;
using Spoken = platform::DeviceLanguage;

struct Language {
    Column column;
    Script font;
    Spoken device;
};

// By GameLanguages.
constexpr std::array<Language, Index(GameLanguages::MAX)> Languages{{
    {Column::EN, Script::EN, Spoken::English},
    {Column::ES, Script::ES, Spoken::Spanish},
    {Column::FR, Script::FR, Spoken::French},
    {Column::PT, Script::PT, Spoken::Portuguese},
    {Column::PT, Script::PT, Spoken::Portuguese},
    {Column::DE, Script::DE, Spoken::German},
    {Column::IT, Script::IT, Spoken::Italian},
    {Column::JA, Script::JA, Spoken::Japanese},
    {Column::KO, Script::KO, Spoken::Korean},
    {Column::ZH_CN, Script::ZH_CN, Spoken::ChineseSimplified},
    {Column::ZH_TW, Script::ZH_TW, Spoken::ChineseTraditional},
}};

} // namespace

std::optional<GameLanguages> DeviceLanguage()
{
    for (int i = 0; i < Index(GameLanguages::MAX); ++i) {
        if (Languages[i].device == platform::Device().Language())
            return static_cast<GameLanguages>(i);
    }
    return std::nullopt;
}

eImplementedLanguages ToTextColumn(GameLanguages language)
{
    return InRange(Languages, Index(language)) ? Languages[Index(language)].column : Column::EN;
}

eSupportedLanguage ToFontLanguage(GameLanguages language)
{
    return InRange(Languages, Index(language)) ? Languages[Index(language)].font : Script::MAX;
}

const char* WordGap(eImplementedLanguages language)
{
    const bool spaced = language != Column::JA && language != Column::ZH_CN && language != Column::ZH_TW;
    return spaced ? " " : "";
}

} // namespace zanto
