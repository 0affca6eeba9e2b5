#pragma once

#include "core/text/language_system.h"

namespace zanto {

// Keeps the label on its node in the LanguageSystem's language. Digits that the label held stay, after the new text.
class UILanguageTextSubscriptor : public Component {
public:
    void OnLanguageChanged(eSupportedLanguage lang);

    UILanguageResource m_LangResource;

protected:
    void OnFirstFrame() override;

private:
    bool bAR = false; // the digits were last shown in Arabic
};

} // namespace zanto
