#pragma once

#include "ui/popups/base_popup.h"
#include "ui/popups/popup_types.h"

namespace zanto {

// What the questions of the prestige cycle share: a pop-up of the bottom layer that is dropped when the layer is busy.
class ResetQuestionPopup : public BasePopup {
public:
    void ForceQuit() override;
    // Hides the content and leaves the layer open, for a question that leads to another.
    void ClosingPopupProcedure();
    void SetCanvasVisible(bool visible);

    Canvas* m_Canvas = nullptr;
    Raycaster* m_Raycaster = nullptr;

protected:
    // Whether the layer took it.
    bool Ask(PopUpSize size, bool forced);
};

} // namespace zanto
