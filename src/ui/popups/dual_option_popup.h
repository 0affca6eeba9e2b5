#pragma once

#include "ui/popups/base_popup.h"

#include <array>

namespace zanto {

// A question with two answers, for consent and permission prompts. It can also show above the loading overlay.
class DualOptionPopup : public BasePopup {
public:
    void SetupPopup(const DualPopupParams& params, DualPopupLayer layer);
    Routine SetCanvasVisibleIn(float secs);
    void SetCanvasVisible(bool show);
    void LeftButtonClick();
    void RightButtonClick();
    void ForceQuit() override { SetCanvasVisible(false); }

    Canvas* m_PPCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    std::array<Camera*, 4> supportedCameras{}; // by DualPopupLayer
    Button* m_LeftOption = nullptr;
    Button* m_RightOption = nullptr;
    Label* m_TxtLeftOption = nullptr;
    Label* m_TxtRightOption = nullptr;
    Label* m_TxtMainMessage = nullptr;

private:
    void Answer(std::function<void()> callback);

    std::function<void()> OnLeftButtonClick;
    std::function<void()> OnRightButtonClick;
};

} // namespace zanto
