/*
 * Advances the current clip each frame, poses its targets through the clip's tracks, raises the
 * cues that were passed, and then loops, finishes or goes on to the next clip. Handlers may call
 * Play or Stop meanwhile; m_Plays counts those calls so that the frame can notice.
 */
#include "engine/motion/animator.h"

#include "engine/base/log.h"
#include "engine/node.h"

namespace zanto {

Clip& Animator::AddClip(std::string name, float length)
{
    return *m_Clips.emplace_back(std::make_unique<Clip>(std::move(name), length));
}

const Clip* Animator::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(m_Clips, name, &Clip::Name);
    return found == m_Clips.end() ? nullptr : found->get();
}

bool Animator::HasClip(std::string_view name) const
{
    return FindClip(name) != nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime)
{
    const Clip* clip = FindClip(name);
    if (!clip)
        return Log::Error("missing clip: {} on {}", name, GetNode().Path());
    ++m_Plays;
    m_Clip = clip;
    m_Time = Clamp01(normalizedTime) * clip->Length();
    // Cues before the start are skipped, one exactly at it still fires. Starting a 2 second clip
    // at 0.25 sets the time to 0.5, and a cue at 0.5 comes next.
    m_NextCue = std::ranges::lower_bound(clip->m_Cues, m_Time, {}, &Clip::Cue::time) - clip->m_Cues.begin();
    m_Finished = false;
    if (IsEnabled())
        Pose();
}

void Animator::Stop()
{
    ++m_Plays;
    m_Clip = nullptr;
}

void Animator::Pose() const
{
    const Clip& clip = *m_Clip;
    for (const auto& track : clip.m_Tracks)
        track(m_Time);
}

// False when a handler started another clip or stopped this one.
bool Animator::RaiseCues()
{
    const unsigned play = m_Plays;
    while (play == m_Plays && m_NextCue < m_Clip->m_Cues.size() && m_Clip->m_Cues[m_NextCue].time <= m_Time) {
        const Clip::Cue& cue = m_Clip->m_Cues[m_NextCue++];
        if (cue.call)
            cue.call();
        else
            signalled.Raise(cue.signal);
    }
    return play == m_Plays;
}

void Animator::OnFrame(float dt)
{
    if (!IsPlaying() || speed <= 0)
        return;
    const float length = m_Clip->Length();
    const float time = m_Time + dt * speed;
    m_Time = std::min(time, length);
    Pose();
    // Tracks can run any function, which may have stopped the animator, and RaiseCues needs a
    // clip.
    if (!IsPlaying() || !RaiseCues() || time < length)
        return;

    if (m_Clip->m_Loops) {
        // Keeps the overshoot: 1.2 in a clip of length 1 goes on at 0.2.
        m_Time = Repeat(time, length);
        m_NextCue = 0;
    } else if (m_Clip->m_Next.empty()) {
        m_Finished = true;
    } else {
        Play(m_Clip->m_Next);
    }
}

} // namespace zanto
