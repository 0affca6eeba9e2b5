#include "engine/audio/mixer.h"

#include "engine/audio/decoder.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace zanto {
namespace {

constexpr int BufferFrames = 512;

Mixer* g_Mixer = nullptr;

// Leaves ordinary levels alone and rounds off a pile of effects instead of clipping it.
float Limited(float sample)
{
    constexpr float knee = 0.8f;
    const float over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(over / (1 - knee)), sample);
}

// On a machine without sound the driver's library fills standard error with its search for a card, through a hook of
// its own that every thread shares. Its lines go to the log instead, below the level that is written by default.
void IntoTheLog(const char* file, int line, const char* function, int error, const char* format, ...)
{
    std::array<char, 512> text{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::Info("sound driver: {}:{} ({}) {}{}", file, line, function, text.data(),
              error != 0 ? fmt::format(": {}", snd_strerror(error)) : "");
}

} // namespace

class Mixer::Channel {
public:
    explicit Channel(std::shared_ptr<Voice> voice)
        : m_Voice(std::move(voice)), m_Decoder(m_Voice->recording->bytes), m_Gain(m_Voice->gain)
    {
        if (m_Voice->position > 0)
            m_Decoder.Seek(m_Voice->position);
    }

    // Adds its sound to the frames, and answers whether there is more. The gain glides, so that nothing clicks.
    bool AddTo(float* frames, int count)
    {
        const bool stopped = m_Voice->over;
        const float step = ((stopped ? 0 : m_Voice->gain.load()) - m_Gain) / static_cast<float>(count);
        while (count > 0) {
            const Decoder::Block block = m_Decoder.Read(count);
            if (block.count == 0 && !Rewind())
                return false;
            for (int i = 0; i < block.count; ++i, m_Gain += step) {
                *frames++ += block.left[i] * m_Gain;
                *frames++ += block.right[i] * m_Gain;
            }
            count -= block.count;
            m_Voice->position += block.count;
        }
        return !stopped;
    }

private:
    bool Rewind()
    {
        if (!m_Voice->loops || m_Voice->position == 0) {
            m_Voice->over = true;
            return false;
        }
        m_Decoder.Seek(0);
        m_Voice->position = 0;
        return true;
    }

    std::shared_ptr<Voice> m_Voice;
    Decoder m_Decoder;
    float m_Gain;
};

Mixer::Mixer()
{
    SDL_AudioSpec format{.freq = Sound::SampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = BufferFrames};
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<Mixer*>(self)->Mix(reinterpret_cast<float*>(bytes), size / static_cast<int>(2 * sizeof(float)));
    };
    snd_lib_error_set_handler(IntoTheLog);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_Device == 0) {
        Log::Info("playing without sound: {}", SDL_GetError());
        return;
    }
    g_Mixer = this;
    SetPaused(false);
}

Mixer::~Mixer()
{
    g_Mixer = nullptr;
    if (m_Device != 0)
        SDL_CloseAudioDevice(m_Device);
}

Mixer* Mixer::Current()
{
    return g_Mixer;
}

void Mixer::Play(std::shared_ptr<Voice> voice)
{
    voice->heard = true;
    const std::scoped_lock lock(m_Mutex);
    m_Starting.push_back(std::move(voice));
}

void Mixer::SetPaused(bool paused) const
{
    if (m_Device != 0)
        SDL_PauseAudioDevice(m_Device, paused);
}

void Mixer::Mix(float* frames, int count)
{
    std::vector<std::shared_ptr<Voice>> starting;
    {
        const std::scoped_lock lock(m_Mutex);
        starting.swap(m_Starting);
    }
    for (auto& voice : starting) {
        if (!voice->over)
            m_Channels.push_back(std::make_unique<Channel>(std::move(voice)));
    }
    std::fill_n(frames, 2 * count, 0.0f);
    std::erase_if(m_Channels, [&](const auto& channel) { return !channel->AddTo(frames, count); });
    std::transform(frames, frames + 2 * count, frames, Limited);
}

} // namespace zanto
