#include "core/text/language_system.h"

#include "core/text/language_font_collection.h"
#include "engine/world.h"
#include "platform/prefs.h"

#include <utility>

namespace zanto {
namespace {

constexpr int LanguageCount = Index(eSupportedLanguage::MAX);

} // namespace

LanguageSystem::Running& LanguageSystem::State()
{
    return Lasting<Running>();
}

void LanguageSystem::OnFirstFrame()
{
    Running& state = State();
    if (std::exchange(state.m_Started, true))
        return;
    state.m_Default = m_Default;
    state.m_FontAsset = m_FontAsset;
    const int saved = platform::Prefs().GetInt(KEY_LANGUAGE, -1);
    state.m_Current =
        saved >= 0 && saved < LanguageCount ? static_cast<eSupportedLanguage>(saved) : GetDefaultLanguage();
    if (!m_Dictionary)
        return;
    for (const LanguageEntry& entry : m_Dictionary->m_Dictionary)
        state.m_RuntimeDictionary.try_emplace(entry.m_Key, entry);
}

const std::optional<Font>& LanguageSystem::FontAsset() const
{
    return State().m_Started ? State().m_FontAsset : m_FontAsset;
}

void LanguageSystem::SetLanguage(eSupportedLanguage lang)
{
    Running& state = State();
    state.m_Current = lang;
    platform::Prefs().SetInt(KEY_LANGUAGE, Index(lang));
    state.m_FontAsset = Collection() ? std::optional(Collection()->GetFontAsset(lang)) : std::nullopt;
    state.m_OnLanguageChanged.Raise(lang);
}

void LanguageSystem::ForceLanguage()
{
    SetLanguage(State().m_Started ? State().m_Default : m_Default);
}

const LanguageFontCollection* LanguageSystem::Collection()
{
    return LanguageFontCollection::Instance;
}

void LanguageSystem::CarousselLanguage(bool forward)
{
    const int step = forward ? 1 : LanguageCount - 1;
    SetLanguage(static_cast<eSupportedLanguage>((Index(CurrentLang()) + step) % LanguageCount));
}

std::string LanguageSystem::GetText(std::string_view key) const
{
    const Running& state = State();
    const auto found = state.m_RuntimeDictionary.find(std::string(key));
    const std::string* text =
        found == state.m_RuntimeDictionary.end() ? nullptr : found->second.In(Index(state.m_Current));
    return text ? *text : KEY_ERROR;
}

eSupportedLanguage LanguageSystem::GetDefaultLanguage() const
{
    const auto spoken = DeviceLanguage();
    return spoken ? ToFontLanguage(*spoken) : (State().m_Started ? State().m_Default : m_Default);
}

} // namespace zanto
