/*
 * Opens and closes the credits in two stages. Input, animation and scroll position change at once,
 * while the canvases and the camera stay on after closing until the overlay delay has passed, so
 * that the closing animation can be seen.
 */
#include "ui/screens/ui_credits_manager.h"

#include "engine/engine.h"
#include "ui/overlays/taco_legacy_anim_controller.h"
#include "ui/overlays/ui_overlay_manager.h"

namespace zanto {

void UICreditsManager::OpeningOverlay()
{
    SetDisplayed(true);
    SetVisible(true);
}

void UICreditsManager::ClosingOverlay()
{
    SetDisplayed(false);
    Start(TryHideOverlay());
}

void UICreditsManager::SetDisplayed(bool displayed)
{
    SyncOverlayAnimations(displayed);
    ResetOverlaySlider();
    for (Raycaster* raycaster : m_GraphRays)
        raycaster->SetEnabled(displayed);
    m_OverlayDisplayed = displayed;
}

Routine UICreditsManager::TryHideOverlay()
{
    co_await Seconds(UIOverlayManager::Instance->m_overlayDelay);
    // If the credits were reopened during the wait, the flag is true again and the canvases must
    // stay on.
    if (!m_OverlayDisplayed)
        SetVisible(false);
}

void UICreditsManager::SetVisible(bool visible)
{
    for (Canvas* canvas : m_OverlayCanvases)
        canvas->SetEnabled(visible);
    m_SliderCamera->SetEnabled(visible);
}

void UICreditsManager::ResetOverlaySlider()
{
    m_Scroll->SetValue(1);
}

void UICreditsManager::SyncOverlayAnimations(bool up)
{
    m_SliderAnimator->Play(up ? AnimID::OverlayUp : AnimID::OverlayDown);
}

} // namespace zanto
