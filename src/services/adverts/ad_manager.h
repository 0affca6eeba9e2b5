#pragma once

#include "core/base/taco_base.h"

namespace zanto {

namespace platform {
enum class AdEvent;
} // namespace platform

// Shows rewarded videos and interstitials with the game's sound muted. A finished video opens the success pop-up, whose
// OK pays the feature that asked for it.
class AdManager : public TacoBase, public Single<AdManager> {
public:
    using OnVideoAdComplete = Event<>;
    // Raised when a video is closed before its reward.
    static OnVideoAdComplete& OnVideoAdCancelled();

    void AdManagerInit();
    void ValidateAdMediatorIntegration();
    void MuteAudio(bool mute);

    // Rewarded video
    bool IsAvailable() const;
    void TryShowVideoAd(bool isPinata);
    void SetFreeTacoTapperFlag(bool set) { m_FreeTacoTapperVideoAd = set; }

    // Interstitials
    void TryInterstitialAd();
    // A set bypass refuses one request and is used up.
    bool CanShowInterstitials();
    void ShowInterstitial();
    void SetInterstByPass(bool bypass);

    // Settings
    std::string m_AndroidAppKey;
    std::string m_iOSAppKey;
    bool USE_DEBUG_MODE = false;
    bool m_debugByPassAd = false;
    bool m_byPassInterst = false;

    bool m_InitializedAdManager = false;
    // Who asked for the current video, and whether it has paid
    bool m_isPinata = false;
    bool m_FreeTacoTapperVideoAd = false;
    bool m_isRewardCompleted = false;

protected:
    void OnCreate() override { InitializeEvents(); }
    void OnPause(bool paused) override;

private:
    void InitializeEvents();
    void HandleEvent(platform::AdEvent event);
    void SdkInitializationCompletedEvent();
    Routine ValidateAdMed();
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdShowFailedEvent();
    void RewardedVideoAdsCancelled();
    void VideoAdsSuccess();
    void KeepPinataChoiceOpen() const;
};

} // namespace zanto
