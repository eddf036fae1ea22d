#pragma once

// A hand-driven clock for the kit's runtime. Install it for the whole process with
//   auto clock = std::make_shared<testsupport::FakeKitClock>();
//   tolvane::setKitClock(clock);      // ... tolvane::setKitClock(nullptr) to put the real one back
// or hand it to one MainLoop / TimeManager instance. advance() moves both clocks; the wall and
// monotonic readings can also be set apart (a wall-clock change, a clock going backwards, a
// failing monotonic read).

#include <atomic>
#include <ctime>
#include <mutex>

#include "promokit/core/runtime/KitClock.h"

namespace testsupport {

class FakeKitClock : public tolvane::KitClock {
public:
    explicit FakeKitClock(double monotonic = 1000.0, std::time_t wall = 1700000000) : monotonic_(monotonic), wall_(wall)
    {}

    bool monotonicSeconds(double& seconds) const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (failing_) {
            return false;
        }
        seconds = monotonic_;
        return true;
    }

    std::time_t wallSeconds() const override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return wall_;
    }

    // Moves both clocks forward (the wall clock by whole seconds, rounded down).
    void advance(double seconds)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        monotonic_ += seconds;
        wallFraction_ += seconds;
        const auto whole = static_cast<std::time_t>(wallFraction_);
        wall_ += whole;
        wallFraction_ -= static_cast<double>(whole);
    }

    void setMonotonic(double seconds)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        monotonic_ = seconds;
    }

    void setWall(std::time_t seconds)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wall_ = seconds;
    }

    void setMonotonicFailing(bool failing)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_ = failing;
    }

private:
    mutable std::mutex mutex_;
    double monotonic_;
    std::time_t wall_;
    double wallFraction_ = 0.0;
    bool failing_ = false;
};

}  // namespace testsupport
