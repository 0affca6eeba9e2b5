#pragma once

#include "engine/component.h"

namespace zanto {

// The showers behind the tortilla: tacos that thicken with the combo, confetti, and one system per fiesta level.
class BackgroundParticlesController : public Component, public Single<BackgroundParticlesController> {
public:
    void TurnOnFiesta(int idx);
    void TurnOffFiestas();

    // Strengths, 0 to 1
    float m_Shower_Interpolation = 0;
    float m_Confetti_Interpolation = 0;
    float m_Fiesta_Interpolation = 0;

    // Set by the scene; the maxima are particles per second at full strength.
    ParticleSystem* m_TacoShower1 = nullptr;
    ParticleSystem* m_TacoShower2 = nullptr;
    int m_TS1_MaxParticles = 0;
    int m_TS2_MaxParticles = 0;
    // Optional: takes a share of the second shower during Día de Muertos.
    ParticleSystem* m_TacoShower_ExtraEvent = nullptr;
    bool m_DDM_EventActive = false;
    float m_SplitRatio = 0.5f;
    ParticleSystem* m_Confetti1 = nullptr;
    ParticleSystem* m_Confetti2 = nullptr;
    int m_Confetti_MaxParticles = 0;
    ParticleSystem* m_Fiesta1 = nullptr;
    ParticleSystem* m_Fiesta2 = nullptr;
    ParticleSystem* m_Fiesta3 = nullptr;
    int m_Fiesta_MaxParticles = 0;

protected:
    void OnFrame(float dt) override;

private:
    void UpdateShower();
    void UpdateConfetti();
    void UpdateFiesta();

    bool m_Fiesta1Active = false;
    bool m_Fiesta2Active = false;
    bool m_Fiesta3Active = false;
};

} // namespace zanto
