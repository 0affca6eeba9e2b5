#pragma once

#include <string_view>

namespace zanto {

struct Recording;

// A handle to a piece of music or an effect, named by its path in the audio folder: "effects/TacoDrop0".
class Sound {
public:
    static constexpr int SampleRate = 44100;

    Sound() = default;
    // Throws AssetError when the file is missing or malformed.
    explicit Sound(std::string_view name);

    explicit operator bool() const { return m_Recording != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string_view Name() const;
    int Samples() const;
    float Length() const { return static_cast<float>(Samples()) / SampleRate; }
    const Recording* GetRecording() const { return m_Recording; }

private:
    const Recording* m_Recording = nullptr;
};

} // namespace zanto
