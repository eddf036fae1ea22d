/*
 * Runs queued functions, node updates and timers, in that order, from one update(dt) call. Entries
 * are heap objects that the scheduler owns; removing one marks it dead, and compact() deletes it,
 * at once outside a step or at the end of a running one, so the loops in update() can go on
 * holding pointers to entries. stepNo_ makes an entry added by a timer or node update wait for the
 * next step. The paused flag is kept per target, shared by its timers and update entry, and goes
 * away with the last live one. The mutex guards the function queue alone.
 */
#include "engine/Scheduler.h"
#include <algorithm>
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

namespace {
// Slack in seconds for rounding in the summed steps, so a timer due at this step isn't pushed to
// the next by a tiny shortfall.
constexpr double kEps = 1e-5;
}

// One timer, either keyed (key and fn) or selector-based (refTarget, selector and perhaps thunk);
// a null selector marks the keyed kind. target serves as identity only. Neither pointer holds a
// reference, so a selector timer has to be unscheduled before its target dies.
struct Scheduler::Timer {
    void* target = nullptr;
    Ref* refTarget = nullptr;
    SEL_SCHEDULE selector = nullptr;
    void (*thunk)(Ref*, SEL_SCHEDULE, float) = nullptr;
    std::string key;
    SchedulerFunc fn;
    float interval = 0;
    unsigned repeat = kRepeatForever;
    float delay = 0;
    bool useDelay = false;
    double elapsed = 0;
    unsigned executed = 0;
    bool dead = false;
    unsigned long long startStep = 0;
};

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    int priority = 0;
    bool dead = false;
    unsigned long long startStep = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler()
{
    for (auto* t : timers_) delete t;
    for (auto* u : updates_) delete u;
}

// The pointer leads into targets_, so it's good only until a target is added or forgotten.
Scheduler::TargetState* Scheduler::findTarget(const void* target)
{
    for (auto& t : targets_)
        if (t.target == target) return &t;
    return nullptr;
}
const Scheduler::TargetState* Scheduler::findTarget(const void* target) const
{
    for (auto& t : targets_)
        if (t.target == target) return &t;
    return nullptr;
}

// A known target keeps its present flag; paused counts only for one that isn't in targets_ yet.
void Scheduler::touchTarget(void* target, bool paused)
{
    if (!findTarget(target)) targets_.push_back({target, paused});
}

void Scheduler::forgetTargetIfIdle(void* target)
{
    for (auto* t : timers_)
        if (!t->dead && t->target == target) return;
    for (auto* u : updates_)
        if (!u->dead && u->target == target) return;
    targets_.erase(
        std::remove_if(targets_.begin(), targets_.end(), [target](const TargetState& s) { return s.target == target; }),
        targets_.end());
}

void Scheduler::schedule(const SchedulerFunc& cb, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    if (!target || key.empty() || !cb) {
        log("schedule needs a target, a key and a callback");
        return;
    }
    // The same key again on the same target changes the interval only; callback, delay, repeat
    // count and elapsed time stay as they were.
    for (auto* t : timers_) {
        if (!t->dead && t->target == target && !t->selector && t->key == key) {
            log("callback %s already scheduled; interval %.4f -> %.4f", key.c_str(), t->interval, interval);
            t->interval = interval;
            return;
        }
    }
    Timer* t = addTimer(target, interval, repeat, delay, paused);
    t->key = key;
    t->fn = cb;
}

void Scheduler::schedule(const ScheduleSelector& selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused)
{
    schedule(selector.key, target, interval, repeat, delay, paused);
    for (auto it = timers_.rbegin(); it != timers_.rend(); ++it)
        if (!(*it)->dead && (*it)->target == target && (*it)->selector == selector.key) {
            if (!(*it)->thunk) (*it)->thunk = selector.call;
            break;
        }
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat, float delay, bool paused)
{
    if (!target || !selector) {
        log("schedule needs a target and a selector");
        return;
    }
    for (auto* t : timers_) {
        if (!t->dead && t->target == target && t->selector == selector) {
            log("selector already scheduled; interval %.4f -> %.4f", t->interval, interval);
            t->interval = interval;
            return;
        }
    }
    Timer* t = addTimer(target, interval, repeat, delay, paused);
    t->refTarget = target;
    t->selector = selector;
}

Scheduler::Timer* Scheduler::addTimer(void* target, float interval, unsigned repeat, float delay, bool paused)
{
    touchTarget(target, paused);
    auto* t = new Timer;
    t->target = target;
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->useDelay = delay > 0;
    t->startStep = stepNo_;
    timers_.push_back(t);
    return t;
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto* t : timers_)
        if (!t->dead && t->target == target && !t->selector && t->key == key) t->dead = true;
    compact();
    forgetTargetIfIdle(target);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    for (auto* t : timers_)
        if (!t->dead && t->target == target && t->selector == selector) t->dead = true;
    compact();
    forgetTargetIfIdle(target);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    for (auto* t : timers_)
        if (!t->dead && t->target == target && !t->selector && t->key == key) return true;
    return false;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    for (auto* t : timers_)
        if (!t->dead && t->target == target && t->selector == selector) return true;
    return false;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused)
{
    if (!target) return;
    for (auto* u : updates_) {
        if (!u->dead && u->target == target) {
            if (u->priority == priority) return;
            u->dead = true;  // priority change: re-insert below
        }
    }
    touchTarget(target, paused);
    auto* u = new UpdateEntry;
    u->target = target;
    u->priority = priority;
    u->startStep = stepNo_;
    if (updating_) {
        updates_.push_back(u);  // sorted in at the end of the step
    } else {
        // upper_bound places the entry behind those of equal priority, so equals run in the order
        // they were added.
        auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                    [](int p, const UpdateEntry* e) { return p < e->priority; });
        updates_.insert(pos, u);
    }
}

