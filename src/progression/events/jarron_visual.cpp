/*
 * Draws one jar, stepping its fire and smoke frames whenever its owner calls FakeUpdate.
 */
#include "progression/events/jarron_visual.h"

#include "engine/engine.h"

namespace zanto {

void JarronVisual::Flipbook::Advance(float dt)
{
    elapsed += dt;
    if (elapsed < secondsEach)
        return;
    // Keeping the remainder holds the pace: 0.13 elapsed at 0.1 a frame leaves 0.03. A call
    // advances one frame at most, and the list must not be empty.
    elapsed -= secondsEach;
    shown = (shown + 1) % frames.size();
    image->sprite = frames[shown];
}

void JarronVisual::OnCreate()
{
    const Color tint = m_UseTint_DDM ? m_JarronTint_DDM : m_JarronTint;
    m_Smoke.image->color = tint;
    m_JarronTrail->color = tint;
    m_Particles->settings.colors.push_back(tint);
    m_SpecialParticles->settings.colors.push_back(Lerp(tint, Color::White(), 0.5f));
    // Jars stay hidden until a round enables them.
    SetEnable(false);
}

void JarronVisual::SetEnable(bool enable)
{
    for (Image* part : {m_JarronVisual, m_Fire.image, m_Smoke.image})
        part->SetEnabled(enable);
}

void JarronVisual::FakeUpdate(float dt)
{
    UpdateFire(dt);
    UpdateSmoke(dt);
}

} // namespace zanto
