#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Tells how a cloud request ended, well or badly.
class CloudSaveErrorPopup : public BasePopup {
public:
    void SetupGameSaveError(ErrorType kind);
    Routine SetCanvasVisibleIn(float delay);
    void CloseButtonClick();

    Canvas* m_Canvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_ErrorTxt = nullptr;
    Node* m_SuccessMark = nullptr;
    Node* m_FailureMark = nullptr;
    Button* m_CloseBtn = nullptr;
    ErrorType m_ErrorType = ErrorType::Ignore;
};

} // namespace zanto
