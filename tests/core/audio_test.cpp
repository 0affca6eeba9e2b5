/*
 * Checks which sources are heard after given requests and waits. Audible reports tracks playing at
 * a volume above 0, so one that runs on silently counts as absent, and BusyEffects counts the
 * effect sources in use. FinishLoop moves a track close to its end, to get through a long loop
 * quickly.
 */
#include "core/audio/audio_manager.h"
#include "support/game_test.h"

#include <algorithm>

namespace zanto {
namespace {

using enum MusicID;

// A new game that waits for the player's consent has its audio set up and plays nothing of its own accord.
class AudioTest : public GameTest {
protected:
    void SetUp() override { game.Wait(0.2); }

    static AudioManager& Audio() { return *AudioManager::Instance; }
    static AudioSource& Source(MusicID track) { return *Audio().m_MusicSources[Index(track)]; }
    static long BusyEffects() { return std::ranges::count_if(Audio().m_SFXSources, &AudioSource::IsPlaying); }

    static std::vector<MusicID> Audible()
    {
        std::vector<MusicID> tracks;
        for (int track = 0; track < Index(None); ++track) {
            if (Audio().m_MusicSources[track]->IsPlaying() && Audio().m_MusicSources[track]->volume > 0)
                tracks.push_back(static_cast<MusicID>(track));
        }
        return tracks;
    }

    // Lets the current track come to its end once, and answers what plays then.
    MusicID FinishLoop()
    {
        AudioSource& source = Source(Audio().m_CurState);
        // Half a second before the end, so the change of track falls within the wait that follows.
        source.SetTimeSamples(source.clip.Samples() - Sound::SampleRate / 2);
        game.Wait(3.3);
        return Audio().m_CurState;
    }
};

TEST_F(AudioTest, AnIntroOverlapsItsThemeForASecond)
{
    Audio().PlayMusic(IntroMainTheme);
    game.Wait(1.9);
    EXPECT_EQ(Audible(), std::vector{IntroMainTheme});
    game.Wait(0.5);
    EXPECT_EQ(Audible(), (std::vector{IntroMainTheme, MainThemeIdle}));
    game.Wait(0.7);
    EXPECT_EQ(Audible(), std::vector{MainThemeIdle});
}

TEST_F(AudioTest, VariationsTakeTurnsWithoutLosingTheBeat)
{
    Audio().m_InMainAudioLoop = true;
    Audio().PlayMusic(MainThemeFlutes);
    // Each value is what plays after one more loop: the flutes run twice, the main theme once, and
    // after the second main theme comes the idle track.
    for (const MusicID next : {MainThemeFlutes, MainTheme, MainThemeFlutes, MainThemeFlutes, MainTheme, MainThemeIdle})
        EXPECT_EQ(FinishLoop(), next);

    Audio().PlayMusicWithFade(MainThemeActivity, true, true, false);
    game.Wait(0.5);
    // Equal positions in both tracks keep the beat, and half the volume after 0.5 s fits a fade of
    // one second.
    EXPECT_NEAR(Source(MainThemeActivity).TimeSamples(), Source(MainThemeIdle).TimeSamples(), 1000);
    EXPECT_NEAR(Source(MainThemeActivity).volume, Audio().m_MusicMaxVolume / 2, 0.03);
}

TEST_F(AudioTest, ACombosMusicDoesNotSilenceASecondFiesta)
{
    Audio().PlayMusic(FiestaTheme);
    Audio().PlayMusicWithFade(MainThemeActivity, false, true, true);
    game.Wait(2);

    Audio().PlayMusic(FiestaTheme);
    // The fiesta is playing for the second time here and must stay the only audible track,
    // whatever the first fade left behind.
    Audio().PlayMusicWithFade(MainThemeActivity, true, true, false);
    game.Wait(2);
    EXPECT_EQ(Audible(), std::vector{FiestaTheme});

    Audio().PlayMusicWithFade(FiestaTheme, true, true, false);
    game.Wait(2);
    EXPECT_EQ(Audible(), std::vector{FiestaTheme});
}

TEST_F(AudioTest, MutedMusicMovesOnUnheard)
{
    Audio().MusicButtonPressed();
    EXPECT_EQ(game.Get("V2_UnmutedMusic"), "0");
    Audio().PlayMusic(ZantaSuerteIntro);
    // The intro gives way to its theme within these silent seconds, which is why unmuting brings
    // up ZantaSuerte.
    EXPECT_FALSE(game.WaitUntil([] { return !Audible().empty(); }, 4));
    Audio().MusicButtonPressed();
    EXPECT_EQ(Audible(), std::vector{ZantaSuerte});
}

TEST_F(AudioTest, EveryEffectFindsItsOwnClip)
{
    for (int id = 0; id < Index(SFXID::None); ++id) {
        // With the first source free, the next effect is expected to land there, where its clip
        // can be read.
        Audio().m_SFXSources[0]->Stop();
        Audio().PlaySFXSpecific(static_cast<SFXID>(id));
        EXPECT_TRUE(Audio().m_SFXSources[0]->clip.Name().ends_with(EnumName(static_cast<SFXID>(id)))) << id;
    }
    EXPECT_EQ(Audio().GetSFXGroupID(SFXID::TacoDrop0), Index(SFXGroups::TacoDrop));
    EXPECT_EQ(Audio().GetSFXGroupID(SFXID::PositiveEvent0), Index(SFXGroups::PositiveEvent));
}

TEST_F(AudioTest, ALoopThatFoundNoSourceStopsNoOtherEffect)
{
    const long pool = std::ssize(Audio().m_SFXSources);
    // One more than the pool holds, so the loop finds no source and stopping it has nothing of its
    // own to stop.
    for (long i = 0; i <= pool; ++i)
        Audio().PlaySFXFromGroup(SFXGroups::TacoSwipe);
    Audio().LoopSFXSpecific(SFXID::OvenWorking);
    Audio().StopSFXLoop();
    EXPECT_EQ(BusyEffects(), pool);
}

TEST_F(AudioTest, TheStoppableEffectFadesAndCanBeCaught)
{
    const long others = BusyEffects();
    Audio().StoppableSFXFromGroup(SFXGroups::TacoSwipe);
    for (int round = 0; round < 2; ++round) {
        // Catching the effect starts its fade over. Three steps leave it playing and five after
        // the last catch end it; without the catch, the second round would reach six.
        Audio().StoppableSFXFromGroup(SFXGroups::TacoSwipe);
        for (int frame = 0; frame < 3; ++frame)
            Audio().SFXStoppableFadeout();
        EXPECT_EQ(BusyEffects(), others + 1);
    }
    Audio().SFXStoppableFadeout();
    Audio().SFXStoppableFadeout();
    EXPECT_EQ(BusyEffects(), others);
}

} // namespace
} // namespace zanto
