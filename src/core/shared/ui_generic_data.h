#pragma once

#include "engine/component.h"

namespace zanto {

// The measures that layout helpers scale from.
struct UIGenericData {
    static constexpr Vec2 m_BaseResolution{320, 568};
    // The canvas's width over the base width; every scene publishes it anew.
    static inline float m_CanvasMultiplier = 1;
};

} // namespace zanto
