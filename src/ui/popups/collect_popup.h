#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Shows a price in chili coins.
class CollectPopup : public BasePopup {
public:
    void SetTexts(int value);
    void SetCanvasVisible(bool show);
    void ForceQuit() override { SetCanvasVisible(false); }

    Canvas* m_CollectCanvas = nullptr;
    Label* m_CollectCostLabel = nullptr;
    Button* m_CollectButton = nullptr;
};

} // namespace zanto
