#include "core/text/language_data.h"

#include "core/text/count_forms.h"
#include "engine/base/log.h"

namespace zanto {

std::string LanguageData::GetLanguage(std::string_view group, std::string_view subgroup)
{
    return Instance()->GetInfo(group, subgroup);
}

std::string LanguageData::GetLanguage(std::string_view group, int subgroup)
{
    return GetLanguage(group, std::to_string(subgroup));
}

std::string LanguageData::GetCounted(std::string_view group, std::string_view subgroup, double count)
{
    LanguageData& texts = *Instance();
    const std::string forms = texts.GetInfo(group, subgroup);
    return std::string(ForCount(forms, texts.GetImplemetedLanguage(), count));
}

std::string LanguageData::GetInfo(std::string_view group, std::string_view subgroup)
{
    return GetInfo(std::string(group).append(subgroup));
}

std::string LanguageData::GetInfo(std::string_view key)
{
    if (const LanguageEntry* entry = Find(key)) {
        if (const std::string* text = entry->In(Index(GetImplemetedLanguage())))
            return *text;
        if (const std::string* english = entry->In(Index(eImplementedLanguages::EN))) {
            if (m_Untranslated.insert(entry).second)
                Log::Warn("No {} text for {}", EnumName(GetImplemetedLanguage()), key);
            return *english;
        }
    }
    Log::Error("Missing key {}", key);
    return _errorLanguangeKey;
}

void LanguageData::SetLanguage(GameLanguages lang)
{
    m_lang = lang;
    OnLangChanged.Raise();
    m_Initialized = true;
}

const LanguageEntry* LanguageData::Find(std::string_view key)
{
    if (!m_DictFilled && m_Dictionary) {
        m_DictFilled = true;
        for (const LanguageEntry& entry : m_Dictionary->m_Dictionary)
            m_RTDict.try_emplace(entry.m_Key, &entry);
    }
    const auto found = m_RTDict.find(key);
    return found == m_RTDict.end() ? nullptr : found->second;
}

} // namespace zanto
