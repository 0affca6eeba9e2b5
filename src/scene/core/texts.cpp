// The dictionary and the fonts.
#include "core/text/fill_font_changers.h"
#include "core/text/language_data.h"
#include "core/text/language_font_collection.h"
#include "core/text/languages.h"
#include "core/text/text_files.h"
#include "engine/text/text_block.h"
#include "scene/core/core.h"
#include "scene/stage.h"

namespace zanto::scene {

void BuildTexts(Stage& stage)
{
    stage.Manager<LanguageData>("texts").m_Dictionary = &GameTexts();

    // Dosis sets Latin text in every language. What it lacks comes from the CJK face of the language's own region,
    // as Korean takes its hanja forms only from its own; the tag picks line breaks and the regional glyphs.
    constexpr std::array<std::pair<const char*, const char*>, Index(eSupportedLanguage::MAX)> tags{{{"en", "JP"},
                                                                                                    {"es", "JP"},
                                                                                                    {"fr", "JP"},
                                                                                                    {"it", "JP"},
                                                                                                    {"ar", "JP"},
                                                                                                    {"nl", "JP"},
                                                                                                    {"de", "JP"},
                                                                                                    {"ja", "JP"},
                                                                                                    {"ko", "KR"},
                                                                                                    {"pt", "JP"},
                                                                                                    {"ru", "JP"},
                                                                                                    {"tr", "JP"},
                                                                                                    {"zh-cn", "SC"},
                                                                                                    {"zh-tw", "TC"}}};
    auto& fonts = stage.Manager<LanguageFontCollection>("fonts");
    for (const auto& [tag, region] : tags)
        fonts.m_Fonts.push_back({.families = fmt::format("Dosis,Noto Sans CJK {}", region), .language = tag});
    fonts.m_Fonts_BFU = fonts.m_Fonts_SF = fonts.m_Fonts_SFU = fonts.m_Fonts;
    // The options name every language in its own face, in the weight of titles. Opening those four regional faces
    // now, while the game starts, keeps that from the first frame of the options.
    for (const auto& [language, name] : {std::pair{eSupportedLanguage::JA, "日本語"},
                                         {eSupportedLanguage::KO, "한국어"},
                                         {eSupportedLanguage::ZH_CN, "简体中文"},
                                         {eSupportedLanguage::ZH_TW, "繁體中文"}}) {
        TextBlock({.text = name, .style = {.weight = Weight::Title, .font = fonts.m_Fonts[Index(language)]}});
    }
    stage.Manager<FillFontChangers>("font-changers");
}

} // namespace zanto::scene
