/*
 * Declares the menu's opening and closing, with a flag by which the delayed hide notices a
 * reopening.
 */
#pragma once

#include "core/base/taco_base.h"

namespace zanto {

// The menu overlay.
class UIMenuManager : public TacoBase, public Single<UIMenuManager> {
public:
    void OpeningOverlay();
    void ClosingOverlay();

    Canvas* m_OverlayCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    bool m_OverlayDisplayed = false;

private:
    Routine TryHideOverlay();
};

} // namespace zanto
