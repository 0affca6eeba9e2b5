#include "core/text/ui_font_changer_subscriptor.h"

#include "core/text/language_data.h"
#include "core/text/language_font_collection.h"
#include "engine/widgets/label.h"

namespace zanto {

void UIFontChangerSubscriptor::OnCreate()
{
    LanguageData& language = *LanguageData::Instance();
    language.OnLangChanged.Add(this, [this] { OnLanguageChange(); });
    if (language.IsInitialized())
        OnLanguageChange();
}

void UIFontChangerSubscriptor::OnLanguageChange()
{
    if (m_Text)
        m_Text->style.font = LanguageFontCollection::Instance->GetFontAsset(
            m_OwnLanguage.value_or(LanguageData::Instance()->GetLanguage()), m_FontType);
}

void UIFontChangerSubscriptor::GetSelfReference()
{
    m_Text = GetNode().Get<Label>();
    if (m_OwnLanguage)
        OnLanguageChange();
}

} // namespace zanto
