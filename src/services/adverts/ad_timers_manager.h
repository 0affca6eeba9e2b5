/*
 * Declares the timers, the preference keys and the pacing rules for interstitials. Callers report
 * opened ads and purchases, then ask CanShowInterstitials, which needs both the minimum play time
 * and the gap since the last ad. The timer functions are static because the counts are not held in
 * the component itself.
 */
#pragma once

#include "core/base/singleton_as_component.h"
#include "engine/base/enums.h"

#include <array>

namespace zanto {

// The members of both are also preference keys.
enum class AdsTimers { FirstTimeAd_Timer, Session_Timer, Interstitials_Timer, LastPurchase_Timer, RewardedAds };
// These strings are the keys under which values are saved, so changing one makes the value already
// stored on a device unreachable.
constexpr auto NamesOf(AdsTimers)
{
    using enum AdsTimers;
    return std::to_array<MemberName<AdsTimers>>({{FirstTimeAd_Timer, "FirstTimeAd_Timer"},
                                                 {Session_Timer, "Session_Timer"},
                                                 {Interstitials_Timer, "Interstitials_Timer"},
                                                 {LastPurchase_Timer, "LastPurchase_Timer"},
                                                 {RewardedAds, "RewardedAds"}});
}
enum class SaveKeys { Purchases, Sessions, DistinguishedTimerActive };
constexpr auto NamesOf(SaveKeys)
{
    using enum SaveKeys;
    return std::to_array<MemberName<SaveKeys>>(
        {{Purchases, "Purchases"}, {Sessions, "Sessions"}, {DistinguishedTimerActive, "DistinguishedTimerActive"}});
}

// Paces the interstitials by play time. Players who take premium items ("distinguished") or watch many rewarded videos
// ("rewarded fans") get longer gaps.
class AdTimersManager : public SingletonAsComponent<AdTimersManager> {
public:
    // What happened
    void AdRewardOpen();
    // Restarts the gap. A rewarded video does the same through AdRewardOpen, so either kind of ad
    // postpones the next interstitial.
    void InterstitialOpen();
    void PurchaseMade();

    // The rules
    bool CanShowInterstitials() const { return IsMinPlayTimeFulfilled() && IsInterstTimerComplete(); }
    bool IsMinPlayTimeFulfilled() const;
    bool IsInterstTimerComplete() const;
    // True from the fifth stored purchase on, or while the window after the latest purchase is
    // open.
    bool IsDistinguished() const;
    bool IsRewardedFan() const;
    float GetAdsSessionRate() const;

    // The timers. They count game ticks and outlive the scene.
    void InitTimers() { InitTimerValuesValue(); }
    static int GetCurrentCount(AdsTimers timer);
    static void HardSetValue(AdsTimers timer, int count);
    static void ResetTimeCount(AdsTimers timer) { HardSetValue(timer, 0); }
    static void IncreaseCount(AdsTimers timer, int amount);
    static void AddTimeCount(AdsTimers timer);
    // Stops the counting but keeps the count; ResetTimeCount does the reverse.
    static void RemoveTimeCount(AdsTimers timer);
    static void SetTimeCount(AdsTimers timer);

    // Seconds, by tier
    using Tiers = std::array<int, 3>;
    Tiers m_minPlayedTime{420, 600, 780};
    Tiers m_interAdNoRewMinTime{240, 300, 360};
    Tiers m_interAdRewMinTime{360, 420, 480};
    Tiers m_interAdDistMinTime{1800, 1800, 1800};
    // Compared with a rate in whole videos, so 7 videos over 4 starts count as 1 and do not
    // qualify.
    int m_minRewardFanAmount = 2;
    int m_minPurchasesToDistinguished = 5;
    // Measured against a tick count, so the window does not shrink while the game is closed.
    int m_distinguishedTime = 21600;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { InitTimerValuesValue(); }

private:
    // Picks the entry of each Tiers array. At 0 the rules use 420 for the play time and 240, 360
    // or 1800 for the gap.
    static constexpr int m_curTier = 0;

    void InitTimerValuesValue();
    void OnTick();
    void TrackLastPurchase() const;
};

} // namespace zanto
