#pragma once

#include "engine/draw/graphic.h"

namespace zanto {

// A shape that code paints itself, in its node's local space, whenever a frame is drawn.
class Mesh : public Graphic {
public:
    using Paint = std::function<void(Painter&, const Mesh&, const Rect&)>;

    explicit Mesh(Paint paint = {}) : paint(std::move(paint)) { }

    void Draw(Painter& painter, const Rect& rect) const override
    {
        if (paint)
            paint(painter, *this, rect);
    }

    Paint paint;
};

} // namespace zanto
