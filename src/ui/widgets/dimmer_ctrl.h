#pragma once

#include "engine/component.h"

namespace zanto {

// Darkens the screen around the control that a tutorial points at. The mask image marks the hole.
class DimmerCtrl : public Component {
public:
    void ShowDimmer(bool show);
    void ShowMask(bool show);
    void SetMask(float posX, float posY, float sizeX, float sizeY);
    void SetMask(const Node* obj);

    Image* m_MaskImg = nullptr;
    Canvas* m_Canvas = nullptr;
};

} // namespace zanto
