#pragma once

#include "platform/mailbox.h"

#include <optional>
#include <string>

namespace zanto::platform {

enum class AdUnit { RewardedVideo, Interstitial };

enum class AdEvent {
    InitializationCompleted,
    RewardedOpened,
    RewardedClosed,
    RewardedAvailable,
    RewardedUnavailable,
    RewardedEarned,
    RewardedShowFailed,
    RewardedClicked,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialClicked,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClosed,
};

// The desktop's adverts: one short built-in clip, and no network. This class keeps the clip's countdown and reports
// the events; the scene draws the clip. Every request to show one ends in "closed" or "show failed", and a reward
// always comes before its "closed".
class AdvertService {
public:
    struct Clip {
        AdUnit unit;
        float seconds;
        float secondsLeft;
    };

    explicit AdvertService(Mailbox& mailbox);

    // Set-up
    void OnEvent(std::function<void(AdEvent)> handler) { m_Events.Set(std::move(handler)); }
    void Initialize(const std::string& appKey, std::vector<AdUnit> units);
    void SetAdapterDebug(bool on) { m_Debug = on; }
    void ValidateIntegration() const;
    void SetApplicationPaused(bool paused) { m_Paused = paused; }

    // Showing
    bool IsRewardedVideoAvailable() const { return Offers(AdUnit::RewardedVideo) && !m_Clip; }
    void ShowRewardedVideo();
    void LoadInterstitial();
    bool IsInterstitialReady() const { return m_InterstitialLoaded && !m_Clip; }
    void ShowInterstitial();

    // For the screen that draws the clip
    const std::optional<Clip>& Playing() const { return m_Clip; }
    void AdvanceClip(float seconds);
    void ClickClip();
    // A rewarded video pays only when its countdown has run out.
    void CloseClip();

private:
    bool Offers(AdUnit unit) const;
    void Report(AdEvent event);

    EventChannel<AdEvent> m_Events;
    std::vector<AdUnit> m_Units;
    std::optional<Clip> m_Clip;
    bool m_InterstitialLoaded = false;
    bool m_Paused = false;
    bool m_Debug = false;
};

AdvertService& Adverts();

} // namespace zanto::platform
