#include "core/text/ui_language_text_dynamic.h"

#include "engine/widgets/label.h"

namespace zanto {

void UILanguageTextDynamic::UpdateText()
{
    if (Label* label = GetNode().Get<Label>())
        label->SetText(LanguageSystem::Instance()->GetText(m_LangResource.m_LocalizationKey));
}

} // namespace zanto
