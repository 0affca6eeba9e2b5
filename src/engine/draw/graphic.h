#pragma once

#include "engine/component.h"
#include "engine/draw/painter.h"

namespace zanto {

// Something that is drawn while it is enabled. A node holds at most one.
class Graphic : public Component {
public:
    Graphic();

    Color color;
    // A touch inside the node's rectangle stops here, and goes to the nearest control on or above the node.
    bool takesTouches = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    // Called only for frames that are drawn, so it must not change the game. `rect` is the node's local rectangle.
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;
};

} // namespace zanto
