/*
 * Keeps one process-wide clock that starts as the device's clock and can be swapped at run time.
 * Callers get their own shared pointer, so a clock already handed out outlives its replacement.
 */
#include "promokit/core/runtime/KitClock.h"

#include <time.h>

#include "promokit/core/runtime/Guarded.h"

namespace tolvane {

namespace {

class SystemKitClock : public KitClock {
public:
    bool monotonicSeconds(double& seconds) const override
    {
        timespec ts{};
        if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) {
            return false;
        }
        // The nanoseconds become a fraction: 5 s and 250000000 ns give 5.25.
        seconds = static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
        return true;
    }

    std::time_t wallSeconds() const override { return std::time(nullptr); }
};

// Never destroyed: detached threads may read the clock while the process exits.
Guarded<std::shared_ptr<const KitClock>>& installedClock()
{
    static auto* clock = new Guarded<std::shared_ptr<const KitClock>>(systemKitClock());
    return *clock;
}

}  // namespace

std::shared_ptr<const KitClock> systemKitClock()
{
    static auto* clock = new std::shared_ptr<const KitClock>(std::make_shared<SystemKitClock>());
    return *clock;
}

std::shared_ptr<const KitClock> kitClock()
{
    return installedClock().get();
}

void setKitClock(std::shared_ptr<const KitClock> clock)
{
    // The slot never holds null, so callers of kitClock() can use the result without a test.
    installedClock().set(clock ? std::move(clock) : systemKitClock());
}

}  // namespace tolvane
