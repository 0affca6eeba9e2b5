/*
 * Shows the menu at once, but on closing stops its input first and hides the canvas after the
 * overlay delay.
 */
#include "ui/overlays/ui_menu_manager.h"

#include "engine/engine.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {

void UIMenuManager::OpeningOverlay()
{
    ShowCanvas(m_OverlayCanvas, m_GraphRay, true);
    m_OverlayDisplayed = true;
}

void UIMenuManager::ClosingOverlay()
{
    m_GraphRay->SetEnabled(false);
    m_OverlayDisplayed = false;
    Start(TryHideOverlay());
}

Routine UIMenuManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->M_overlayDelay());
    // The menu may have been reopened during the wait.
    if (!m_OverlayDisplayed)
        m_OverlayCanvas->SetEnabled(false);
}

} // namespace zanto
