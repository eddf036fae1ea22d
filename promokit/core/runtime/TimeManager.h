#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "promokit/core/runtime/KitClock.h"
#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Singleton.h"

namespace tolvane {

class Schedule;

// The kit's server-corrected clock and its restart callbacks: work that is redone when the app
// comes back from a pause longer than the work's interval. All times are whole seconds of the
// device's wall clock.
class TimeManager {
public:
    // The kit's instance is Singleton<TimeManager>::getInstance(). Other instances are for
    // tests: restart callbacks are posted to `schedule` (default: the kit's scheduler) and the
    // clock is `clock` (default: the kit's current clock).
    explicit TimeManager(Schedule* schedule = nullptr, std::shared_ptr<const KitClock> clock = nullptr);
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

    // First call installs this manager's sleep and wake functions in the kit's pause and resume
    // exports; later calls do nothing.
    void start();

    // Keeps serverTime minus the device's clock as the offset that getClientTime() adds.
    void setServerTime(double serverTime);
    double getClientTime() const;
    double getClientUncorrectedTime() const;

    // Sets (or replaces) the callback of the name and its interval in seconds.
    void setRestartCallback(const std::string& name, float interval, std::function<void()> callback);
    // Sets the interval of the name, keeping its callback; a name without one only gets an interval.
    void setRestartTimeInterval(const std::string& name, float interval);

    // Sleep function: remembers the time of the pause.
    void onSleep();
    // Wake function: every callback whose interval is strictly shorter than the time since the
    // last pause is posted, in name order, to the kit's main-thread queue (the resume export may
    // come on a Java thread; kit callbacks belong to the kit's main thread). Nothing runs when
    // the app was never paused.
    void onWake();

private:
    double wallNow() const;

    Schedule* schedule_;
    std::shared_ptr<const KitClock> clock_;

    mutable RecursiveMutex mutex_;
    bool started_ GUARDED_BY(mutex_) = false;
    double serverOffset_ GUARDED_BY(mutex_) = 0.0;
    double lastPause_ GUARDED_BY(mutex_) = 0.0;  // 0: not paused since the library was loaded
    std::map<std::string, double> intervals_ GUARDED_BY(mutex_);
    std::map<std::string, std::function<void()>> callbacks_ GUARDED_BY(mutex_);
};

}  // namespace tolvane
