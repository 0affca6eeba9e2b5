#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// The note after a rewarded video. The reward is handed over only when the player confirms it.
class SuccessPopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float secs, bool visible, ErrorType type);
    void SetCanvasVisible(bool show);
    void OKButtonClick();

    Canvas* m_PopupCanvas = nullptr;
    Raycaster* m_GraphRaycaster = nullptr;
    Label* m_Description = nullptr;
    ErrorType m_CurType = ErrorType::Ignore;
};

} // namespace zanto
