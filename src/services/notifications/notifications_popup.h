#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Asks whether the player wants to hear when the restaurants have fallen asleep.
class NotificationsPopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float delay, bool visible);
    void SetCanvasVisible(bool visible);
    void OKButtonClick() { Answer(true); }
    void CancelButtonClick() { Answer(false); }

    Canvas* m_PopupCanvas = nullptr;
    Raycaster* m_GraphRaycaster = nullptr;

private:
    void Answer(bool wanted);
};

} // namespace zanto
