#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Tells the player that chili coins or tacos are short, and leads to where there are more.
class MoreCoinsPopup : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float secs, bool visible, PopUpLayer layer, CoinType type);
    void SetCanvasVisible(bool visible);
    void GoStoreButtonClick();
    void CancelButtonClick();

    Canvas* m_MoreCoinsCanvas = nullptr;
    Raycaster* m_GraphRay = nullptr;
    Label* m_MoreCoinDescription = nullptr;

    CoinType m_CurType = CoinType::Chilicoins;
    PopUpLayer m_CurLayer = PopUpLayer::Bot;
};

} // namespace zanto
