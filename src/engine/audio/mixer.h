#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zanto {

// What a Sound refers to: an Ogg Vorbis file, kept compressed.
struct Recording {
    std::string name;
    std::string bytes;
    int samples = 0;
};

// One playing of a recording, shared between its source and the device's thread.
struct Voice {
    const Recording* recording = nullptr;
    bool heard = false;  // the device plays it and keeps its position; otherwise frames do
    double fraction = 0; // of a sample, left over from the last frame
    std::atomic<int> position = 0;
    std::atomic<float> gain = 1;
    std::atomic<bool> loops = false;
    std::atomic<bool> over = false;
};

// The audio device. While one exists, and the machine has sound, sources are heard.
class Mixer {
public:
    Mixer();
    ~Mixer();

    // Null when nothing can be heard.
    static Mixer* Current();

    void Play(std::shared_ptr<Voice> voice);
    void SetPaused(bool paused) const;

private:
    class Channel;

    void Mix(float* frames, int count);

    unsigned m_Device = 0;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Voice>> m_Starting;
    std::vector<std::unique_ptr<Channel>> m_Channels; // the device's thread only
};

} // namespace zanto
