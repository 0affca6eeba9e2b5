// The music and the sound effects.
#include "core/audio/audio_manager.h"
#include "scene/core/core.h"
#include "scene/stage.h"

namespace zanto::scene {
namespace {

// How many sounds a group can choose from. The numbers also decide which SFXID belongs to which
// group, as BuildAudio counts through them.
int ClipCount(SFXGroups group)
{
    switch (group) {
    case SFXGroups::TacoSwipe: return 5;
    case SFXGroups::Avisos: return 2;
    default: return 1;
    }
}

} // namespace

void BuildAudio(Stage& stage)
{
    const Table balance = Balance("game").Sub("audio");
    auto& audio = stage.Manager<AudioManager>("audio");
    audio.m_MusicMaxVolume = balance.Float("music_volume", Share);
    audio.m_SFXMaxVolume = balance.Float("effects_volume", Share);

    // None has to stay the last entry of MusicID, since its index serves as the number of tracks.
    // The file name is the name of the enum entry.
    for (int track = 0; track < Index(MusicID::None); ++track) {
        const Sound music(fmt::format("music/{}", EnumName(static_cast<MusicID>(track))));
        audio.m_MusicSources.push_back(&audio.GetNode().Add<AudioSource>(music, true));
    }
    // These sources are made without a sound, and their number is fixed here from the balance.
    for (int voices = balance.Int("effects_at_once", Positive); voices > 0; --voices)
        audio.m_SFXSources.push_back(&audio.GetNode().Add<AudioSource>());

    // Runs on across the groups and is not reset, so SFXID must list its sounds in the order of
    // SFXGroups. If TacoSwipe came first it would take ids 0 to 4, and the next group would start
    // at 5. A wrong count shifts the sounds of the groups after it.
    int id = 0;
    for (int group = 0; group < Index(SFXGroups::None); ++group) {
        std::vector<Sound>& clips = audio.m_SFXClips.emplace_back().m_SFX;
        for (int clip = 0; clip < ClipCount(static_cast<SFXGroups>(group)); ++clip)
            clips.emplace_back(fmt::format("effects/{}", EnumName(static_cast<SFXID>(id++))));
    }
}

} // namespace zanto::scene
