#pragma once

#include "engine/component.h"

namespace zanto {

// The paper that flies off a piñata at a hit, and the sweets that trickle out of it afterwards.
class PinataParticles : public Component {
public:
    void PlayParticles();
    void StopParticles();
    void StopTrail();

    ParticleSystem* m_Burst = nullptr;
    ParticleSystem* m_Trail = nullptr;
    Node* m_Target = nullptr;
};

} // namespace zanto
