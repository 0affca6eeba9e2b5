/*
 * Stands in for an advert network with one countdown clip at a time, posting each step as an
 * event. A show call fills m_Clip, AdvanceClip runs it down, and CloseClip empties it and settles
 * the reward. While a clip is set neither kind is ready, so a second show request fails instead of
 * replacing the first.
 */
#include "platform/adverts.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zanto::platform {
namespace {

constexpr float RewardedSeconds = 6;
constexpr float InterstitialSeconds = 3;

} // namespace

AdvertService::AdvertService(Mailbox& mailbox) : m_Events(mailbox) { }

// The built-in clip belongs to no network, so there is nobody to show the key to.
void AdvertService::Initialize(const std::string& /*appKey*/, std::vector<AdUnit> units)
{
    m_Units = std::move(units);
    Report(AdEvent::InitializationCompleted);
    // Needs m_Units filled first, because availability is looked up there.
    Report(IsRewardedVideoAvailable() ? AdEvent::RewardedAvailable : AdEvent::RewardedUnavailable);
}

void AdvertService::ValidateIntegration() const
{
    spdlog::info("Adverts: the built-in clip serves {} ad units", m_Units.size());
}

void AdvertService::ShowRewardedVideo()
{
    if (!IsRewardedVideoAvailable()) {
        Report(AdEvent::RewardedShowFailed);
        return;
    }
    m_Clip = Clip{AdUnit::RewardedVideo, RewardedSeconds, RewardedSeconds};
    Report(AdEvent::RewardedOpened);
    Report(AdEvent::RewardedUnavailable);
}

void AdvertService::LoadInterstitial()
{
    // This also succeeds while a clip plays, but IsInterstitialReady stays false until that clip
    // is closed.
    m_InterstitialLoaded = Offers(AdUnit::Interstitial);
    Report(m_InterstitialLoaded ? AdEvent::InterstitialReady : AdEvent::InterstitialLoadFailed);
}

void AdvertService::ShowInterstitial()
{
    if (!IsInterstitialReady()) {
        Report(AdEvent::InterstitialShowFailed);
        return;
    }
    // One load is good for one show; the next needs another LoadInterstitial.
    m_InterstitialLoaded = false;
    m_Clip = Clip{AdUnit::Interstitial, InterstitialSeconds, InterstitialSeconds};
    Report(AdEvent::InterstitialOpened);
    Report(AdEvent::InterstitialShowSucceeded);
}

void AdvertService::AdvanceClip(float seconds)
{
    if (m_Clip && !m_Paused)
        m_Clip->secondsLeft = std::max(m_Clip->secondsLeft - seconds, 0.0f);
}

void AdvertService::ClickClip()
{
    if (m_Clip)
        Report(m_Clip->unit == AdUnit::RewardedVideo ? AdEvent::RewardedClicked : AdEvent::InterstitialClicked);
}

void AdvertService::CloseClip()
{
    // Emptied before anything is reported, so IsRewardedVideoAvailable already agrees with the
    // RewardedAvailable posted last.
    const std::optional<Clip> clip = std::exchange(m_Clip, std::nullopt);
    if (!clip)
        return;
    if (clip->unit == AdUnit::Interstitial) {
        Report(AdEvent::InterstitialClosed);
        return;
    }
    // Closing with 2 of the 6 seconds left skips the reward but still reports the close.
    if (clip->secondsLeft <= 0)
        Report(AdEvent::RewardedEarned);
    Report(AdEvent::RewardedClosed);
    Report(AdEvent::RewardedAvailable);
}

bool AdvertService::Offers(AdUnit unit) const
{
    return std::ranges::find(m_Units, unit) != m_Units.end();
}

void AdvertService::Report(AdEvent event)
{
    if (m_Debug)
        spdlog::info("Adverts: reporting event {}", static_cast<int>(event));
    m_Events.Post(event);
}

} // namespace zanto::platform
