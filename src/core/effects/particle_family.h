#pragma once

#include "engine/component.h"

// A particle system together with those on the nodes below it.
namespace zanto {

// Both do nothing for a null system.
void PlayWithChildren(ParticleSystem* system);
void StopWithChildren(ParticleSystem* system);

} // namespace zanto
