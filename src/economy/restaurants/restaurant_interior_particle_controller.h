#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// The steam and sparks of the kitchen, which run only while it is open.
class RestaurantInteriorParticleController : public Component {
public:
    void ShowParticles(float delay);
    void HideParticles();

    std::vector<ParticleSystem*> m_Particles;

private:
    Routine ShowDelayParticles(float delay);
};

} // namespace zanto
