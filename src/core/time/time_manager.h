#pragma once

#include "core/base/taco_base.h"
#include "core/time/time_span.h"
#include "platform/date_time.h"

#include <cstdint>
#include <string>

namespace zanto {

// The game's heartbeat. One tick is one second of play, and every timer of the game counts ticks.
//
// The counter restarts at 0 at every start and every return from the background. A timer saved as an end tick therefore
// belongs to the earlier counter, which stopped at the last saved tick; the offline ticks lie between the two.
class TimeManager : public TacoBase, public Single<TimeManager> {
public:
    using DateTime = platform::DateTime;

    static constexpr int m_TicksPerDay = 86400;

    // Raised at every full tick, before the counter moves.
    static inline Event<> OnTickEvent;

    void StartTimeManager();
    // Stops the clock until the scene reloads.
    void StopCoroutineBecauseReset();

    // Time away
    // The time of the cheat-resistant clock.
    static DateTime Now();
    // Restarts the counter and works out the offline ticks.
    void LoadCheckoutTime();
    // Saves that the offline ticks have been paid out, so that no later start counts them again.
    void SaveOfflineTimeAsCounted() const;
    int GetOfflineTicks() const { return m_OfflineTicks; }
    // Whether the checkout time lies in the future, which takes a clock set back.
    bool IsUserUsingCheetos() const;
    // Whether the calendar day has moved on since it was last asked. Also sets the countdown to midnight.
    bool ItsANewDay();
    int GetTickBetweenTwoTimes(DateTime from, DateTime to) const;
    static int CheckDateDifference(DateTime a, DateTime b);
    // In units of 100 nanoseconds.
    static std::int64_t GetDifference(DateTime from, DateTime to);

    // End ticks of the running counter
    int GetGlobalTick() const { return m_CurTick; }
    int GetRemainingTicks(int endTick) const;
    bool IsTickPassed(int endTick) const { return endTick < m_CurTick; }

    // End ticks of the earlier counter
    int GetRemainingTicksSinceLastTickSaved(int endTick) const;
    int GetRemainingTicksSinceLastTickSaved(int endTick, int limit) const;
    // For how many of the offline ticks the timer was still running.
    int GetProductiveTicks(int endTick) const;

    // Played time
    void LoadPlayedTime();
    // Saves the played time of this run and of the earlier ones.
    void SavePlayedTime();
    void UpdatePlayedTime();
    void UpdateTotalPlayedTime();
    std::string GetNClearPlayedTime();
    int GetPlayedTimeInSeconds();
    int GetPlayedTimeSinceAlwaysInSeconds();
    // The hours of this run as an analytics bucket.
    std::string GetPlayedTime();

    // By the device's own clock: 0 morning, 1 afternoon, 2 night.
    int GetDaytimeRange() const;

    int m_CurTick = 0;
    int m_LastSavedTick = 0;
    int m_OfflineTicks = 0;
    TimeSpan m_PlayedTimeThisReset{};
    TimeSpan m_TotalPlayedTime{}; // of the earlier runs

private:
    Routine Tick();
    void FullTick();

    DateTime m_CheckOutTime = DateTime::Earliest();
    DateTime m_CheckInTime; // when the offline ticks ended
    RoutineHandle m_TickRoutine;
    bool m_IsOnReset = false;
    int m_CurNonSavedSessionTicks = 0;
};

} // namespace zanto
