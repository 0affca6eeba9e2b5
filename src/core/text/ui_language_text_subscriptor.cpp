#include "core/text/ui_language_text_subscriptor.h"

#include "engine/base/log.h"
#include "engine/widgets/label.h"

#include <algorithm>

namespace zanto {

void UILanguageTextSubscriptor::OnFirstFrame()
{
    LanguageSystem& system = *LanguageSystem::Instance();
    system.OnLanguageChanged.Add(this, [this](eSupportedLanguage lang) { OnLanguageChanged(lang); });
    OnLanguageChanged(system.CurrentLang());
}

void UILanguageTextSubscriptor::OnLanguageChanged(eSupportedLanguage lang)
{
    Label* label = GetNode().Get<Label>();
    if (!label)
        return;

    std::string digits = label->Text();
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    if (lang == eSupportedLanguage::NL && std::exchange(bAR, false))
        std::ranges::reverse(digits);
    bAR |= lang == eSupportedLanguage::AR;

    Log::Info("ando cambiando lang");
    const LanguageSystem& system = *LanguageSystem::Instance();
    label->style.font = system.FontAsset().value_or(Font{});
    label->style.rightToLeft = lang == eSupportedLanguage::AR;
    label->SetText(system.GetText(m_LangResource.m_LocalizationKey) + " " + digits);
}

} // namespace zanto
