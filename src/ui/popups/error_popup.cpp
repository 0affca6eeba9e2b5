/*
 * Sets the translated error text at once and switches the content after the wait; OK closes the
 * Top layer.
 */
#include "ui/popups/error_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine ErrorPopup::SetCanvasVisibleIn(float secs, bool visible, ErrorType type)
{
    m_CurError = type;
    // The enumerator's name is the text key, so renaming an ErrorType loses its message.
    m_Description->SetText(LanguageData::GetLanguage("MiscPopups", EnumName(type)));
    co_await Seconds(secs);
    SetCanvasVisible(visible);
}

void ErrorPopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_PopupCanvas, m_GraphRaycaster, show);
}

void ErrorPopup::OKButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Top);
}

} // namespace zanto
