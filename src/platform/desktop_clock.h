#pragma once

#include "platform/clock.h"

#include <filesystem>

namespace zanto::platform {

// The machine's clocks. The date of the boot is noted in a file the first time that the game runs after it, and the
// cheat-resistant time is that date plus the uptime.
class DesktopClock final : public TimeSource {
public:
    explicit DesktopClock(const std::filesystem::path& anchorFile);

    DateTime Now() const override;
    DateTime DeviceNow() const override;
    double SecondsHeldBack() const override;
    void CatchUp() override;

private:
    DateTime m_BootDate;
    double m_CountedSleep = 0;
};

} // namespace zanto::platform
