#pragma once

#include <ctime>
#include <memory>

namespace tolvane {

// The two clocks the kit's runtime reads. The main loop measures its steps on the monotonic
// clock, so a change of the device's wall clock never fires hours of timers at once; the time
// manager and the pause/resume bookkeeping use whole seconds of the wall clock, which is what
// the kit server's times are compared with. Tests install a fake one with setKitClock().
class KitClock {
public:
    virtual ~KitClock() = default;
    // Seconds on a clock that never jumps; false when the clock cannot be read.
    virtual bool monotonicSeconds(double& seconds) const = 0;
    // Whole seconds since the epoch on the device's wall clock.
    virtual std::time_t wallSeconds() const = 0;
};

// The clock of the device (CLOCK_MONOTONIC and time()).
std::shared_ptr<const KitClock> systemKitClock();

// The clock every kit runtime service reads; the system clock unless a test replaced it.
std::shared_ptr<const KitClock> kitClock();

// Replaces the clock for the whole process; nullptr puts the system clock back.
void setKitClock(std::shared_ptr<const KitClock> clock);

}  // namespace tolvane
