#include "core/text/fill_font_changers.h"

#include "core/text/ui_font_changer_subscriptor.h"
#include "engine/scene.h"
#include "engine/widgets/label.h"

namespace zanto {
namespace {

eFontType FontTypeOf(const TextStyle& style)
{
    if (style.weight == Weight::Title)
        return eFontType::BigFontUnderlay;
    return style.outline > 0 ? eFontType::SmallFontUnderlay : eFontType::SmallFont;
}

} // namespace

void FillFontChangers::FetchAllTexts()
{
    m_AllTexts = GetNode().GetScene().FindAll<Label>();
    for (Label* label : m_AllTexts)
        TrySetFontSubscriptor(*label);
}

void FillFontChangers::TrySetFontSubscriptor(Label& label)
{
    auto* changer = label.GetNode().Get<UIFontChangerSubscriptor>();
    if (!changer)
        changer = &label.GetNode().Add<UIFontChangerSubscriptor>();
    changer->SetFontType(FontTypeOf(label.style));
    changer->GetSelfReference();
}

} // namespace zanto
