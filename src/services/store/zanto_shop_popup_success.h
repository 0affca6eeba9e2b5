#pragma once

#include "ui/popups/base_popup.h"

namespace zanto {

// Shows what the premium store has just granted. It always lives on the middle layer.
class ZantoShopPopupSuccess : public BasePopup {
public:
    Routine SetCanvasVisibleIn(float secs, bool visible, PopUpLayer layer, PremiumItemType type, float value);
    void SetDescription(std::string_view subgroup, bool useBigText, float value);
    void SetCanvasVisible(bool visible);
    void OKButtonClick();

    Canvas* m_ZantoShopCanvas = nullptr;
    Raycaster* m_GraphRaycaster = nullptr;
    Label* m_SmallDescription = nullptr;
    Label* m_BigDescription = nullptr;
    Image* m_InfoHolder = nullptr;
    Label* m_InfoHeader = nullptr;
    Label* m_InfoAmount = nullptr;
    Image* m_ItemICon = nullptr;
};

} // namespace zanto
