#pragma once

#include "core/text/language_system.h"

namespace zanto {

// Shows a text of the LanguageSystem in the label on its node, when asked to.
class UILanguageTextDynamic : public Component {
public:
    void UpdateText();

    UILanguageResource m_LangResource;
};

} // namespace zanto
