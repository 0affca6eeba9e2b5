#pragma once

#include "platform/clock.h"

namespace zanto::platform {

// A clock that moves only when told to. Its owner keeps it across restarts of the game.
class VirtualClock final : public TimeSource {
public:
    explicit VirtualClock(DateTime start) : m_Now(start) { }

    void Advance(double seconds) { m_Now = m_Now + seconds; }
    // The machine sleeps; the game learns of it through Platform::WakeFromSleep.
    void Sleep(double seconds) { m_HeldBack += seconds; }

    DateTime Now() const override { return m_Now; }
    DateTime DeviceNow() const override { return m_Now; }
    double SecondsHeldBack() const override { return m_HeldBack; }
    void CatchUp() override
    {
        Advance(m_HeldBack);
        m_HeldBack = 0;
    }

private:
    DateTime m_Now;
    double m_HeldBack = 0;
};

} // namespace zanto::platform
