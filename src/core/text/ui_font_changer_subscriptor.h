#pragma once

#include "core/text/languages.h"
#include "engine/component.h"

#include <optional>

namespace zanto {

// Gives a label the font of the player's language.
class UIFontChangerSubscriptor : public Component {
public:
    void OnLanguageChange();
    void SetFontType(eFontType type) { m_FontType = type; }
    // Takes the label on its own node.
    void GetSelfReference();

    Label* m_Text = nullptr;
    eFontType m_FontType = eFontType::SmallFont;
    // A label written in one language, such as a language's own name, keeps that language's font.
    std::optional<eSupportedLanguage> m_OwnLanguage;

protected:
    void OnCreate() override;
};

} // namespace zanto
