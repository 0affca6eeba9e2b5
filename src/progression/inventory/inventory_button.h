/*
 * A grid cell that the inventory screen fills through SetupVisualInfo or blanks through Hide at
 * each redraw, then reads back through GetCurItemIdx to decide which cell is highlighted and which
 * item a click selects.
 */
#pragma once

#include "core/base/taco_base.h"
#include "engine/component.h"

#include <array>

namespace zanto {

// One cell of the inventory's grid.
class InventoryButton : public TacoBase {
public:
    void SetupVisualInfo(InventoryItemType type, int listPos, int btnIdx);
    void UpdateStatus(InventoryItemType type);
    void UpdateIngrStatus();
    void UpdateRelicStatus();
    void UpdatePerkStatus();
    void Hide();
    void HighlightButton(bool highlight);
    void DisableBtn(bool disable);
    int GetCurItemIdx() const { return m_ItemIdx; }
    void OnButtonClick();

    Button* m_Btn = nullptr;
    Image* m_Frame = nullptr;
    Image* m_Icon = nullptr;
    Image* m_HighlightImage = nullptr;
    Node* m_HolderCanvas = nullptr; // the count's badge
    Image* m_AmountHolder = nullptr;
    Label* m_ItemAmount = nullptr;
    std::array<int, 3> m_ContainerIdxs{0, 1, 2}; // the frame, by InventoryItemType
    Color m_DefaultColor{1, 1, 1, 1};
    Color m_AuxColor{0.5f, 0.5f, 0.5f, 1};

private:
    void ShowItem(Sprite icon, bool inStock, bool selectable);

    // Starts at -1 rather than the screen's NoSelection of -2, so a cell that has not been filled
    // does not match an empty selection.
    int m_ItemIdx = -1;
    int m_BtnIdx = 0;
};

} // namespace zanto
