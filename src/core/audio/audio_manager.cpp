// AudioManager's music and switches; the effects are in audio_manager_effects.cpp.
#include "core/audio/audio_manager.h"

#include "core/save/save_data_manager.h"
#include "engine/audio/audio_source.h"
#include "ui/widgets/ui_toggle_button.h"

#include <algorithm>

namespace zanto {
namespace {

using enum MusicID;

// In seconds. StepFade divides by it, so it must stay above zero.
constexpr float m_FadeDuration = 1;
constexpr float IntroSeconds = 2;
// A track counts as complete this long before its end, and the rules then rest so that each loop counts once.
constexpr float m_MusicCompletionOffset = 0.3f;
constexpr float m_LoopIgnoreTime = 3;

// The limits count completed plays of a track, not seconds.
constexpr int m_MaxLoopsForIdle = 4;
constexpr int m_MaxLoopsForFlutes = 2;
constexpr int m_MaxLoopsForActionTheme = 2;

bool IsThemeIntro(MusicID track)
{
    return track == IntroMainTheme || track == IntroMainThemeFlutes;
}

bool IsEventMusic(MusicID track)
{
    return track == ZantaSuerteIntro || track == ZantaSuerte;
}

// A fiesta is in this list but not in IsEventMusic, so while one plays a request for the activity
// theme is refused and one for the flutes goes through.
bool CheckIfCannotMainActivity(MusicID current)
{
    return IsThemeIntro(current) || IsEventMusic(current) || current == FiestaTheme;
}

// The variations of the main theme have one tempo and length, so one can take over from another in mid-bar.
bool CheckIfTimeSamplesShared(MusicID fadingIn, MusicID other)
{
    return !IsThemeIntro(other)
        && (fadingIn == MainTheme || fadingIn == MainThemeIdle || fadingIn == MainThemeFlutes
            || fadingIn == MainThemeActivity);
}

} // namespace

void AudioManager::FakeStart()
{
    // Only the switches are stored here. A track that is already playing keeps its volume until
    // SetVolume next runs for it.
    m_UnmutedMusic = SaveDataManager::Instance->GetUnmutedMusic();
    m_UnmutedSounds = SaveDataManager::Instance->GetUnmutedSounds();
    ShowSwitches();
}

void AudioManager::ShowSwitches() const
{
    if (m_MusicButton)
        m_MusicButton->DoToggle(m_UnmutedMusic);
    if (m_SoundsButton)
        m_SoundsButton->DoToggle(m_UnmutedSounds);
}

void AudioManager::OnFrame(float dt)
{
    // The delay goes first: a follow-up that falls due now becomes the current track, and its fade
    // already advances in this same frame.
    StepDelay(dt);
    StepLoopRules(dt);
    StepFade(dt);
}

void AudioManager::PlayMusic(MusicID toPlay)
{
    // The old follow-up has to go before ScheduleFollowUp sets a new one, or it would later
    // replace the track started here.
    CancelDelay();
    StopAllMusic();
    m_CurState = toPlay;
    if (toPlay == FiestaTheme)
        m_UsingFade = false;
    // A track on its way out that is asked for again must leave m_MusicAux, or the end of the fade
    // would silence it.
    if (toPlay == FiestaTheme || toPlay == m_MusicAux)
        m_MusicAux = None;

    AudioSource* source = Source(toPlay);
    if (!source)
        return;
    // A running fade takes the new track over.
    if (!m_UsingFade)
        SetVolume(toPlay, 1);
    source->Play();
    ScheduleFollowUp(toPlay);
}

void AudioManager::ScheduleFollowUp(MusicID intro)
{
    switch (intro) {
    case IntroMainTheme: SetupPlayDelay(MainThemeIdle, IntroSeconds, true); break;
    case IntroMainThemeFlutes: SetupPlayDelay(MainThemeFlutes, IntroSeconds, true); break;
    case ZantaSuerteIntro: SetupPlayDelay(ZantaSuerte, IntroSeconds, true); break;
    // Starts shortly before the intro ends: a clip of 10 seconds hands over after 9.7. PlayMusic
    // has already returned if the intro has no source, so the pointer is not null here.
    case PerkSpaceIntro: SetupPlayDelay(PerkSpace, Source(intro)->clip.Length() - m_MusicCompletionOffset, true); break;
    default: break;
    }
}

void AudioManager::PlayMusicWithFade(MusicID toFadeIn, bool useFadeIn, bool useFadeOut, bool overrideActivity)
{
    // Asking again for the current track neither restarts it nor resets its fade; only the fiesta
    // may start over.
    if (toFadeIn == m_CurState && toFadeIn != FiestaTheme)
        return;

    // Keeps a fade to two tracks. If B is still coming in over A when C is asked for, A stops here
    // and B becomes the track on its way out.
    for (int track = 0; track < Index(None); ++track) {
        if (track != Index(m_CurState))
            Silence(static_cast<MusicID>(track));
    }
    // A track that must not be interrupted leaves the fade that runs to finish as it would have.
    m_UsingFade = true;
    if (!PrepareCrossFade(toFadeIn, overrideActivity))
        return;

    // A fiesta that follows a fiesta starts over, and has nothing to fade out.
    m_MusicAux = toFadeIn == m_CurState ? None : m_CurState;
    m_CurState = toFadeIn;
    m_UsingFadeIn = useFadeIn;
    m_UsingFadeOut = useFadeOut;
    m_CurFadeTime = 0;
    // Both volumes are set now because StepFade moves only the sides whose flag is on. Without a
    // fade-out the old track stays at full volume until the fade ends, and then stops.
    SetVolume(m_CurState, useFadeIn ? 0 : 1);
    SetVolume(m_MusicAux, 1);

    AudioSource* source = Source(m_CurState);
    if (!source)
        return;
    source->Play();
    // A theme that follows an intro fails this test and starts from its beginning instead of the
    // intro's position.
    if (Source(m_MusicAux) && CheckIfTimeSamplesShared(m_CurState, m_MusicAux))
        source->SetTimeSamples(Source(m_MusicAux)->TimeSamples());
}

// Does what the coming track asks for first; false when it must not interrupt the current one.
bool AudioManager::PrepareCrossFade(MusicID track, bool overrideActivity)
{
    switch (track) {
    case MainThemeActivity:
        if (!overrideActivity && CheckIfCannotMainActivity(m_CurState))
            return false;
        m_CurrentTrackLoops = 0;
        CancelDelay();
        return true;
    case MainThemeFlutes:
        if (!overrideActivity && IsEventMusic(m_CurState))
            return false;
        m_CurrentTrackLoops = m_CurrentMainThemeLoops = 0;
        return true;
    case IntroMainThemeFlutes:
        m_CurrentTrackLoops = m_CurrentMainThemeLoops = 0;
        // The follow-up is set here because PlayMusicWithFade, unlike PlayMusic, does not call
        // ScheduleFollowUp.
        SetupPlayDelay(overrideActivity ? MainThemeActivity : MainThemeFlutes, IntroSeconds, true);
        return true;
    default: return true;
    }
}

void AudioManager::StepFade(float dt)
{
    if (!m_UsingFade)
        return;

    m_CurFadeTime += dt;
    const float progress = m_CurFadeTime / m_FadeDuration;
    // The last step may overshoot, and a track without fade-in is not touched before, so the final
    // volume is written outright. At 0.25 seconds a linear fade has the new track at 0.25 and the
    // old at 0.75.
    if (progress >= 1) {
        SetVolume(m_CurState, 1);
        // Forgotten, or a later fade would stop that track when it is playing again.
        Silence(std::exchange(m_MusicAux, None));
        m_UsingFade = false;
        return;
    }
    if (m_UsingFadeIn)
        SetVolume(m_CurState, progress);
    if (m_UsingFadeOut)
        SetVolume(m_MusicAux, 1 - progress);
}

void AudioManager::SetupPlayDelay(MusicID toPlay, float delay, bool useFade)
{
    // There is one slot for a waiting track: a second call replaces the first and counts from zero
    // again.
    m_MusicToPlayAfterDelay = toPlay;
    m_TimeDelay = delay;
    m_DelayETA = 0;
    m_UseFadeOnDelay = useFade;
    m_WaitingForDelay = true;
}

void AudioManager::CancelDelay()
{
    m_WaitingForDelay = false;
}

void AudioManager::StepDelay(float dt)
{
    if (!m_WaitingForDelay)
        return;
    m_DelayETA += dt;
    if (m_DelayETA < m_TimeDelay)
        return;

    // Cancelled before playing, since the track may be an intro that sets up a follow-up of its
    // own, which a later cancel would wipe out. The track itself stays readable, as CancelDelay
    // only lowers the flag.
    CancelDelay();
    const MusicID track = m_MusicToPlayAfterDelay;
    // The activity theme needs the override: the intro it follows is still current, and
    // PrepareCrossFade would otherwise refuse it.
    if (m_UseFadeOnDelay)
        PlayMusicWithFade(track, false, false, track == MainThemeActivity);
    else
        PlayMusic(track);
}

void AudioManager::StepLoopRules(float dt)
{
    const AudioSource* source = Source(m_CurState);
    if (!source)
        return;

    if (m_ignoreLoopCheck) {
        m_LoopIgnoreETA += dt;
        m_ignoreLoopCheck = m_LoopIgnoreETA <= m_LoopIgnoreTime;
    }
    const float position = static_cast<float>(source->TimeSamples()) / Sound::SampleRate;
    // IgnoreLoopCheck must come last, because asking it starts the rest. Called earlier in the
    // condition, it would start resting in mid-track and could miss the real end.
    if (!IgnoreMusicCases() && position >= source->clip.Length() - m_MusicCompletionOffset && !IgnoreLoopCheck())
        OnTrackCompleted();
}

// The rotation: flutes twice, then the band once. Late in the tutorial the idle theme joins in after every second turn.
void AudioManager::OnTrackCompleted()
{
    const auto moveOnTo = [this](MusicID next) {
        // Kept aside because PrepareCrossFade zeroes both counters when the flutes come in, which
        // would lose the count of the band's turns.
        const int turnsOfTheBand = m_CurrentMainThemeLoops;
        PlayMusicWithFade(next, true, true, false);
        m_CurrentTrackLoops = 0;
        m_CurrentMainThemeLoops = next == MainThemeIdle ? 0 : turnsOfTheBand;
    };

    switch (m_CurState) {
    case MainTheme:
        // With m_InMainAudioLoop set, the first turn raises the count to 1 and leads to the
        // flutes; the second raises it to 2 and leads to the idle theme, which resets it to 0.
        moveOnTo(m_InMainAudioLoop && ++m_CurrentMainThemeLoops >= m_MaxLoopsForActionTheme ? MainThemeIdle
                                                                                            : MainThemeFlutes);
        break;
    case MainThemeIdle:
        // In the tutorial the test stops at its first half, so loops played there do not count
        // towards the four.
        if (!m_InTutorial && ++m_CurrentTrackLoops >= m_MaxLoopsForIdle)
            moveOnTo(MainThemeFlutes);
        break;
    case MainThemeFlutes:
        if (++m_CurrentTrackLoops >= m_MaxLoopsForFlutes)
            moveOnTo(MainTheme);
        break;
    default:
        m_CurrentTrackLoops = 0;
        if (m_UsingFade && Source(m_MusicAux) && !Source(m_MusicAux)->IsPlaying())
            PlayMusic(m_MusicAux);
        break;
    }
}

bool AudioManager::IgnoreMusicCases() const
{
    return IsThemeIntro(m_CurState);
}

bool AudioManager::IgnoreLoopCheck()
{
    if (m_ignoreLoopCheck)
        return true;
    // The track stays inside its last 0.3 seconds for many frames, about 18 at 60 frames a second;
    // without this rest each of them would count as a completion.
    m_ignoreLoopCheck = true;
    m_LoopIgnoreETA = 0;
    return false;
}

void AudioManager::StopAllMusic()
{
    // Leaves m_CurState, the running fade and any waiting follow-up as they are, so callers that
    // want those changed do it themselves.
    for (int track = 0; track < Index(None); ++track)
        Silence(static_cast<MusicID>(track));
}

AudioSource* AudioManager::Source(MusicID track) const
{
    // None comes after the last track, so with one source for each track it is out of range and
    // gives null. That lets callers pass an empty m_MusicAux.
    return InRange(m_MusicSources, Index(track)) ? m_MusicSources[Index(track)] : nullptr;
}

void AudioManager::SetVolume(MusicID track, float share)
{
    // While the music is muted a fade still advances, but each volume it writes is 0.
    if (AudioSource* source = Source(track))
        source->volume = m_UnmutedMusic ? share * m_MusicMaxVolume : 0;
}

void AudioManager::Silence(MusicID track)
{
    if (AudioSource* source = Source(track)) {
        source->volume = 0;
        source->Stop();
    }
}

void AudioManager::MusicButtonPressed()
{
    if (m_UnmutedMusic)
        MuteAllMusic();
    else
        UnmuteMusic();
    SaveDataManager::Instance->SaveUnmutedMusic(m_UnmutedMusic);
    ShowSwitches();
}

void AudioManager::SFXButtonPressed()
{
    if (m_UnmutedSounds)
        MuteAllSounds();
    else
        UnmuteSounds();
    SaveDataManager::Instance->SaveUnmutedSounds(m_UnmutedSounds);
    ShowSwitches();
}

// Muted music plays on unheard, so the rotation keeps its place.
void AudioManager::MuteAllMusic()
{
    m_UnmutedMusic = false;
    for (AudioSource* source : m_MusicSources)
        source->volume = 0;
}

void AudioManager::UnmuteMusic()
{
    m_UnmutedMusic = true;
    // During a fade the volume is left to StepFade, which brings the current track to full by the
    // end of the fade at the latest.
    if (!m_UsingFade)
        SetVolume(m_CurState, 1);
}

void AudioManager::MuteAllSounds()
{
    m_UnmutedSounds = false;
    for (AudioSource* source : m_SFXSources)
        source->volume = 0;
}

void AudioManager::UnmuteSounds()
{
    m_UnmutedSounds = true;
    for (AudioSource* source : m_SFXSources)
        source->volume = m_SFXMaxVolume;
}

void AudioManager::TemporaryMuteAll(bool mute)
{
    // Works on the master volume, so the switches and each source's own volume are intact when the
    // mute ends.
    AudioSource::SetMasterVolume(mute ? 0 : 1);
}

} // namespace zanto
