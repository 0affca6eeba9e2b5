/*
 * Writes the help text, waits out the delay and then shows the canvas. Both buttons close the
 * popup the same way, and OK goes on to the forum.
 */
#include "services/social/reddit_advice_popup.h"

#include "core/text/language_data.h"
#include "engine/engine.h"
#include "platform/links.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

Routine RedditAdvicePopup::SetCanvasVisibleIn(float delay)
{
    m_Description->SetText(LanguageData::GetLanguage("MiscPopups", "Help"));
    co_await Seconds(delay);
    SetCanvasVisible(true);
}

void RedditAdvicePopup::SetCanvasVisible(bool visible)
{
    ShowCanvas(m_PopupCanvas, m_GraphRaycaster, visible);
}

void RedditAdvicePopup::OKButtonClick()
{
    // Closing comes first, so the popup is gone from its layer before the link opens.
    CancelButtonClick();
    platform::Links().Open(m_ForumAddress);
}

void RedditAdvicePopup::CancelButtonClick()
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
}

} // namespace zanto
