#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "promokit/core/runtime/Mutex.h"

namespace tolvane {

class Schedule;

class Timer {
public:
    virtual ~Timer() = default;
    virtual void trigger(float interval) = 0;
    virtual void cancel() = 0;
};

// A named repeating timer of a Schedule. Its count, interval and callback belong to the
// schedule's timer lock; the callback is held through a shared pointer so that a call in
// progress finishes on the callable it started with even when schedule() replaces it.
class TimerTargetCallback : public Timer {
public:
    TimerTargetCallback(Schedule* owner, float interval, std::function<void()> callback, std::string name);

    // Runs the callback when one is set; the argument is not used.
    void trigger(float interval) override;
    // Removes this timer from its schedule.
    void cancel() override;

    const std::string& getName() const { return name_; }

private:
    friend class Schedule;

    Schedule* owner_;
    float elapsed_ = -1.0f;  // -1: no update has visited it yet
    float interval_;
    std::shared_ptr<const std::function<void()>> callback_;
    std::string name_;
};

// The kit's main-thread scheduler: named repeating timers and a queue of functions, both
// advanced by update() on the kit's main thread. schedule(), unschedule() and
// performFunctionInMainThread() may be called from any thread. A one-shot delay is a timer whose
// callback unschedules its own name.
//
// Lock order: the HTTP client's reply lock, then the scheduler's timer lock or its queue lock
// (never both). No callback or queued function runs while a scheduler lock is held; a callback
// or function that throws is treated as done and the update goes on.
class Schedule {
public:
    // The process-wide scheduler; allocated on first use and never destroyed, since detached
    // threads may still post to it while the process exits.
    static Schedule* getInstance();

    // Independent schedulers are for tests; the kit itself only uses getInstance().
    Schedule() = default;
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    // Starts the named timer, or gives the existing one the new callback and interval while it
    // keeps its elapsed count. An interval of 0 or less fires once in every update.
    void schedule(std::function<void()> callback, float interval, const std::string& name);
    // Removes the named timer; an unknown name does nothing. Safe from the timer's own callback.
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;

    // Appends fn to the main-thread queue; the next update runs the queue in posting order.
    void performFunctionInMainThread(std::function<void()> fn);

    // Fires the due timers (catching up one firing per whole interval), then runs the functions
    // queued before this phase began. Main thread only.
    void update(float dt);

private:
    using TimerList = std::list<std::shared_ptr<TimerTargetCallback>>;

    void runTimers(float dt);
    void runQueue();
    std::shared_ptr<const std::function<void()>> callbackOf(const TimerTargetCallback& timer) const;

    friend class TimerTargetCallback;

    mutable RecursiveMutex timerMutex_;
    TimerList timers_ GUARDED_BY(timerMutex_);
    // Walk state of the update in progress.
    bool walking_ GUARDED_BY(timerMutex_) = false;
    TimerList::iterator walkPos_ GUARDED_BY(timerMutex_);
    bool walkRemoved_ GUARDED_BY(timerMutex_) = false;

    RecursiveMutex queueMutex_;
    std::vector<std::function<void()>> queue_ GUARDED_BY(queueMutex_);
};

}  // namespace tolvane
