#pragma once

#include "engine/draw/graphic.h"

namespace zanto {

// A tapering ribbon along the way its node has come through the world.
class Trail : public Graphic {
public:
    float width = 12;
    float seconds = 0.3f;
    bool emitting = true;
    Ink ink = Ink::Plain;

    void Clear() { m_Points.clear(); }

    void Draw(Painter& painter, const Rect& rect) const override;

protected:
    void OnFrame(float dt) override;
    void OnDisable() override { Clear(); }

private:
    struct Point {
        Vec2 position;
        double time;
    };

    std::vector<Point> m_Points;
};

} // namespace zanto
