#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// A pop-in: images grow from nothing while they fade in.
class UIScaleFadeAnim : public Component {
public:
    // Ignored while a pop-in runs.
    void Play();

    std::vector<Image*> m_Targets;
    Vec2 m_ScaleToReach{1, 1};
    bool m_Animating = false;

private:
    Routine PopIn();
    void Pose(float progress);
};

} // namespace zanto
