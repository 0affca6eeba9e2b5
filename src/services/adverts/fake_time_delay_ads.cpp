/*
 * Keeps a start time and a length in seconds, and reports whether that stretch has passed by the
 * device clock. IsCountOver refreshes the current time and the elapsed count, which RemainingDelay
 * and AddDelayTime then use, so it has to run before them. Both values are saved after each change
 * and read back on the first frame.
 */
#include "services/adverts/fake_time_delay_ads.h"

#include "core/base/stored_text.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/prefs.h"

namespace zanto {
namespace {

constexpr const char* DelayKey = "AdsDelay";
constexpr const char* StartKey = "PurchaseTime";

std::uint32_t UnixNow()
{
    return static_cast<std::uint32_t>(FakeTimeDelayAds::ToUnixTime(platform::Clock().DeviceNow()));
}

} // namespace

void FakeTimeDelayAds::OnFirstFrame()
{
    // The delay key alone marks an earlier run, so Save has to write both keys together.
    if (platform::Prefs().HasKey(DelayKey)) {
        m_currentDelayTime = platform::Prefs().GetInt(DelayKey);
        m_purchaseTime = static_cast<std::uint32_t>(platform::Prefs().GetInt(StartKey));
        return;
    }
    m_purchaseTime = m_currentTime = UnixNow();
    m_currentDelayTime = m_initialGraceDelay;
    Save();
}

bool FakeTimeDelayAds::IsCountOver()
{
    m_currentTime = UnixNow();
    m_currentCount = static_cast<int>(m_currentTime - m_purchaseTime);
    const bool over = m_currentDelayTime < m_currentCount;
    Log::Info("is over?: {} remaining time{}", over, RemainingDelay());
    return over;
}

void FakeTimeDelayAds::AddDelayTime(int seconds)
{
    // Unused time carries over: with 900 set and 600 elapsed, adding 180 gives 180 + 300 = 480,
    // counted from now.
    m_currentDelayTime = IsCountOver() ? seconds : SaturatingAdd(seconds, RemainingDelay());
    m_purchaseTime = m_currentTime;
    Save();
}

void FakeTimeDelayAds::AddPurchaseAddDelay(int tier)
{
    // A tier outside the array adds nothing.
    if (InRange(m_delaysInSeconds, tier))
        AddDelayTime(m_delaysInSeconds[tier]);
}

void FakeTimeDelayAds::AddPurchaseAddDelay(float price)
{
    // At the default multiplier a price of 2.5 buys 24000 seconds.
    AddDelayTime(SaturateToInt(static_cast<float>(m_dollarToTimeMult) * price));
}

std::int64_t FakeTimeDelayAds::ToUnixTime(platform::DateTime date)
{
    return static_cast<std::int64_t>(date.unixSeconds);
}

int FakeTimeDelayAds::RemainingDelay() const
{
    return SaturateToInt(static_cast<double>(m_currentDelayTime) - m_currentCount);
}

void FakeTimeDelayAds::Save() const
{
    platform::Prefs().SetInt(StartKey, static_cast<int>(m_purchaseTime));
    platform::Prefs().SetInt(DelayKey, m_currentDelayTime);
}

} // namespace zanto
