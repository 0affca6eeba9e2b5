#pragma once

#include "ui/popups/base_popup.h"
#include "ui/popups/popup_types.h"

#include <functional>

namespace zanto {

// What the questions of the prestige cycle share: a pop-up of the bottom layer that is dropped when the layer is busy.
class ResetQuestionPopup : public BasePopup {
public:
    void ForceQuit() override;
    // Hides the content and leaves the layer open, for a question that leads to another.
    virtual void ClosingPopupProcedure() = 0;
    void SetCanvasVisible(bool visible);

    Canvas* m_Canvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    Node* m_Content = nullptr;

protected:
    // Calls `show` once the layer's frame is up; false when the layer refuses.
    bool Ask(PopUpSize size, bool forced, std::function<void()> show);
};

} // namespace zanto
