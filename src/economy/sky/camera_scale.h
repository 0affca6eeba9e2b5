#pragma once

#include "engine/component.h"

namespace zanto {

// Works out how much of the taco's world the screen shows: a taller screen sees more of it, at the same width.
class CameraScale : public Component, public Single<CameraScale> {
public:
    // Half the height of the view, in world units.
    float Get3DCameraOrtSize() const { return m_Size; }

    float m_BaseSize = 2.84f;
    Vec2 m_BaseResolution{320, 568};
    float m_PixelPerPoint = 100;
    // Zoomed so that it shows that view.
    Camera* m_Camera = nullptr;

    int m_HPixels = 0;
    int m_WPixels = 0;

protected:
    void OnCreate() override;

private:
    float m_Size = 0;
};

} // namespace zanto
