#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// Hands a trail on from one particle system to the next, on the events of an animation.
class ParticleSizeChanger : public Component {
public:
    void StartTrail();
    void NextTrail();
    void StopPrevious();

    std::vector<ParticleSystem*> m_Particles;

private:
    int m_idx = 0;
};

} // namespace zanto
