/*
 * Keeps a server-corrected wall clock and reruns registered work after a long enough pause.
 * start() hooks onSleep() and onWake() into the kit's lifecycle; the first records the pause time
 * that the second subtracts. The clock is read before the mutex is taken, and due callbacks are
 * posted after it is released.
 */
#include "promokit/core/runtime/TimeManager.h"

#include <vector>

#include "promokit/core/runtime/KitLifecycle.h"
#include "promokit/core/runtime/Schedule.h"

namespace tolvane {

TimeManager::TimeManager(Schedule* schedule, std::shared_ptr<const KitClock> clock)
    : schedule_(schedule), clock_(std::move(clock))
{}

double TimeManager::wallNow() const
{
    const auto clock = clock_ ? clock_ : kitClock();
    return static_cast<double>(clock->wallSeconds());
}

void TimeManager::start()
{
    {
        Lock lock(mutex_);
        if (started_) {
            return;
        }
        started_ = true;
    }
    // Both lambdas hold the bare this pointer, so the manager must live as long as they stay
    // installed.
    lifecycle::setSleepFunction([this] { onSleep(); });
    lifecycle::setWakeFunction([this] { onWake(); });
}

void TimeManager::setServerTime(double serverTime)
{
    const double now = wallNow();
    Lock lock(mutex_);
    // With the device at 1000 and the server at 1030 the offset is 30, so a later device reading
    // of 1010 gives 1040.
    serverOffset_ = serverTime - now;
}

double TimeManager::getClientTime() const
{
    const double now = wallNow();
    Lock lock(mutex_);
    return now + serverOffset_;
}

double TimeManager::getClientUncorrectedTime() const
{
    return wallNow();
}

void TimeManager::setRestartCallback(const std::string& name, float interval, std::function<void()> callback)
{
    std::function<void()> replaced;  // destroyed without the lock held
    Lock lock(mutex_);
    intervals_[name] = static_cast<double>(interval);
    auto& slot = callbacks_[name];
    replaced = std::move(slot);
    slot = std::move(callback);
}

void TimeManager::setRestartTimeInterval(const std::string& name, float interval)
{
    Lock lock(mutex_);
    intervals_[name] = static_cast<double>(interval);
}

void TimeManager::onSleep()
{
    const double now = wallNow();
    Lock lock(mutex_);
    lastPause_ = now;
}

void TimeManager::onWake()
{
    const double now = wallNow();
    std::vector<std::function<void()>> due;
    {
        Lock lock(mutex_);
        if (lastPause_ == 0.0) {
            return;
        }
        // A wall clock set back during the pause makes this negative, and then no interval of 0 or
        // more is due.
        const double away = now - lastPause_;
        for (const auto& entry : callbacks_) {  // std::map: name order
            if (!entry.second) {
                continue;
            }
            const auto found = intervals_.find(entry.first);
            const double interval = found == intervals_.end() ? 0.0 : found->second;
            // Paused at 100 and woken at 160, away is 60: an interval of 59 is due, one of 60 is
            // not.
            if (interval < away) {
                // A copy is taken, so the callback stays registered and can come due again on a
                // later wake.
                due.push_back(entry.second);
            }
        }
    }
    Schedule* schedule = schedule_ ? schedule_ : Schedule::getInstance();
    for (auto& fn : due) {
        schedule->performFunctionInMainThread(std::move(fn));
    }
}

}  // namespace tolvane
