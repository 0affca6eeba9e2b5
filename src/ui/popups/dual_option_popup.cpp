/*
 * Fills a two-answer question with its texts and callbacks, then shows it after the wait its
 * caller passes. Either button goes through Answer, which hides the content and closes the Bot
 * layer before the stored callback runs.
 */
#include "ui/popups/dual_option_popup.h"

#include "engine/engine.h"
#include "ui/popups/pop_up_manager.h"

#include <bit>

namespace zanto {

void DualOptionPopup::SetupPopup(const DualPopupParams& params, DualPopupLayer layer)
{
    // A camera mask is a set of bits while a canvas layer is an index, so a mask of 32 gives layer
    // 5.
    m_PPCanvas->layer = std::countr_zero(supportedCameras[Index(layer)]->mask);
    OnLeftButtonClick = params.OnLeftButtonClick;
    OnRightButtonClick = params.OnRightButtonClick;
    m_TxtLeftOption->SetText(params.leftContext);
    m_TxtRightOption->SetText(params.rightContext);
    m_TxtMainMessage->SetText(params.mainContext);
}

Routine DualOptionPopup::SetCanvasVisibleIn(float secs)
{
    co_await Seconds(secs);
    SetCanvasVisible(true);
}

void DualOptionPopup::SetCanvasVisible(bool show)
{
    ShowCanvas(m_PPCanvas, m_GraphRay, show);
}

void DualOptionPopup::LeftButtonClick()
{
    Answer(OnLeftButtonClick);
}

void DualOptionPopup::RightButtonClick()
{
    Answer(OnRightButtonClick);
}

// The callback is a copy, since it may well ask the next question.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void DualOptionPopup::Answer(std::function<void()> callback)
{
    SetCanvasVisible(false);
    PopUpManager::Instance->HidePopupOverWorld(PopUpLayer::Bot);
    if (callback)
        callback();
}

} // namespace zanto
