/*
 * Writes a price behind the inline chili coin glyph and switches the canvas that shows it.
 */
#include "ui/popups/collect_popup.h"

#include "engine/engine.h"

namespace zanto {

void CollectPopup::SetTexts(int value)
{
    m_CollectCostLabel->SetText(GetInlineStr(InlineGraphID::CHILICOIN) + To4DFormat(static_cast<float>(value)));
}

void CollectPopup::SetCanvasVisible(bool show)
{
    m_CollectCanvas->SetEnabled(show);
}

} // namespace zanto
