/*
 * Shows rewarded clips and interstitials through the platform's Adverts and passes the outcome on
 * to the game. Requests come in through TryShowVideoAd and TryInterstitialAd, while results arrive
 * later as events, which HandleEvent turns into muting, a success pop-up or a cancellation. Flags
 * bridge the gap between the two: m_isPinata and m_FreeTacoTapperVideoAd tell what the clip was
 * for, and m_isRewardCompleted whether it earned its reward. InitializeEvents has to be called for
 * any result to get here.
 */
#include "services/adverts/ad_manager.h"

#include "core/audio/audio_manager.h"
#include "engine/engine.h"
#include "platform/adverts.h"
#include "progression/events/event_manager.h"
#include "progression/pinatas/pinata_manager.h"
#include "services/adverts/ad_timers_manager.h"
#include "ui/popups/pop_up_manager.h"

namespace zanto {

// What the log calls the platform's own members; the platform names none.
namespace platform {

constexpr auto NamesOf(AdEvent)
{
    using enum AdEvent;
    return std::to_array<MemberName<AdEvent>>({{InitializationCompleted, "InitializationCompleted"},
                                               {RewardedOpened, "RewardedOpened"},
                                               {RewardedClosed, "RewardedClosed"},
                                               {RewardedAvailable, "RewardedAvailable"},
                                               {RewardedUnavailable, "RewardedUnavailable"},
                                               {RewardedEarned, "RewardedEarned"},
                                               {RewardedShowFailed, "RewardedShowFailed"},
                                               {RewardedClicked, "RewardedClicked"},
                                               {InterstitialReady, "InterstitialReady"},
                                               {InterstitialLoadFailed, "InterstitialLoadFailed"},
                                               {InterstitialOpened, "InterstitialOpened"},
                                               {InterstitialClicked, "InterstitialClicked"},
                                               {InterstitialShowSucceeded, "InterstitialShowSucceeded"},
                                               {InterstitialShowFailed, "InterstitialShowFailed"},
                                               {InterstitialClosed, "InterstitialClosed"}});
}

} // namespace platform

using platform::AdEvent;
using platform::Adverts;

AdManager::OnVideoAdComplete& AdManager::OnVideoAdCancelled()
{
    struct Cancellations {
        OnVideoAdComplete event;
    };
    return Lasting<Cancellations>().event;
}

void AdManager::AdManagerInit()
{
    Log::Info("[ADMANAGER] -> Initialize AdManager");
    // Makes a second call harmless, so the platform is not set up twice. The flag is set at the
    // end, after the setup calls have returned.
    if (m_InitializedAdManager)
        return;
    Log::Info("[ADMANAGER] -> Setting up the built-in clip");
    Adverts().Initialize(m_AndroidAppKey, {platform::AdUnit::RewardedVideo, platform::AdUnit::Interstitial});
    if (USE_DEBUG_MODE)
        Adverts().SetAdapterDebug(true);
    m_InitializedAdManager = true;
}

void AdManager::OnPause(bool paused)
{
    Adverts().SetApplicationPaused(paused);
}

void AdManager::ValidateAdMediatorIntegration()
{
    Start(ValidateAdMed());
}

Routine AdManager::ValidateAdMed()
{
    // Gives the platform a second after it reports that it is ready. As a routine, this does not
    // hold up the game.
    co_await Seconds(1);
    Log::Info("[ADMANAGER] -> validating integration");
    Adverts().ValidateIntegration();
}

void AdManager::MuteAudio(bool mute)
{
    Log::Info("[ADMANAGER] -> TemporaryMuteAll {}", mute);
    AudioManager::Instance->TemporaryMuteAll(mute);
}

bool AdManager::IsAvailable() const
{
    // With the debug flag on, the platform is not asked at all and every request goes ahead.
    if (m_debugByPassAd)
        return true;
    const bool available = Adverts().IsRewardedVideoAvailable();
    Log::Info("[ADMANAGER] -> Video ads available...{}", available);
    return available;
}

void AdManager::TryShowVideoAd(bool isPinata)
{
    Log::Info("[ADMANAGER] -> Try to show videos, isPiñata [{}]", isPinata);
    // Stored before the check because the later events carry no word of who asked.
    // KeepPinataChoiceOpen and VideoAdsSuccess read it.
    m_isPinata = isPinata;
    if (!IsAvailable())
        return;
    KeepPinataChoiceOpen();
    MuteAudio(true);

    Log::Info("[ADMANAGER] -> Showing RewardedVideo...");
    AdTimersManager::Instance()->AdRewardOpen();
    Adverts().ShowRewardedVideo();
    m_isRewardCompleted = false;
}

void AdManager::TryInterstitialAd()
{
    const bool permission = CanShowInterstitials();
    Log::Info("[ADMANAGER] -> CALLING TryInterstitialAd permission {}", permission);
    if (permission)
        ShowInterstitial();
}

// More than a query: a bypass is good for one refusal and is used up by it. With it set, the first
// call returns false and the second asks the timers, so call this once for each chance to show an
// advert.
bool AdManager::CanShowInterstitials()
{
    if (!m_byPassInterst)
        return AdTimersManager::Instance()->CanShowInterstitials();
    SetInterstByPass(false);
    return false;
}

void AdManager::ShowInterstitial()
{
    if (!Adverts().IsInterstitialReady()) {
        Log::Info("[ADMANAGER] -> Interstitial placement capped");
        // Nothing is shown this time. The load is for a later call, and the timers are not told,
        // since no advert was opened.
        Adverts().LoadInterstitial();
        return;
    }
    Log::Info("[ADMANAGER] -> Showing Interstitial");
    Adverts().ShowInterstitial();
    AdTimersManager::Instance()->InterstitialOpen();
}

void AdManager::SetInterstByPass(bool bypass)
{
    m_byPassInterst = bypass;
    Log::Info("The bypass now is: {}", bypass);
}

void AdManager::InitializeEvents()
{
    Adverts().OnEvent(Guard([this](AdEvent event) { HandleEvent(event); }));
}

void AdManager::HandleEvent(AdEvent event)
{
    Log::Info("[ADMANAGER] -> {}", EnumName(event));
    switch (event) {
    case AdEvent::InitializationCompleted: SdkInitializationCompletedEvent(); break;
    case AdEvent::RewardedOpened:
    // TryShowVideoAd has already muted the sound for a clip, but for an interstitial this is the
    // first place that does.
    case AdEvent::InterstitialOpened: MuteAudio(true); break;
    case AdEvent::InterstitialClosed: MuteAudio(false); break;
    case AdEvent::RewardedEarned: RewardedVideoOnAdRewardedEvent(); break;
    case AdEvent::RewardedClosed: RewardedVideoOnAdClosedEvent(); break;
    case AdEvent::RewardedShowFailed: RewardedVideoOnAdShowFailedEvent(); break;
    default: break; // the rest are only worth their line in the log
    }
}

void AdManager::SdkInitializationCompletedEvent()
{
    ValidateAdMediatorIntegration();
}

void AdManager::RewardedVideoOnAdRewardedEvent()
{
    m_isRewardCompleted = true;
    VideoAdsSuccess();
}

void AdManager::RewardedVideoOnAdClosedEvent()
{
    MuteAudio(false);
    // Closing alone does not tell whether the clip was watched to its end. The flag does: the
    // earned event sets it, and without that the closing counts as a cancellation.
    if (!m_isRewardCompleted)
        RewardedVideoAdsCancelled();
}

void AdManager::RewardedVideoOnAdShowFailedEvent()
{
    EventManager::Instance->VideoAdsFailed(ErrorType::CancelVideoAd);
    KeepPinataChoiceOpen();
}

void AdManager::RewardedVideoAdsCancelled()
{
    Log::Info("Rewarded video Cancelled");
    KeepPinataChoiceOpen();
    OnVideoAdCancelled().Raise();
}

void AdManager::VideoAdsSuccess()
{
    // The tapper is asked about first, so it wins if both flags are set. With neither, the clip
    // counts as one for an event.
    const ErrorType asker = m_FreeTacoTapperVideoAd ? ErrorType::SuccessVideoAdFreeTacoTapper
        : m_isPinata                                ? ErrorType::SuccessVideoAdPinata
                                                    : ErrorType::SuccessVideoAdEvent;
    PopUpManager::Instance->DisplaySuccessPopup(asker);
}

void AdManager::KeepPinataChoiceOpen() const
{
    // Sets the mark for a piñata's clip and leaves it alone for others. It is called when a clip
    // starts, fails or is cancelled, but not on success, and it never clears the mark.
    if (m_isPinata)
        PinataManager::Instance->m_ProcessingPinata = true;
}

} // namespace zanto
