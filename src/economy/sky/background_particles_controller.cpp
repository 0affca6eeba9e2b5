/*
 * Turns the strengths that other classes write into emission rates, once a frame. Each group goes
 * through Rate and then EmitAt, so a changed strength or fiesta flag takes effect at the next
 * OnFrame.
 */
#include "economy/sky/background_particles_controller.h"

#include "engine/engine.h"

namespace zanto {
namespace {

// Anything weaker would be a stray particle now and then.
constexpr float WeakestShower = 0.05f;

float Rate(int maximum, float strength, float threshold)
{
    // With a maximum of 50, a strength of 0.5 gives 25, 1.5 gives 50, and 0.04 under a threshold
    // of 0.05 gives 0.
    return strength < threshold ? 0 : static_cast<float>(maximum) * Clamp01(strength);
}

void EmitAt(ParticleSystem* particles, float rate)
{
    if (!particles)
        return;
    particles->settings.rate = rate;
    // Play is called only if the system is not yet emitting, not on every frame.
    if (rate <= 0)
        particles->Stop();
    else if (!particles->IsEmitting())
        particles->Play();
}

} // namespace

void BackgroundParticlesController::OnFrame(float /*dt*/)
{
    UpdateShower();
    UpdateConfetti();
    UpdateFiesta();
}

void BackgroundParticlesController::UpdateShower()
{
    const float second = Rate(m_TS2_MaxParticles, m_Shower_Interpolation, WeakestShower);
    const float extraShare = m_DDM_EventActive ? m_SplitRatio : 0;
    EmitAt(m_TacoShower1, Rate(m_TS1_MaxParticles, m_Shower_Interpolation, WeakestShower));
    // The event's share is taken out of the second shower, not added: 40 a second at a ratio of
    // 0.25 becomes 30 and 10.
    EmitAt(m_TacoShower2, second * (1 - extraShare));
    EmitAt(m_TacoShower_ExtraEvent, second * extraShare);
}

void BackgroundParticlesController::UpdateConfetti()
{
    const float rate = Rate(m_Confetti_MaxParticles, m_Confetti_Interpolation, 0);
    EmitAt(m_Confetti1, rate);
    EmitAt(m_Confetti2, rate);
}

void BackgroundParticlesController::UpdateFiesta()
{
    const float rate = Rate(m_Fiesta_MaxParticles, m_Fiesta_Interpolation, WeakestShower);
    EmitAt(m_Fiesta1, m_Fiesta1Active ? rate : 0);
    EmitAt(m_Fiesta2, m_Fiesta2Active ? rate : 0);
    EmitAt(m_Fiesta3, m_Fiesta3Active ? rate : 0);
}

void BackgroundParticlesController::TurnOnFiesta(int idx)
{
    // Any other index keeps the fiesta already chosen and only restores full strength.
    if (idx >= 0 && idx <= 2) {
        m_Fiesta1Active = idx == 0;
        m_Fiesta2Active = idx == 1;
        m_Fiesta3Active = idx == 2;
    }
    m_Fiesta_Interpolation = 1;
}

void BackgroundParticlesController::TurnOffFiestas()
{
    m_Fiesta1Active = m_Fiesta2Active = m_Fiesta3Active = false;
    m_Fiesta_Interpolation = 0;
}

} // namespace zanto
