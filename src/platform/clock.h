#pragma once

#include "platform/date_time.h"

namespace zanto::platform {

// Where the game gets the date from. Time that the machine spent asleep is held back until CatchUp, so that the game
// can first be sent to the background with the time of before the sleep.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // The cheat-resistant clock: setting the machine's date does not move it.
    virtual DateTime Now() const = 0;
    // The date that the machine is set to.
    virtual DateTime DeviceNow() const = 0;

    // For the frame loop, through Platform.
    virtual double SecondsHeldBack() const = 0;
    virtual void CatchUp() = 0;
};

TimeSource& Clock();

} // namespace zanto::platform
