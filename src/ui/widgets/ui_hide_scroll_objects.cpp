/*
 * Compares the node's horizontal distance from the world origin with half the screen width plus a
 * margin, and switches the images and labels only when the answer changes.
 */
#include "ui/widgets/ui_hide_scroll_objects.h"

#include "engine/engine.h"

namespace zanto {

void UIHideScrollObjects::OnFrame(float)
{
    const bool inside = std::abs(m_RectTransform->WorldPosition().x) <= Screen::Size().x / 2 + m_Limit;
    if (inside == m_Shown)
        return;
    m_Shown = inside;
    for (Image* image : m_Images)
        image->SetEnabled(inside);
    for (Label* text : m_Texts)
        text->SetEnabled(inside);
}

} // namespace zanto
