#include "core/text/text_translator.h"

#include "core/text/language_data.h"
#include "engine/base/log.h"
#include "engine/node.h"
#include "engine/widgets/label.h"

namespace zanto {

void TextTranslator::Bind(Label& label, std::string group, std::string subgroup)
{
    m_Text = &label;
    _group = std::move(group);
    _subgroup = std::move(subgroup);
    // What the label shows until its first frame, which may come a frame after it is first drawn.
    label.SetText(LanguageData::GetLanguage(_group, _subgroup));
}

void TextTranslator::OnFirstFrame()
{
    GetLanguage();
}

// Fills the label once the start-up has applied the player's language, looking again every second until then, and
// then has nothing more to do: a change of language reloads the scene.
void TextTranslator::GetLanguage()
{
    if (!m_Text) {
        Log::Error("The fixed text on {} has no label", GetNode().Path());
        return;
    }
    if (!LanguageData::Instance()->IsInitialized()) {
        After(1, [this] { GetLanguage(); });
        return;
    }
    m_Text->SetText(LanguageData::GetLanguage(_group, _subgroup));
    SetEnabled(false);
}

} // namespace zanto
