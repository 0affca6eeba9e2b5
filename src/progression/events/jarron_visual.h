#pragma once

#include "engine/component.h"

#include <vector>

namespace zanto {

// One jar: its clay, the fire and smoke at its mouth, its trail and bursts in its own tint, and the icon that it hides.
class JarronVisual : public Component {
public:
    // A list of frames that an image runs through for ever.
    struct Flipbook {
        Image* image = nullptr;
        std::vector<Sprite> frames;
        float secondsEach = 0.1f;
        float elapsed = 0;
        std::size_t shown = 0;

        void Advance(float dt);
    };

    void SetEnable(bool enable);
    void FakeUpdate(float dt);
    void UpdateFire(float dt) { m_Fire.Advance(dt); }
    void UpdateSmoke(float dt) { m_Smoke.Advance(dt); }

    Image* m_JarronVisual = nullptr;
    Flipbook m_Fire;
    Flipbook m_Smoke;
    Trail* m_JarronTrail = nullptr;
    ParticleSystem* m_Particles = nullptr;        // the shards of any burst
    ParticleSystem* m_SpecialParticles = nullptr; // added for the jar that was hit
    Animator* m_Anim = nullptr;                   // "Idle", "Hit", "Reveal" and "Win"
    Image* m_Medallion = nullptr;                 // carries the icon
    Image* m_Prize = nullptr;

    Color m_JarronTint;
    Color m_JarronTint_DDM;
    bool m_UseTint_DDM = false;

protected:
    void OnCreate() override;
};

} // namespace zanto
