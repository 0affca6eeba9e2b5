/*
 * Both events reach the systems on child nodes too; a null m_Particles is ignored.
 */
#include "core/effects/animator_particles.h"

#include "core/effects/particle_family.h"

namespace zanto {

void AnimatorParticles::PlayParticles()
{
    PlayWithChildren(m_Particles);
}

void AnimatorParticles::StopParticles()
{
    StopWithChildren(m_Particles);
}

} // namespace zanto
