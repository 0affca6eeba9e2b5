#pragma once

#include "core/base/singleton_as_component.h"
#include "core/text/language_dictionary.h"
#include "core/text/languages.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace zanto {

// Every text that the game shows, looked up by group and key in the player's language.
class LanguageData : public SingletonAsComponent<LanguageData> {
public:
    // What a key without a text shows.
    static constexpr const char* _errorLanguangeKey = "LANG_KEY_ERROR";

    // Lookup. A text that is not translated yet comes back in English.
    static std::string GetLanguage(std::string_view group, std::string_view subgroup);
    static std::string GetLanguage(std::string_view group, int subgroup);
    // A text that follows a number, in the form that the language gives that count.
    static std::string GetCounted(std::string_view group, std::string_view subgroup, double count);
    std::string GetInfo(std::string_view group, std::string_view subgroup);
    std::string GetInfo(std::string_view key);

    // The language
    void SetLanguage(GameLanguages lang);
    void SetLanguage(int lang) { SetLanguage(static_cast<GameLanguages>(lang)); }
    bool IsInitialized() const { return m_Initialized; }
    eImplementedLanguages GetImplemetedLanguage() const { return ToTextColumn(m_lang); }
    eSupportedLanguage GetLanguage() const { return ToFontLanguage(m_lang); }

    Event<> OnLangChanged;
    const LanguageDictionary* m_Dictionary = nullptr;
    GameLanguages m_lang = GameLanguages::EN;

private:
    const LanguageEntry* Find(std::string_view key);

    std::unordered_map<std::string_view, const LanguageEntry*> m_RTDict;
    std::unordered_set<const LanguageEntry*> m_Untranslated; // already warned about
    bool m_DictFilled = false;
    bool m_Initialized = false;
};

} // namespace zanto
