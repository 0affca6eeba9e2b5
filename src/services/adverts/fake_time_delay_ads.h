#pragma once

#include "core/base/singleton_as_component.h"
#include "platform/date_time.h"

#include <array>
#include <cstdint>

namespace zanto {

// An advert-free stretch of wall-clock time, which purchases and rewarded videos can lengthen.
class FakeTimeDelayAds : public SingletonAsComponent<FakeTimeDelayAds> {
public:
    bool IsCountOver();
    void AddDelayTime(int seconds);
    void AddPurchaseAddDelay(int tier);
    void AddPurchaseAddDelay(float price);
    void AddRewardedInterstDelay() { AddDelayTime(m_RewardedToInterstDelay); }
    static std::int64_t ToUnixTime(platform::DateTime date);

    std::array<int, 3> m_delaysInSeconds{}; // by purchase tier
    int m_dollarToTimeMult = 9600;
    int m_RewardedToInterstDelay = 180;
    int m_initialGraceDelay = 900;

protected:
    void OnFirstFrame() override;

private:
    int RemainingDelay() const;
    void Save() const;

    int m_currentDelayTime = 0;
    int m_currentCount = 0;
    // Unix seconds, unsigned so that they fit a 32-bit preference until 2106
    std::uint32_t m_purchaseTime = 0;
    std::uint32_t m_currentTime = 0;
};

} // namespace zanto
