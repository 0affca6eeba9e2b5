#pragma once

#include "engine/component.h"
#include "ui/overlays/overlay_id.h"

#include <array>

namespace zanto {

class TacoLegacyAnimController;

// Places the container of the overlays and plays its slides.
class OverlayAnimController : public Component {
public:
    void SetPosition(OverlayID overlay);
    void DisplayOverlay(OverlayID overlay, bool display);
    void PlayAnimationUp(OverlayID overlay);
    void PlayAnimationDown(OverlayID overlay);

    TacoLegacyAnimController* m_LegacyAnimController = nullptr;
    Node* m_CameraContainer = nullptr;
    std::array<Vec2, OverlayCount> m_OverlayCameraPositions{};
};

} // namespace zanto
