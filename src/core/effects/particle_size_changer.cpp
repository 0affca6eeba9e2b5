/*
 * Steps m_idx through m_Particles. StartTrail must come first, and StopPrevious relies on
 * NextTrail having already moved the index on.
 */
#include "core/effects/particle_size_changer.h"

#include "core/effects/particle_family.h"
#include "engine/motion/particle_system.h"

namespace zanto {

void ParticleSizeChanger::StartTrail()
{
    m_idx = 0;
    for (ParticleSystem* trail : m_Particles) {
        if (trail == m_Particles.front())
            PlayWithChildren(trail);
        else
            StopWithChildren(trail);
    }
}

void ParticleSizeChanger::NextTrail()
{
    // The index moves on even past the end: with three systems it becomes 3, nothing plays, and
    // StopPrevious can still stop the last one.
    if (InRange(m_Particles, ++m_idx))
        PlayWithChildren(m_Particles[m_idx]);
}

void ParticleSizeChanger::StopPrevious()
{
    if (InRange(m_Particles, m_idx - 1))
        m_Particles[m_idx - 1]->Stop();
}

} // namespace zanto
