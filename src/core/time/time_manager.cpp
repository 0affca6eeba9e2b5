#include "core/time/time_manager.h"

#include "core/save/save_data_manager.h"
#include "core/state/game_data.h"
#include "engine/engine.h"
#include "platform/clock.h"

#include <algorithm>
#include <utility>

namespace zanto {
namespace {

// The hours of the day's parts, both ends included. All other hours are night.
constexpr int m_EarlyLowLimit = 5;
constexpr int m_EarlyHighLimit = 12;
constexpr int m_MidLowLimit = 13;
constexpr int m_MidHighLimit = 20;

// Ticks from a damaged save can lie anywhere in int's range, so their sums are taken in 64 bits.
int TicksLeft(std::int64_t endTick, std::int64_t from, std::int64_t passed = 0)
{
    return SaturateToInt(static_cast<double>(std::max<std::int64_t>(endTick - from - passed, 0)));
}

} // namespace

void TimeManager::StartTimeManager()
{
    if (!m_IsOnReset && !m_TickRoutine.IsRunning())
        m_TickRoutine = Start(Tick());
}

void TimeManager::StopCoroutineBecauseReset()
{
    m_TickRoutine.Stop();
    m_IsOnReset = true;
}

// A full tick and a half tick, half a second apart. A rebuild can begin during either wait, and a tick must not meet
// the half-loaded game.
Routine TimeManager::Tick()
{
    GameData& game = *GameData::Instance;
    for (;;) {
        while (game.m_IsLoading)
            co_await Seconds(0.1f);
        co_await Seconds(0.5f);
        if (game.m_IsLoading)
            continue;
        FullTick();
        co_await Seconds(0.5f);
        if (!game.m_IsLoading)
            game.OnTick(false);
    }
}

void TimeManager::FullTick()
{
    GameData& game = *GameData::Instance;
    OnTickEvent.Raise();
    ++m_CurTick;
    // Counted before the tick saves the played time, which then holds this second too.
    ++m_CurNonSavedSessionTicks;
    game.OnTick(true);
    SaveDataManager::Instance->SaveLastSavedTick(m_CurTick);

    if (game.m_TicksToNextDay > 0)
        --game.m_TicksToNextDay;
    else if (ItsANewDay())
        game.ResetNewDayFlags();
}

TimeManager::DateTime TimeManager::Now()
{
    return platform::Clock().Now();
}

void TimeManager::LoadCheckoutTime()
{
    const SaveDataManager& save = *SaveDataManager::Instance;
    const std::string& text = save.GetCheckoutTime();
    m_CurTick = 0;
    m_LastSavedTick = save.GetLastSavedTick();
    m_CheckOutTime = DateTime::Parse(text).value_or(DateTime::Earliest());
    m_CheckInTime = Now();
    Log::Info("string: {}, time: {}unbiased now: {}", text, m_CheckOutTime.ToText(), m_CheckInTime.ToText());
    m_OfflineTicks = GetTickBetweenTwoTimes(m_CheckOutTime, m_CheckInTime);
}

void TimeManager::SaveOfflineTimeAsCounted() const
{
    SaveDataManager::Instance->SaveCheckoutTime(m_CheckInTime.ToText());
    SaveDataManager::Instance->SaveLastSavedTick(m_CurTick);
}

bool TimeManager::IsUserUsingCheetos() const
{
    return m_CheckOutTime > Now();
}

bool TimeManager::ItsANewDay()
{
    SaveDataManager& save = *SaveDataManager::Instance;
    const platform::LocalTime now = Now().Local();
    // A clock set back does not make a new day: the coins found on the later day count until the calendar passes it.
    // A day more than a year ahead is none that this game wrote, and would hold them for good.
    const std::pair saved{save.GetThisYear(), save.GetThisDay()};
    const bool isDate = saved.first <= now.year + 1 && saved.second <= 366;
    const bool isNewDay = !isDate || std::pair(now.year, now.dayOfYear) > saved;
    if (isNewDay)
        save.SaveThisDay(now.dayOfYear, now.year);
    GameData::Instance->m_TicksToNextDay = m_TicksPerDay - (now.hour * 3600 + now.minute * 60 + now.second);
    return isNewDay;
}

int TimeManager::GetTickBetweenTwoTimes(DateTime from, DateTime to) const
{
    return IsUserUsingCheetos() ? 0 : SaturateToInt(static_cast<float>(to - from));
}

int TimeManager::CheckDateDifference(DateTime a, DateTime b)
{
    return (a > b) - (a < b);
}

std::int64_t TimeManager::GetDifference(DateTime from, DateTime to)
{
    return std::llround((to - from) * 1e7);
}

int TimeManager::GetRemainingTicks(int endTick) const
{
    return TicksLeft(endTick, m_CurTick);
}

int TimeManager::GetRemainingTicksSinceLastTickSaved(int endTick) const
{
    Log::Info("last saved tick: {}, Offline ticks: {}, global ticks: {}", m_LastSavedTick, m_OfflineTicks, endTick);
    return TicksLeft(endTick, m_LastSavedTick, m_OfflineTicks);
}

int TimeManager::GetRemainingTicksSinceLastTickSaved(int endTick, int limit) const
{
    Log::Info("SAVED: {} OFFTICKS: {}", m_LastSavedTick, m_OfflineTicks);
    return endTick < m_LastSavedTick ? 0 : TicksLeft(endTick, m_LastSavedTick, limit);
}

int TimeManager::GetProductiveTicks(int endTick) const
{
    return std::min(TicksLeft(endTick, m_LastSavedTick), m_OfflineTicks);
}

void TimeManager::LoadPlayedTime()
{
    m_PlayedTimeThisReset = ParseTimeSpan(SaveDataManager::Instance->GetPlayedTime());
    m_TotalPlayedTime = ParseTimeSpan(SaveDataManager::Instance->GetTotalPlayedTime());
}

void TimeManager::SavePlayedTime()
{
    SaveDataManager::Instance->SavePlayedTime(GetNClearPlayedTime());
    SaveDataManager::Instance->SaveTotalPlayedTime(ToStoredTimeSpan(m_TotalPlayedTime));
}

void TimeManager::UpdatePlayedTime()
{
    m_PlayedTimeThisReset += TimeSpan(std::exchange(m_CurNonSavedSessionTicks, 0));
}

void TimeManager::UpdateTotalPlayedTime()
{
    UpdatePlayedTime();
    m_TotalPlayedTime += std::exchange(m_PlayedTimeThisReset, TimeSpan::zero());
}

std::string TimeManager::GetNClearPlayedTime()
{
    UpdatePlayedTime();
    return ToStoredTimeSpan(m_PlayedTimeThisReset);
}

int TimeManager::GetPlayedTimeInSeconds()
{
    UpdatePlayedTime();
    return SaturateToInt(static_cast<double>(m_PlayedTimeThisReset.count()));
}

int TimeManager::GetPlayedTimeSinceAlwaysInSeconds()
{
    UpdatePlayedTime();
    return SaturateToInt(static_cast<double>((m_PlayedTimeThisReset + m_TotalPlayedTime).count()));
}

std::string TimeManager::GetPlayedTime()
{
    return ToAnalyticInterval(GetPlayedTimeInSeconds() / 3600.0, 5);
}

int TimeManager::GetDaytimeRange() const
{
    const int hour = platform::Clock().DeviceNow().Local().hour;
    if (hour >= m_EarlyLowLimit && hour <= m_EarlyHighLimit)
        return 0;
    return hour >= m_MidLowLimit && hour <= m_MidHighLimit ? 1 : 2;
}

} // namespace zanto
