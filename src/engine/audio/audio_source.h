#pragma once

#include "engine/component.h"

namespace zanto {

struct Voice;

// Plays one sound at a time. Without an audio device it is silent but keeps its position all the same.
class AudioSource : public Component {
public:
    explicit AudioSource(Sound sound = {}, bool looping = false);
    ~AudioSource() override;

    Sound clip; // taken at the next Play
    float volume = 1;
    bool loop;

    // Starts from the position set since the last stop, else from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // The position in the clip; 0 once stopped.
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    // Scales every source, for the whole application.
    static void SetMasterVolume(float volume);
    static float MasterVolume();

protected:
    void OnFrame(float dt) override;

private:
    void StartVoice(int fromSample);

    std::shared_ptr<Voice> m_Voice;
    int m_NextStart = 0;
};

} // namespace zanto
