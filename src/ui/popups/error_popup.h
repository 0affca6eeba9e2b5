#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// A short note on the top layer saying what went wrong.
class ErrorPopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float secs, bool visible, ErrorType type);
    void SetCanvasVisible(bool show);
    void OKButtonClick();

    Canvas* m_PopupCanvas = nullptr;
    Raycaster* m_GraphRaycaster = nullptr;
    Label* m_Description = nullptr;
    ErrorType m_CurError = ErrorType::CancelVideoAd;
};

} // namespace zanto
