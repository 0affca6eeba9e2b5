#include "core/text/language_system.h"

#include "core/text/language_font_collection.h"
#include "platform/prefs.h"

namespace zanto {
namespace {

constexpr int LanguageCount = Index(eSupportedLanguage::MAX);

} // namespace

void LanguageSystem::OnFirstFrame()
{
    const int saved = platform::Prefs().GetInt(KEY_LANGUAGE, -1);
    m_Current = saved >= 0 && saved < LanguageCount ? static_cast<eSupportedLanguage>(saved) : GetDefaultLanguage();
    if (!m_Dictionary)
        return;
    for (const LanguageEntry& entry : m_Dictionary->m_Dictionary)
        m_RuntimeDictionary.try_emplace(entry.m_Key, &entry);
}

void LanguageSystem::SetLanguage(eSupportedLanguage lang)
{
    m_Current = lang;
    platform::Prefs().SetInt(KEY_LANGUAGE, Index(lang));
    m_FontAsset = Collection() ? std::optional(Collection()->GetFontAsset(lang)) : std::nullopt;
    OnLanguageChanged.Raise(lang);
}

const LanguageFontCollection* LanguageSystem::Collection()
{
    return LanguageFontCollection::Instance;
}

void LanguageSystem::CarousselLanguage(bool forward)
{
    const int step = forward ? 1 : LanguageCount - 1;
    SetLanguage(static_cast<eSupportedLanguage>((Index(m_Current) + step) % LanguageCount));
}

std::string LanguageSystem::GetText(std::string_view key) const
{
    const auto found = m_RuntimeDictionary.find(key);
    const std::string* text = found == m_RuntimeDictionary.end() ? nullptr : found->second->In(Index(m_Current));
    return text ? *text : KEY_ERROR;
}

eSupportedLanguage LanguageSystem::GetDefaultLanguage() const
{
    const auto spoken = DeviceLanguage();
    return spoken ? ToFontLanguage(*spoken) : m_Default;
}

} // namespace zanto
