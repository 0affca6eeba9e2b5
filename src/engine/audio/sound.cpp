/*
 * Turns a name into a handle on a compressed recording that is read and checked once, then shared
 * by later handles of the same name.
 */
#include "engine/audio/sound.h"

#include "engine/audio/decoder.h"
#include "engine/audio/mixer.h"
#include "engine/base/asset_error.h"
#include "engine/base/assets.h"

#include <map>

namespace zanto {
namespace {

Recording Load(std::string_view name)
{
    const std::string file = "audio/" + std::string(name) + ".ogg";
    Recording recording{std::string(name), Assets::Read(file)};
    Decoder decoder(recording.bytes);
    if (!decoder.IsOpen() || decoder.SampleRate() != Sound::SampleRate || decoder.Samples() <= 0)
        throw AssetError(file + ": is not Ogg Vorbis at 44100 Hz");
    recording.samples = decoder.Samples();
    return recording;
}

} // namespace

Sound::Sound(std::string_view name)
{
    // A map's entries stay put as others are added, so the pointers handed out below stay valid.
    static std::map<std::string, Recording, std::less<>> recordings;
    auto found = recordings.find(name);
    // Load throws before anything is stored, so a name that failed is tried again next time.
    if (found == recordings.end())
        found = recordings.emplace(name, Load(name)).first;
    m_Recording = &found->second;
}

std::string_view Sound::Name() const
{
    return m_Recording ? std::string_view(m_Recording->name) : std::string_view();
}

int Sound::Samples() const
{
    return m_Recording ? m_Recording->samples : 0;
}

} // namespace zanto
