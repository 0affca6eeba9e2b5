#pragma once

#include "core/text/languages.h"
#include "engine/component.h"
#include "engine/text/text_style.h"

#include <vector>

namespace zanto {

// The font for each language and style of label.
class LanguageFontCollection : public Component, public Single<LanguageFontCollection> {
public:
    const Font& GetFontAsset(eSupportedLanguage lang) const;
    const Font& GetFontAsset(eSupportedLanguage lang, eFontType fontType) const;

    // By eSupportedLanguage: for any label, and for each eFontType
    std::vector<Font> m_Fonts;
    std::vector<Font> m_Fonts_BFU;
    std::vector<Font> m_Fonts_SF;
    std::vector<Font> m_Fonts_SFU;
    Font m_Default;
};

} // namespace zanto
