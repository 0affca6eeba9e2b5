#pragma once

#include "core/base/taco_base.h"

#include <vector>

namespace zanto {

class TacoLegacyAnimController;

// The credits overlay: a scrolling panel that always opens at its top.
class UICreditsManager : public TacoBase, public Single<UICreditsManager> {
public:
    void OpeningOverlay();
    void ClosingOverlay();
    void ResetOverlaySlider();
    void SyncOverlayAnimations(bool up);

    std::vector<Canvas*> m_OverlayCanvases;
    std::vector<Raycaster*> m_GraphRays;
    Camera* m_SliderCamera = nullptr;
    ScrollView* m_Scroll = nullptr;
    TacoLegacyAnimController* m_SliderAnimator = nullptr;
    bool m_OverlayDisplayed = false;

private:
    void SetDisplayed(bool displayed);
    void SetVisible(bool visible);
    Routine TryHideOverlay();
};

} // namespace zanto
