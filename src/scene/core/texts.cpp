// The dictionary and the fonts.
#include "core/text/fill_font_changers.h"
#include "core/text/language_data.h"
#include "core/text/language_font_collection.h"
#include "core/text/text_files.h"
#include "scene/core/core.h"
#include "scene/stage.h"

namespace zanto::scene {

void BuildTexts(Stage& stage)
{
    stage.Manager<LanguageData>("texts").m_Dictionary = &GameTexts();

    // One pair of faces covers every language and style; the tag picks line breaks and regional glyphs.
    constexpr std::array<const char*, Index(eSupportedLanguage::MAX)> tags{
        "en", "es", "fr", "it", "ar", "nl", "de", "ja", "ko", "pt", "ru", "tr", "zh-cn", "zh-tw"};
    auto& fonts = stage.Manager<LanguageFontCollection>("fonts");
    for (const char* tag : tags)
        fonts.m_Fonts.push_back({.language = tag});
    fonts.m_Fonts_BFU = fonts.m_Fonts_SF = fonts.m_Fonts_SFU = fonts.m_Fonts;
    stage.Manager<FillFontChangers>("font-changers");
}

} // namespace zanto::scene
