#pragma once

#include "engine/draw/camera.h"

namespace zanto {

// Only what lies below a canvas is drawn, and disabling the canvas hides all of that while its components run on.
// A canvas with a layer is drawn by that layer's cameras, after the canvases of a lower sort order and, among equals,
// after those made earlier. A canvas without one is merely a switch inside its parent's picture.
class Canvas : public Component {
public:
    Canvas();
    explicit Canvas(Layer layer, int sortOrder = 0);
    ~Canvas() override;

    std::optional<Layer> layer;
    int sortOrder = 0;
    // For a canvas without a layer that is soon switched on: while it is off, the renderer still has what lies below
    // it near the screen made ready to draw, so that its first frame need not wait for its texts.
    bool preparedWhileOff = false;
};

// Lets what lies below it take touches while it is enabled. The nearest raycaster above a node decides, and without one
// nothing is touched.
class Raycaster : public Component {
public:
    Raycaster();
};

// Shows or hides a canvas together with its touches.
void ShowCanvas(Canvas* canvas, Raycaster* raycaster, bool shown);

// Fades, locks or lets touches through everything below it.
class CanvasGroup : public Component {
public:
    CanvasGroup();

    // Out of use, its buttons are locked and touches pass through it.
    void SetUsable(bool usable) { interactable = blocksTouches = usable; }

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

} // namespace zanto
