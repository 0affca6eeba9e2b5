#include "core/text/text_translator.h"

#include "core/text/language_data.h"
#include "engine/widgets/label.h"

namespace zanto {

void TextTranslator::Bind(Label& label, std::string group, std::string subgroup)
{
    m_Text = &label;
    _group = std::move(group);
    _subgroup = std::move(subgroup);
    GetLanguage();

    LanguageData& language = *LanguageData::Instance();
    language.OnLangChanged.Remove(this);
    if (language.IsInitialized())
        return;
    language.OnLangChanged.Add(this, [this, &language] {
        GetLanguage();
        language.OnLangChanged.Remove(this);
    });
}

void TextTranslator::GetLanguage()
{
    if (m_Text)
        m_Text->SetText(LanguageData::GetLanguage(_group, _subgroup));
}

} // namespace zanto
