#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Explains what is about to happen before the player's first rewarded video.
class VideoAdTutoPopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float delay, bool visible, bool cameFromPinata);
    void OkButtonClick();
    void CancelButtonClick();

    Canvas* m_VideoAdTutoCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_VideoAdTutoDescription = nullptr;
    bool m_CameFromPinata = false;
};

} // namespace zanto
