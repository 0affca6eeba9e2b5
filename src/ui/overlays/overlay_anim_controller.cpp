/*
 * Moves the shared container to an overlay's place and then plays the slide, which is the same for
 * all overlays.
 */
#include "ui/overlays/overlay_anim_controller.h"

#include "engine/engine.h"
#include "ui/overlays/taco_legacy_anim_controller.h"

namespace zanto {

void OverlayAnimController::SetPosition(OverlayID overlay)
{
    // An id without a slot, such as Close, leaves the container where it is.
    if (InRange(m_OverlayCameraPositions, Index(overlay)))
        m_CameraContainer->SetPosition(m_OverlayCameraPositions[Index(overlay)]);
}

void OverlayAnimController::DisplayOverlay(OverlayID overlay, bool display)
{
    if (display) {
        SetPosition(overlay);
        PlayAnimationUp(overlay);
    } else {
        // Going down sets no position, so the container slides from where it stands.
        PlayAnimationDown(overlay);
    }
}

void OverlayAnimController::PlayAnimationUp(OverlayID)
{
    m_LegacyAnimController->Play(AnimID::OverlayUp);
}

void OverlayAnimController::PlayAnimationDown(OverlayID)
{
    m_LegacyAnimController->Play(AnimID::OverlayDown);
}

} // namespace zanto
