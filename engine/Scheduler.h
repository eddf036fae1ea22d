// Timers and per-node updates, driven only by Director::step (no wall clock).
// Timing rules are in engine/ENGINE.md ("Scheduler").
#pragma once
#include <climits>
#include <functional>
#include <mutex>
#include <string>
#include <vector>
#include "engine/Ref.h"

namespace eng {

class Node;
using SEL_SCHEDULE = void (Ref::*)(float);
using SchedulerFunc = std::function<void(float)>;
constexpr unsigned kRepeatForever = UINT_MAX - 1;

// A selector that remembers its class, so the call goes through the right object type
// (classes whose first base is not Ref included). Converts to SEL_SCHEDULE for look-ups.
struct ScheduleSelector {
    SEL_SCHEDULE key = nullptr;
    void (*call)(Ref*, SEL_SCHEDULE, float) = nullptr;
    operator SEL_SCHEDULE() const { return key; }
};

template <class C>
ScheduleSelector makeScheduleSelector(void (C::*method)(float))
{
    ScheduleSelector s;
    s.key = static_cast<SEL_SCHEDULE>(method);
    s.call = [](Ref* target, SEL_SCHEDULE key, float dt) {
        (static_cast<C*>(target)->*static_cast<void (C::*)(float)>(key))(dt);
    };
    return s;
}

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Keyed callback for a target (any pointer). repeat n gives n + 1 calls.
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key)
    {
        schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
    }
    // Member-function selector on a Ref target.
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused);
    void schedule(const ScheduleSelector& selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // Per-frame update of a node: node->update(dt) every step, lower priority first.
    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Runs fn at the start of the next step (callable from any thread).
    void runOnEngineThread(std::function<void()> fn);

    // One step of dt seconds (called by Director::step).
    void update(float dt);

    // Number of live timers (tests and diagnostics).
    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState {
        void* target;
        bool paused;
    };
    TargetState* findTarget(const void* target);
    const TargetState* findTarget(const void* target) const;
    void touchTarget(void* target, bool paused);
    // A new timer for the target, counting from the next step.
    Timer* addTimer(void* target, float interval, unsigned repeat, float delay, bool paused);
    void forgetTargetIfIdle(void* target);
    void compact();

    std::vector<Timer*> timers_;
    std::vector<UpdateEntry*> updates_;
    std::vector<TargetState> targets_;
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    unsigned long long stepNo_ = 0;
    bool updating_ = false;
};

}  // namespace eng

#define ENG_SCHEDULE_SELECTOR(f) ::eng::makeScheduleSelector(&f)
