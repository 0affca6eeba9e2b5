#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// The offer behind the New Dawn banner: that boost, without a visit to the store.
class AlertNewDawnPopup : public BasePopup {
public:
    void SetTexts(int value);
    void SetCanvasVisible(bool show);
    void OkButtonClick();
    void CancelButtonClick();
    void ForceQuit() override { SetCanvasVisible(false); }

    Canvas* m_AlertNewDawnCanvas = nullptr;
    Raycaster* m_Raycaster = nullptr;
    Label* m_AlertNewDawnInstructions = nullptr;
    Label* m_AlertNewDawnCostLabel = nullptr;
};

} // namespace zanto
