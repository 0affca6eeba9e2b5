#pragma once

#include "engine/component.h"

#include <cstdint>
#include <optional>

namespace zanto {

// One of the 64 render layers. Canvases lie on a layer; cameras see a set of them.
using Layer = int;
using LayerMask = std::uint64_t;

constexpr LayerMask MaskOf(Layer layer)
{
    return LayerMask{1} << layer;
}

// A pass over the canvases of its layers, for drawing and touch alike. It looks at its node's world position, so moving
// the node up moves the picture down. Cameras of a higher order draw later and are touched first.
class Camera : public Component {
public:
    Camera(int order, LayerMask mask);
    ~Camera() override;

    int order;
    LayerMask mask;
    float zoom = 1;
    std::optional<Rect> clip; // in units from the screen's centre

    // Half the height of the world that is seen: another way to say the zoom.
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

    // From the world to units from the screen's centre.
    Transform View() const;
    // From logical pixels, as a touch has them.
    Vec2 ScreenToWorld(Vec2 pixels) const;
};

} // namespace zanto
