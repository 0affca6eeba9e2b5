/*
 * Decodes the recordings and measures their samples for level, silence and the jump where the end
 * meets the start, then checks that audio sources advance with the frames alone. The files are
 * found by listing the folder, so a new one is measured without being named here but changes the
 * expected total.
 */
#include "engine/audio/decoder.h"
#include "engine/base/assets.h"
#include "engine/sandbox.h"

namespace zanto {
namespace {

constexpr int Rate = Sound::SampleRate;

std::vector<float> LeftChannel(const std::string& file)
{
    const std::string bytes = Assets::Read(file);
    Decoder decoder(bytes);
    std::vector<float> samples;
    // The decoder hands out blocks of up to 4096 samples, and an empty block marks the end.
    for (Decoder::Block block; (block = decoder.Read(4096)).count > 0;)
        samples.insert(samples.end(), block.left, block.left + block.count);
    return samples;
}

// The mean energy in decibels: a constant 0.1 has the energy 0.01 and gives -20. Pure silence
// gives minus infinity and so fails any lower bound.
double Loudness(std::span<const float> samples)
{
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

TEST(Recordings, NothingClipsIsSilentOrClicksWhereItJoins)
{
    int heard = 0;
    for (const std::string& file : Assets::List("audio")) {
        if (!file.ends_with(".ogg"))
            continue;
        SCOPED_TRACE(file);
        ++heard;
        const std::vector<float> samples = LeftChannel(file);
        float peak = 0;
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LT(peak, 0.95f);
        // The jump from the last sample to the first may be at most twice the steepest step inside
        // the recording, and 0.05 at the most. A steepest step of 0.01 allows 0.02, one of 0.04
        // allows 0.05.
        EXPECT_LE(std::abs(samples.front() - samples.back()), std::min(0.05f, 2 * steepest));

        if (!file.starts_with("audio/music"))
            continue;
        EXPECT_NEAR(Loudness(samples), -20.5, 1.5);
        EXPECT_GT(std::ssize(samples), 3 * Rate);
        // Takes whole seconds only: of 3.5 seconds the first three are measured, and the rest is
        // left out.
        for (int second = 0; (second + 1) * Rate <= std::ssize(samples); ++second)
            EXPECT_GT(Loudness(std::span(samples).subspan(second * Rate, Rate)), -42) << "second " << second;
    }
    // Without a fixed total, a listing that found nothing would pass.
    EXPECT_EQ(heard, 12 + 43);
}

TEST(Recordings, TheMainThemesAreOfOneLength)
{
    for (const char* name : {"music/MainThemeIdle", "music/MainThemeFlutes", "music/MainThemeActivity"})
        EXPECT_EQ(Sound(name).Samples(), Sound("music/MainTheme").Samples()) << name;
}

using AudioSourceTest = Sandbox;

TEST_F(AudioSourceTest, KeepTimeWithoutADevice)
{
    Load();
    const Sound sound("music/MainTheme");
    auto& once = Root().Add<AudioSource>(sound);
    auto& looping = Root().Add<AudioSource>(sound, true);
    for (AudioSource* source : {&once, &looping}) {
        source->Play();
        // Both start one second before the end and then run for two. The single one stops, while
        // the looping one wraps round and stands one second into the sound.
        source->SetTimeSamples(sound.Samples() - Rate);
    }
    Frames(120);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_NEAR(looping.TimeSamples(), Rate, 2);
}

} // namespace
} // namespace zanto
