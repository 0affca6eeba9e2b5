/*
 * Cross-fades two audio sources in one of three ways. FakeStart must come first, since OnFrame
 * does nothing until m_Initialized is set. SwitchVolumes only sets up a fade, and OnFrame then
 * moves the volumes through StepFade until m_OnFade drops.
 */
#include "core/debug/rola_testing.h"

#include "engine/audio/audio_source.h"
#include "engine/world.h"

#include <algorithm>

namespace zanto {

void ROLATESTING::FakeStart()
{
    m_SourceA->Play();
    if (m_CrossfadeType != CROSSTYPE::Samples)
        m_SourceB->Play();
    m_SourceA->volume = 1;
    m_SourceB->volume = 0;
    m_Initialized = true;
}

void ROLATESTING::SwitchVolumes()
{
    if (m_OnFade)
        return;

    // This swaps what Rising() and Falling() return, so it has to come before their use below.
    m_AOn = !m_AOn;
    if (m_CrossfadeType == CROSSTYPE::Samples) {
        Rising().volume = 0;
        Rising().Play();
        Rising().SetTimeSamples(Falling().TimeSamples());
    }
    m_CurTime = 0;
    m_OnFade = true;
}

void ROLATESTING::PlayMusicID(int id)
{
    // An id outside the list stops every source.
    for (int i = 0; InRange(m_Sources, i); ++i) {
        if (i == id)
            m_Sources[i]->Play();
        else
            m_Sources[i]->Stop();
    }
}

void ROLATESTING::OnFrame(float dt)
{
    constexpr int nearTheSeam = 2300000;

    if (!m_Initialized)
        return;
    if (m_OnFade)
        StepFade(dt);

    m_SourceA_IsPlaying = m_SourceA->IsPlaying();
    m_SourceB_IsPlaying = m_SourceB->IsPlaying();
    m_SourceA_Samples = m_SourceA->TimeSamples();
    m_SourceB_Samples = m_SourceB->TimeSamples();
    if (Input::KeyPressed('x')) {
        m_SourceA->SetTimeSamples(nearTheSeam);
        m_SourceB->SetTimeSamples(nearTheSeam);
    }
}

void ROLATESTING::StepFade(float dt)
{
    m_CurTime += dt;
    // Set before the volumes, so that the last step of a fade already counts as its end below.
    m_OnFade = m_CurTime < m_FadeTime;
    Rising().volume = std::min(m_CurTime, 1.0f);
    Falling().volume = std::max(1 - m_CurTime, 0.0f);

    // B stays at full volume under the fade and goes silent only once A has fully taken over.
    if (m_CrossfadeType == CROSSTYPE::SourceA)
        m_SourceB->volume = m_AOn && !m_OnFade ? 0 : 1;
    if (m_CrossfadeType == CROSSTYPE::Samples && Falling().volume == 0)
        Falling().Stop();
}

} // namespace zanto
