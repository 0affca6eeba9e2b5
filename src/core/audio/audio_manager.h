#pragma once

#include "core/base/taco_base.h"
#include "engine/base/enums.h"

#include <vector>

namespace zanto {

class UIToggleButton;

// The member's name is the track's file name.
enum class MusicID {
    IntroMainTheme,
    MainTheme,
    MainThemeIdle,
    IntroMainThemeFlutes,
    MainThemeFlutes,
    MainThemeActivity,
    ZantaSuerteIntro,
    ZantaSuerte,
    FiestaTheme,
    ResetTheme,
    PerkSpaceIntro,
    PerkSpace,
    None,
};
constexpr auto NamesOf(MusicID)
{
    using enum MusicID;
    return std::to_array<MemberName<MusicID>>({{IntroMainTheme, "IntroMainTheme"},
                                               {MainTheme, "MainTheme"},
                                               {MainThemeIdle, "MainThemeIdle"},
                                               {IntroMainThemeFlutes, "IntroMainThemeFlutes"},
                                               {MainThemeFlutes, "MainThemeFlutes"},
                                               {MainThemeActivity, "MainThemeActivity"},
                                               {ZantaSuerteIntro, "ZantaSuerteIntro"},
                                               {ZantaSuerte, "ZantaSuerte"},
                                               {FiestaTheme, "FiestaTheme"},
                                               {ResetTheme, "ResetTheme"},
                                               {PerkSpaceIntro, "PerkSpaceIntro"},
                                               {PerkSpace, "PerkSpace"},
                                               {None, "None"}});
}

// Plays the music and the sound effects. One track is current; tracks cross-fade, intros hand over to their theme, and
// the variations of the main theme take turns without losing the beat. Effects play on the first free source of a pool.
class AudioManager : public TacoBase, public Single<AudioManager> {
public:
    using MusicID = zanto::MusicID;

    // The interchangeable clips of one effect.
    struct AudioSFX {
        std::vector<Sound> m_SFX;
    };

    // Reads the player's two switches.
    void FakeStart();

    // Music
    void PlayMusic(MusicID toPlay);
    void PlayMusicWithFade(MusicID toFadeIn, bool useFadeIn, bool useFadeOut, bool overrideActivity);
    void SetupPlayDelay(MusicID toPlay, float delay, bool useFade);
    void CancelDelay();
    void StopAllMusic();
    // Whether an intro is playing, to which the loop rules do not apply.
    bool IgnoreMusicCases() const;
    // Whether the loop rules are resting; when they are not, they begin to.
    bool IgnoreLoopCheck();
    bool IS_IN_TUTORIAL() const { return m_InTutorial; }
    bool IS_IN_MAIN_LOOP() const { return m_InMainAudioLoop; }

    // Effects. One looping and one stoppable effect can be held at a time.
    void PlaySFXSpecific(SFXID id);
    void PlaySFXFromGroup(SFXGroups group);
    void LoopSFXSpecific(SFXID id);
    void LoopSFXFromGroup(SFXGroups group);
    void StopSFXLoop();
    void StoppableSFXSpecific(SFXID id);
    void StoppableSFXFromGroup(SFXGroups group);
    // One frame of the stoppable effect's fade-out.
    void SFXStoppableFadeout();
    void StopSFXStoppable();
    int GetSFXGroupID(SFXID id) const;
    int GetMinIdxFromGroup(int group) const;

    // Switches
    void MusicButtonPressed();
    void SFXButtonPressed();
    void MuteAllMusic();
    void UnmuteMusic();
    void MuteAllSounds();
    void UnmuteSounds();
    // Silences everything, whatever the switches say; used around video adverts.
    void TemporaryMuteAll(bool mute);

    MusicID m_CurState = MusicID::None;
    bool m_InTutorial = false; // holds the idle theme in place
    bool m_InMainAudioLoop = false;

    // Set by the scene
    std::vector<AudioSource*> m_MusicSources; // by MusicID
    std::vector<AudioSource*> m_SFXSources;
    std::vector<AudioSFX> m_SFXClips; // by SFXGroups
    float m_MusicMaxVolume = 1;
    float m_SFXMaxVolume = 1;
    UIToggleButton* m_MusicButton = nullptr;
    UIToggleButton* m_SoundsButton = nullptr;

protected:
    void OnFrame(float dt) override;

private:
    AudioSource* Source(MusicID track) const;
    void SetVolume(MusicID track, float share);
    void Silence(MusicID track);
    void ScheduleFollowUp(MusicID intro);
    bool PrepareCrossFade(MusicID track, bool overrideActivity);
    void StepDelay(float dt);
    void StepLoopRules(float dt);
    void OnTrackCompleted();
    void StepFade(float dt);
    // Each switch's picture shows the state it is in.
    void ShowSwitches() const;

    float EffectVolume() const { return m_UnmutedSounds ? m_SFXMaxVolume : 0; }
    const Sound* Clip(SFXID id) const;
    const Sound* RandomClip(SFXGroups group) const;
    AudioSource* PlayOnPool(const Sound* clip, bool loop);
    void StartStoppable(const Sound* clip);

    bool m_UnmutedMusic = true;
    bool m_UnmutedSounds = true;

    // The cross-fade
    MusicID m_MusicAux = MusicID::None; // the track on its way out
    bool m_UsingFade = false;
    bool m_UsingFadeIn = false;
    bool m_UsingFadeOut = false;
    float m_CurFadeTime = 0;

    // The track that follows an intro
    MusicID m_MusicToPlayAfterDelay = MusicID::None;
    bool m_WaitingForDelay = false;
    bool m_UseFadeOnDelay = false;
    float m_TimeDelay = 0;
    float m_DelayETA = 0;

    // The rotation
    int m_CurrentTrackLoops = 0;
    int m_CurrentMainThemeLoops = 0;
    bool m_ignoreLoopCheck = false;
    float m_LoopIgnoreETA = 0;

    // The held effects; null while there is none
    AudioSource* m_SFXLoop = nullptr;
    AudioSource* m_SFXStoppable = nullptr;
    float m_SFXStoppableFadeOutETA = 0;
};

} // namespace zanto
