/*
 * Controls one sound through a Voice that it shares with the mixer. Play makes a new voice each
 * time, and Stop marks it as over and lets go of it. The mixer moves the position of a voice it
 * has taken; otherwise OnFrame does so by the clock.
 */
#include "engine/audio/audio_source.h"

#include "engine/application.h"
#include "engine/audio/mixer.h"

namespace zanto {

AudioSource::AudioSource(Sound sound, bool looping) : clip(sound), loop(looping) { }

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::Play()
{
    StartVoice(std::exchange(m_NextStart, 0));
}

void AudioSource::StartVoice(int fromSample)
{
    Stop();
    if (!clip)
        return;
    m_Voice = std::make_shared<Voice>();
    m_Voice->recording = clip.GetRecording();
    m_Voice->position = std::clamp(fromSample, 0, clip.Samples() - 1);
    m_Voice->gain = volume * MasterVolume();
    m_Voice->loops = loop;
    if (Mixer* mixer = Mixer::Current())
        mixer->Play(m_Voice);
}

void AudioSource::Stop()
{
    // The mixer may still hold this voice; the mark tells it to fade the sound out and drop it.
    if (m_Voice)
        m_Voice->over = true;
    m_Voice.reset();
    m_NextStart = 0;
}

bool AudioSource::IsPlaying() const
{
    return m_Voice && !m_Voice->over;
}

int AudioSource::TimeSamples() const
{
    return IsPlaying() ? m_Voice->position.load() : m_NextStart;
}

void AudioSource::SetTimeSamples(int samples)
{
    // The mixer seeks only when it takes up a voice, so a jump needs a new one.
    if (IsPlaying())
        StartVoice(samples);
    else
        m_NextStart = samples;
}

void AudioSource::SetMasterVolume(float volume)
{
    Application::Current().world.masterVolume = volume;
}

float AudioSource::MasterVolume()
{
    return Application::Current().world.masterVolume;
}

void AudioSource::OnFrame(float dt)
{
    if (!IsPlaying())
        return;
    Voice& voice = *m_Voice;
    voice.gain.store(volume * MasterVolume(), std::memory_order_relaxed);
    voice.loops.store(loop, std::memory_order_relaxed);
    if (voice.heard)
        return;
    // Carries the part of a sample left over: 735.5 samples move the position by 735 and keep 0.5
    // for the next frame.
    const double position = voice.position + voice.fraction + static_cast<double>(dt) * Sound::SampleRate;
    voice.fraction = position - std::floor(position);
    voice.position.store(static_cast<int>(position) % voice.recording->samples, std::memory_order_relaxed);
    if (!loop && position >= voice.recording->samples)
        voice.over = true;
}

} // namespace zanto
