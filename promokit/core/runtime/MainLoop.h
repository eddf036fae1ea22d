#pragma once

#include <atomic>
#include <memory>

#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Mutex.h"

namespace tolvane {

class Schedule;

// Turns the Java side's repeated main-loop calls into scheduler steps. The step is measured on
// the monotonic clock and is 0 on the first call, on the first call after restart() (the resume
// export), when the clock cannot be read (the previous reading is kept) and when the clock did
// not move forward.
class MainLoop {
public:
    // The loop of the kit's main-loop export, driving Schedule::getInstance(); never destroyed.
    static MainLoop* getInstance();

    // clock null: read the kit's current clock (kitClock()) at every step.
    explicit MainLoop(Schedule& schedule, std::shared_ptr<const KitClock> clock = nullptr);

    // One main-loop call: works out the step and advances the scheduler by it. Returns the step.
    float tick();
    // The next tick's step is 0. Any thread.
    void restart();
    float getLastStep() const;

private:
    float nextStep();

    Schedule& schedule_;
    std::shared_ptr<const KitClock> clock_;
    std::atomic<bool> restart_{false};
    mutable Mutex mutex_;
    bool havePrevious_ GUARDED_BY(mutex_) = false;
    double previous_ GUARDED_BY(mutex_) = 0.0;
    float lastStep_ GUARDED_BY(mutex_) = 0.0f;
};

}  // namespace tolvane
