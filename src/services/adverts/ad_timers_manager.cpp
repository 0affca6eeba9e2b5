/*
 * Counts ticks per timer and decides from those counts, the played time and stored totals whether
 * an interstitial may be shown. The tick event raises the counters that are switched on, while
 * opened ads and purchases reset or raise them. The running counts live in one shared AdTimers
 * object, and the purchase, session and rewarded-video numbers plus the last-purchase count are
 * also kept in preferences. InitTimerValuesValue has to run before the rules mean anything,
 * because it resumes the last-purchase count and switches the interstitial timer on.
 */
#include "services/adverts/ad_timers_manager.h"

#include "core/base/stored_text.h"
#include "core/time/time_manager.h"
#include "engine/engine.h"
#include "platform/prefs.h"

namespace zanto {
namespace {

// RewardedAds has to stay the last member, since its index 4 plus one sizes both arrays below.
constexpr int TimerCount = Index(AdsTimers::RewardedAds) + 1;

struct AdTimers {
    std::array<int, TimerCount> m_timerCounting{};
    std::array<bool, TimerCount> m_timerCountOn{};
};

int Stored(auto key)
{
    return platform::Prefs().GetInt(EnumName(key));
}

void Store(auto key, int value)
{
    platform::Prefs().SetInt(EnumName(key), value);
}

// Writes only when the key is absent, so totals from earlier starts survive.
void StoreZeroIfMissing(auto key)
{
    if (!platform::Prefs().HasKey(EnumName(key)))
        Store(key, 0);
}

} // namespace

void AdTimersManager::OnCreate()
{
    TimeManager::OnTickEvent.Add(this, [this] { OnTick(); });
}

void AdTimersManager::InitTimerValuesValue()
{
    StoreZeroIfMissing(SaveKeys::DistinguishedTimerActive);
    StoreZeroIfMissing(SaveKeys::Purchases);
    StoreZeroIfMissing(AdsTimers::RewardedAds);
    // Each call counts as one more session and so lowers the rate in GetAdsSessionRate.
    Store(SaveKeys::Sessions, SaturatingAdd(Stored(SaveKeys::Sessions), 1));

    // The count resumes only while a purchase window is open; otherwise the timer stays off until
    // PurchaseMade.
    if (Stored(SaveKeys::DistinguishedTimerActive) == 1) {
        HardSetValue(AdsTimers::LastPurchase_Timer, Stored(AdsTimers::LastPurchase_Timer));
        AddTimeCount(AdsTimers::LastPurchase_Timer);
    }
    AddTimeCount(AdsTimers::Interstitials_Timer);
}

void AdTimersManager::OnTick()
{
    for (int i = 0; i < TimerCount; ++i) {
        if (!Lasting<AdTimers>().m_timerCountOn[i])
            continue;
        const auto timer = static_cast<AdsTimers>(i);
        // Counting comes first, so the value TrackLastPurchase checks and saves includes this
        // tick.
        IncreaseCount(timer, 1);
        if (timer == AdsTimers::LastPurchase_Timer)
            TrackLastPurchase();
    }
}

void AdTimersManager::TrackLastPurchase() const
{
    constexpr AdsTimers timer = AdsTimers::LastPurchase_Timer;
    if (GetCurrentCount(timer) > m_distinguishedTime) {
        // The flag must be cleared along with the count: a count of 0 alone would look like a
        // fresh purchase to IsDistinguished.
        Store(SaveKeys::DistinguishedTimerActive, 0);
        ResetTimeCount(timer);
        RemoveTimeCount(timer);
    }
    // Saved on each tick so that a restart continues the window. On the tick that reaches 21601
    // this stores the 0 set just above.
    Store(timer, GetCurrentCount(timer));
}

void AdTimersManager::AdRewardOpen()
{
    ResetTimeCount(AdsTimers::Interstitials_Timer);
    IncreaseCount(AdsTimers::RewardedAds, 1);
    Store(AdsTimers::RewardedAds, GetCurrentCount(AdsTimers::RewardedAds));
}

void AdTimersManager::InterstitialOpen()
{
    ResetTimeCount(AdsTimers::Interstitials_Timer);
}

void AdTimersManager::PurchaseMade()
{
    Store(SaveKeys::DistinguishedTimerActive, 1);
    // Starts the window again from 0, so a purchase made within an open window renews it and does
    // not add to it.
    SetTimeCount(AdsTimers::LastPurchase_Timer);
    Store(SaveKeys::Purchases, SaturatingAdd(Stored(SaveKeys::Purchases), 1));
    Log::Info("purchase made, total purchases: {}", Stored(SaveKeys::Purchases));
}

bool AdTimersManager::IsMinPlayTimeFulfilled() const
{
    return m_minPlayedTime[m_curTier] < TimeManager::Instance->GetPlayedTimeSinceAlwaysInSeconds();
}

bool AdTimersManager::IsInterstTimerComplete() const
{
    // The order matters: a distinguished player who is also a rewarded fan gets the distinguished
    // gap.
    const Tiers& gaps = IsDistinguished() ? m_interAdDistMinTime
        : IsRewardedFan()                 ? m_interAdRewMinTime
                                          : m_interAdNoRewMinTime;
    // The comparison is strict, so a gap of 240 is over at a count of 241.
    return gaps[m_curTier] < GetCurrentCount(AdsTimers::Interstitials_Timer);
}

bool AdTimersManager::IsDistinguished() const
{
    return Stored(SaveKeys::Purchases) >= m_minPurchasesToDistinguished
        || (GetCurrentCount(AdsTimers::LastPurchase_Timer) < m_distinguishedTime
            && Stored(SaveKeys::DistinguishedTimerActive) == 1);
}

bool AdTimersManager::IsRewardedFan() const
{
    return GetAdsSessionRate() >= static_cast<float>(m_minRewardFanAmount);
}

float AdTimersManager::GetAdsSessionRate() const
{
    const int starts = Stored(SaveKeys::Sessions);
    // Integer division drops the fraction: 5 videos over 3 starts give 1, not 1.67. With no starts
    // stored the rate is 0.
    const int wholeVideosPerStart = starts > 0 ? Stored(AdsTimers::RewardedAds) / starts : 0;
    return static_cast<float>(wholeVideosPerStart);
}

int AdTimersManager::GetCurrentCount(AdsTimers timer)
{
    return Lasting<AdTimers>().m_timerCounting[Index(timer)];
}

void AdTimersManager::HardSetValue(AdsTimers timer, int count)
{
    Lasting<AdTimers>().m_timerCounting[Index(timer)] = count;
}

void AdTimersManager::IncreaseCount(AdsTimers timer, int amount)
{
    HardSetValue(timer, SaturatingAdd(GetCurrentCount(timer), amount));
}

void AdTimersManager::AddTimeCount(AdsTimers timer)
{
    Lasting<AdTimers>().m_timerCountOn[Index(timer)] = true;
}

void AdTimersManager::RemoveTimeCount(AdsTimers timer)
{
    Lasting<AdTimers>().m_timerCountOn[Index(timer)] = false;
}

void AdTimersManager::SetTimeCount(AdsTimers timer)
{
    ResetTimeCount(timer);
    AddTimeCount(timer);
}

} // namespace zanto
