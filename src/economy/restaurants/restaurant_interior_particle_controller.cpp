/*
 * Starts the kitchen's particle systems together after a delay; hiding stops the waiting routine
 * before it clears them, so a delayed start can't switch them on in a closed kitchen.
 */
#include "economy/restaurants/restaurant_interior_particle_controller.h"

#include "engine/engine.h"

namespace zanto {

void RestaurantInteriorParticleController::ShowParticles(float delay)
{
    Start(ShowDelayParticles(delay));
}

void RestaurantInteriorParticleController::HideParticles()
{
    StopRoutines();
    for (ParticleSystem* particles : m_Particles)
        particles->StopAndClear();
}

Routine RestaurantInteriorParticleController::ShowDelayParticles(float delay)
{
    co_await Seconds(delay);
    for (ParticleSystem* particles : m_Particles)
        particles->Play();
}

} // namespace zanto
