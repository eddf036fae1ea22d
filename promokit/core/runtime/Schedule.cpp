#include "promokit/core/runtime/Schedule.h"

#include <utility>

namespace tolvane {

TimerTargetCallback::TimerTargetCallback(Schedule* owner, float interval, std::function<void()> callback,
                                         std::string name)
    : owner_(owner),
      interval_(interval),
      callback_(std::make_shared<const std::function<void()>>(std::move(callback))),
      name_(std::move(name))
{}

void TimerTargetCallback::trigger(float /*interval*/)
{
    // Copied under the owner's lock, called without it: the callback may reschedule itself.
    auto callback = owner_->callbackOf(*this);
    if (callback && *callback) {
        (*callback)();
    }
}

void TimerTargetCallback::cancel()
{
    owner_->unschedule(name_);
}

Schedule* Schedule::getInstance()
{
    static Schedule* instance = new Schedule;
    return instance;
}

std::shared_ptr<const std::function<void()>> Schedule::callbackOf(const TimerTargetCallback& timer) const
{
    Lock lock(timerMutex_);
    return timer.callback_;
}

void Schedule::schedule(std::function<void()> callback, float interval, const std::string& name)
{
    auto fresh = std::make_shared<const std::function<void()>>(std::move(callback));
    std::shared_ptr<const std::function<void()>> replaced;  // destroyed after the lock is released
    std::shared_ptr<TimerTargetCallback> created;
    Lock lock(timerMutex_);
    for (auto& timer : timers_) {
        if (timer->name_ == name) {
            timer->interval_ = interval;
            replaced = std::move(timer->callback_);
            timer->callback_ = std::move(fresh);
            return;
        }
    }
    created = std::make_shared<TimerTargetCallback>(this, interval, std::function<void()>(), name);
    created->callback_ = std::move(fresh);
    timers_.push_back(std::move(created));
}

void Schedule::unschedule(const std::string& name)
{
    std::shared_ptr<TimerTargetCallback> removed;  // released after the lock
    Lock lock(timerMutex_);
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->name_ != name) {
            continue;
        }
        if (walking_ && walkPos_ == it) {
            walkPos_ = std::next(it);
            walkRemoved_ = true;
        }
        removed = std::move(*it);
        timers_.erase(it);
        return;
    }
}

bool Schedule::isScheduled(const std::string& name) const
{
    Lock lock(timerMutex_);
    for (const auto& timer : timers_) {
        if (timer->name_ == name) {
            return true;
        }
    }
    return false;
}

void Schedule::performFunctionInMainThread(std::function<void()> fn)
{
    Lock lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Schedule::update(float dt)
{
    runTimers(dt);
    runQueue();
}

void Schedule::runTimers(float dt)
{
    Lock lock(timerMutex_);
    if (walking_) {
        return;  // update() called from inside a timer callback: the outer walk goes on
    }
    walking_ = true;
    walkPos_ = timers_.begin();
    while (walkPos_ != timers_.end()) {
        std::shared_ptr<TimerTargetCallback> timer = *walkPos_;
        walkRemoved_ = false;
        if (timer->elapsed_ == -1.0f) {
            // The first visit only starts the count.
            timer->elapsed_ = 0.0f;
            ++walkPos_;
            continue;
        }
        timer->elapsed_ += dt;
        const float effective = timer->interval_ > 0.0f ? timer->interval_ : timer->elapsed_;
        while (timer->elapsed_ >= effective) {
            lock.unlock();
            try {
                timer->trigger(effective);
            } catch (...) {
                // A failing callback counts as fired; the other timers still run.
            }
            lock.lock();
            if (walkRemoved_) {
                break;
            }
            timer->elapsed_ -= effective;
            if (timer->elapsed_ <= 0.0f) {
                break;
            }
        }
        if (walkRemoved_) {
            // unschedule() already moved the position to the follower; the last reference to
            // the timer (and its callback's captures) goes without the lock held.
            lock.unlock();
            timer.reset();
            lock.lock();
        } else {
            ++walkPos_;
        }
    }
    walking_ = false;
}

void Schedule::runQueue()
{
    std::vector<std::function<void()>> pending;
    {
        Lock lock(queueMutex_);
        pending.swap(queue_);
    }
    for (auto& fn : pending) {
        if (!fn) {
            continue;
        }
        try {
            fn();
        } catch (...) {
            // A failing function is dropped; the rest of the queue still runs.
        }
    }
}

}  // namespace tolvane