void Scheduler::unscheduleUpdate(Node* target)
{
    for (auto* u : updates_)
        if (u->target == target) u->dead = true;
    compact();
    forgetTargetIfIdle(target);
}

bool Scheduler::isUpdateScheduled(const Node* target) const
{
    for (auto* u : updates_)
        if (!u->dead && u->target == target) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto* t : timers_)
        if (t->target == target) t->dead = true;
    for (auto* u : updates_)
        if (u->target == target) u->dead = true;
    compact();
    forgetTargetIfIdle(target);
}

void Scheduler::unscheduleAll()
{
    for (auto* t : timers_) t->dead = true;
    for (auto* u : updates_) u->dead = true;
    targets_.clear();
    compact();
    // Functions still waiting are dropped; a batch that update() has already swapped out still
    // runs.
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

void Scheduler::pauseTarget(void* target)
{
    if (auto* s = findTarget(target)) s->paused = true;
}
void Scheduler::resumeTarget(void* target)
{
    if (auto* s = findTarget(target)) s->paused = false;
}
bool Scheduler::isTargetPaused(const void* target) const
{
    auto* s = findTarget(target);
    return s && s->paused;
}

void Scheduler::runOnEngineThread(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

size_t Scheduler::timerCount() const
{
    size_t n = 0;
    for (auto* t : timers_)
        if (!t->dead) ++n;
    return n;
}

// Deletes dead entries, unless a step is running, which calls this again at its end. The lists
// must be free of null slots before forgetTargetIfIdle, because that walks and dereferences both.
// The stable sort brings update entries appended during the step into priority order.
void Scheduler::compact()
{
    if (updating_) return;
    std::vector<void*> touched;
    for (auto*& t : timers_)
        if (t->dead) {
            touched.push_back(t->target);
            delete t;
            t = nullptr;
        }
    timers_.erase(std::remove(timers_.begin(), timers_.end(), nullptr), timers_.end());
    for (auto*& u : updates_)
        if (u->dead) {
            touched.push_back(u->target);
            delete u;
            u = nullptr;
        }
    updates_.erase(std::remove(updates_.begin(), updates_.end(), nullptr), updates_.end());
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const UpdateEntry* a, const UpdateEntry* b) { return a->priority < b->priority; });
    for (void* target : touched) forgetTargetIfIdle(target);
}

void Scheduler::update(float dt)
{
    // Swapping under the lock and calling outside it lets a queued function call runOnEngineThread
    // itself without deadlock; what it adds waits for the next step. Timers it adds can still run
    // in this step, since stepNo_ hasn't moved yet.
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queued.swap(queue_);
    }
    for (auto& fn : queued) fn();

    ++stepNo_;
    updating_ = true;

    // Index and fixed count instead of iterators, as a callback may append and make the vector
    // reallocate.
    const size_t nUpdates = updates_.size();
    for (size_t i = 0; i < nUpdates; ++i) {
        UpdateEntry* u = updates_[i];
        if (u->dead || u->startStep >= stepNo_ || isTargetPaused(u->target)) continue;
        u->target->update(dt);
    }

    // Timers added by the node updates above are already in this count; the startStep test holds
    // them back.
    const size_t nTimers = timers_.size();
    for (size_t i = 0; i < nTimers; ++i) {
        Timer* t = timers_[i];
        if (t->dead || t->startStep >= stepNo_ || isTargetPaused(t->target)) continue;
        auto fire = [t](float arg) {
            ++t->executed;
            // Marked dead before the last call, so that callback can schedule the same key afresh.
            // With repeat 2, the third call makes executed 3 > 2 and is the last.
            if (t->repeat != kRepeatForever && t->executed > t->repeat) t->dead = true;
            if (t->selector) {
                Ref* r = t->refTarget;
                SEL_SCHEDULE sel = t->selector;
                auto thunk = t->thunk;
                // Keeps the target alive through the call if the callback drops its last other
                // reference.
                r->retain();
                if (thunk)
                    thunk(r, sel, arg);
                else
                    (r->*sel)(arg);
                r->release();
            } else {
                SchedulerFunc fn = t->fn;  // the timer may die inside
                fn(arg);
            }
        };
        t->elapsed += dt;
        bool firedDelay = false;
        // The delayed call gets the delay as its argument and counts toward repeat. With delay 1,
        // interval 0.5 and steps of 0.7: nothing, then a call with 1 that leaves 0.4, then at 1.1
        // two calls with 0.5 that leave 0.1.
        if (t->useDelay) {
            if (t->elapsed + kEps < t->delay) continue;
            t->elapsed -= t->delay;
            if (t->elapsed < 0) t->elapsed = 0;
            t->useDelay = false;
            firedDelay = true;
            fire(t->delay);
        }
        // An interval of 0 or less means one call per step with dt, except in the step where the
        // delay has just fired.
        if (t->interval <= 0) {
            if (!firedDelay && !t->dead && !isTargetPaused(t->target)) fire(dt);
            t->elapsed = 0;
            continue;
        }
        // Catches up on a long step: dt 0.35 over interval 0.1 gives three calls, and 0.05 carries
        // over. Dead and paused are tested again each time because the callback may change them.
        while (!t->dead && t->elapsed + kEps >= t->interval && !isTargetPaused(t->target)) {
            t->elapsed -= t->interval;
            if (t->elapsed < 0) t->elapsed = 0;
            fire(t->interval);
        }
    }
    updating_ = false;
    compact();
}

}  // namespace eng
