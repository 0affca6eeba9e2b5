#pragma once

#include "engine/component.h"

namespace zanto {

// Plays and stops a particle system on the events of an animation.
class AnimatorParticles : public Component {
public:
    void PlayParticles();
    void StopParticles();

    ParticleSystem* m_Particles = nullptr;
};

} // namespace zanto
