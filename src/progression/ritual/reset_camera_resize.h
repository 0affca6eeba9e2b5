#pragma once

#include "engine/component.h"

namespace zanto {

// Fits the cinematic's camera to the screen's shape, so that it always sees the width that the scenes were composed
// for.
class ResetCameraResize : public Component {
public:
    Camera* m_Cam = nullptr; // begins by seeing the reference height
    Vec2 m_DorvoSize;        // the reference screen

protected:
    void OnFirstFrame() override;
};

} // namespace zanto
