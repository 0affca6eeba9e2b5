/*
 * Applies one call to every particle system that GetAll finds from the given system's node. The
 * null check comes first because that node is reached through the system.
 */
#include "core/effects/particle_family.h"

#include "engine/motion/particle_system.h"
#include "engine/node.h"

namespace zanto {

void PlayWithChildren(ParticleSystem* system)
{
    if (!system)
        return;
    for (ParticleSystem* member : system->GetNode().GetAll<ParticleSystem>())
        member->Play();
}

void StopWithChildren(ParticleSystem* system)
{
    if (!system)
        return;
    for (ParticleSystem* member : system->GetNode().GetAll<ParticleSystem>())
        member->Stop();
}

} // namespace zanto
