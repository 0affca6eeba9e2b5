/*
 * Moves the burst and the trail to the target's present place before starting them, and can end
 * the trail while the burst plays on.
 */
#include "progression/pinatas/pinata_particles.h"

#include "engine/engine.h"

namespace zanto {

void PinataParticles::PlayParticles()
{
    for (ParticleSystem* particles : {m_Burst, m_Trail}) {
        particles->GetNode().SetWorldPosition(m_Target->WorldPosition());
        particles->Play();
    }
}

void PinataParticles::StopParticles()
{
    m_Burst->Stop();
    StopTrail();
}

void PinataParticles::StopTrail()
{
    m_Trail->Stop();
}

} // namespace zanto
