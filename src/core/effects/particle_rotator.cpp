/*
 * Turns by speed times frame time; fmod keeps the angle within one turn.
 */
#include "core/effects/particle_rotator.h"

#include "engine/node.h"

#include <cmath>

namespace zanto {

void ParticleRotator::OnFrame(float dt)
{
    GetNode().SetRotation(std::fmod(GetNode().Rotation() + m_RotSpeed * dt, 360.0f));
}

} // namespace zanto
