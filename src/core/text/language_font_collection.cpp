#include "core/text/language_font_collection.h"

#include "engine/base/log.h"

#include <array>

namespace zanto {

const Font& LanguageFontCollection::GetFontAsset(eSupportedLanguage lang) const
{
    return InRange(m_Fonts, Index(lang)) ? m_Fonts[Index(lang)] : m_Default;
}

const Font& LanguageFontCollection::GetFontAsset(eSupportedLanguage lang, eFontType fontType) const
{
    const std::array byType{&m_Fonts_BFU, &m_Fonts_SF, &m_Fonts_SFU};
    if (InRange(byType, Index(fontType)) && InRange(*byType[Index(fontType)], Index(lang)))
        return (*byType[Index(fontType)])[Index(lang)];
    Log::Error("Returning default");
    return m_Default;
}

} // namespace zanto
