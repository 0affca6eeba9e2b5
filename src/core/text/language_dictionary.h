#pragma once

#include "engine/base/enums.h"

#include <optional>
#include <string>
#include <vector>

namespace zanto {

struct LanguageEntry {
    // Null when the entry has no text in that language.
    const std::string* In(int language) const
    {
        return InRange(m_Texts, language) && m_Texts[language] ? &*m_Texts[language] : nullptr;
    }

    std::string m_Key;                               // the group's name followed directly by the text's
    std::vector<std::optional<std::string>> m_Texts; // one per language; empty where a translation is missing
};

// Texts in several languages, by key.
struct LanguageDictionary {
    std::vector<LanguageEntry> m_Dictionary;

    void ResetDictionary() { m_Dictionary.clear(); }
};

} // namespace zanto
