#pragma once

#include "engine/component.h"
#include "engine/draw/camera.h"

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
    CanvasGroup* m_Dark = nullptr;
    // Stays in the light, on this layer, while the dark is up over the taco screen: the guide speaks from beside the
    // tortilla there, and what he says belongs to the lesson.
    Canvas* m_LitCanvas = nullptr;
    Layer m_LitLayer = 0;

protected:
    void OnFrame(float dt) override;
};

} // namespace zanto
