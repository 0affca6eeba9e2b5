// AudioManager's sound effects.
#include "core/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/world.h"

#include <algorithm>

namespace zanto {

void AudioManager::PlaySFXSpecific(SFXID id)
{
    PlayOnPool(Clip(id), false);
}

void AudioManager::PlaySFXFromGroup(SFXGroups group)
{
    PlayOnPool(RandomClip(group), false);
}

void AudioManager::LoopSFXSpecific(SFXID id)
{
    // While a loop is held, further requests are ignored. If all sources were busy the pointer
    // stays null, and the next call tries again.
    if (!m_SFXLoop)
        m_SFXLoop = PlayOnPool(Clip(id), true);
}

void AudioManager::LoopSFXFromGroup(SFXGroups group)
{
    if (!m_SFXLoop)
        m_SFXLoop = PlayOnPool(RandomClip(group), true);
}

void AudioManager::StopSFXLoop()
{
    // The pointer is cleared along with the stop, since the source goes back to the pool and may
    // soon play an other effect.
    if (m_SFXLoop)
        std::exchange(m_SFXLoop, nullptr)->Stop();
}

void AudioManager::StoppableSFXSpecific(SFXID id)
{
    StartStoppable(Clip(id));
}

void AudioManager::StoppableSFXFromGroup(SFXGroups group)
{
    StartStoppable(RandomClip(group));
}

void AudioManager::StartStoppable(const Sound* clip)
{
    m_SFXStoppableFadeOutETA = 0;
    // An effect that is held already keeps its clip and position; asking again only undoes a
    // fade-out that has begun.
    if (m_SFXStoppable)
        m_SFXStoppable->volume = EffectVolume();
    else
        m_SFXStoppable = PlayOnPool(clip, true);
}

void AudioManager::SFXStoppableFadeout()
{
    constexpr float m_SFXStoppableFadeOutTime = 0.5f;
    constexpr float speed = 7.5f;

    if (!m_SFXStoppable)
        return;
    // At 60 frames a second each call adds 7.5 / 60 = 0.125, so the volume goes 0.75, 0.5, 0.25, 0
    // and the effect stops on the fourth call.
    m_SFXStoppableFadeOutETA = std::min(m_SFXStoppableFadeOutETA + speed * Time::Delta(), m_SFXStoppableFadeOutTime);
    m_SFXStoppable->volume = EffectVolume() * (1 - m_SFXStoppableFadeOutETA / m_SFXStoppableFadeOutTime);
    if (m_SFXStoppableFadeOutETA >= m_SFXStoppableFadeOutTime)
        StopSFXStoppable();
}

void AudioManager::StopSFXStoppable()
{
    if (m_SFXStoppable)
        std::exchange(m_SFXStoppable, nullptr)->Stop();
}

int AudioManager::GetSFXGroupID(SFXID id) const
{
    int clipsSoFar = 0;
    for (int group = 0; InRange(m_SFXClips, group); ++group) {
        // With groups of 1, 5 and 1 clips the sums are 1, 6 and 7, so id 6 falls in group 2.
        clipsSoFar += static_cast<int>(m_SFXClips[group].m_SFX.size());
        if (Index(id) < clipsSoFar)
            return group;
    }
    // Also the answer for an id beyond all clips, so Clip checks the position within the group
    // again.
    return 0;
}

int AudioManager::GetMinIdxFromGroup(int group) const
{
    if (!InRange(m_SFXClips, group))
        return 0;
    int first = 0;
    for (int earlier = 0; earlier < group; ++earlier)
        first += static_cast<int>(m_SFXClips[earlier].m_SFX.size());
    return first;
}

const Sound* AudioManager::Clip(SFXID id) const
{
    const int group = GetSFXGroupID(id);
    // Continuing that example, 6 clips come before group 2, so id 6 is its clip 0.
    const int clip = Index(id) - GetMinIdxFromGroup(group);
    return InRange(m_SFXClips, group) && InRange(m_SFXClips[group].m_SFX, clip) ? &m_SFXClips[group].m_SFX[clip]
                                                                                : nullptr;
}

const Sound* AudioManager::RandomClip(SFXGroups group) const
{
    if (!InRange(m_SFXClips, Index(group)))
        return nullptr;
    const std::vector<Sound>& clips = m_SFXClips[Index(group)].m_SFX;
    return clips.empty() ? nullptr : &clips[Random::Int(0, static_cast<int>(clips.size()))];
}

// Null when the effect was dropped because every source is busy.
AudioSource* AudioManager::PlayOnPool(const Sound* clip, bool loop)
{
    const auto idle = std::ranges::find_if_not(m_SFXSources, &AudioSource::IsPlaying);
    if (!clip || idle == m_SFXSources.end())
        return nullptr;

    AudioSource* source = *idle;
    source->clip = *clip;
    // Volume and loop are set on each play because the source still has those of its previous
    // effect.
    source->volume = EffectVolume();
    source->loop = loop;
    source->Play();
    return source;
}

} // namespace zanto
