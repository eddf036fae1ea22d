/*
 * Gives actions a start, step and stop life cycle and runs the live ones from a single list. An
 * entry holds a retained action; removal stops and releases it at once, but during update() it
 * only marks the entry dead, so indices stay valid until the final sweep. Timed actions turn
 * summed seconds into a fraction for update(), while instant ones call update(1) and are then
 * done. stop() clears target_, so code still running inside a step can see from a null target_
 * that its action was stopped.
 */
#include "engine/Action.h"
#include <algorithm>
#include "engine/Director.h"
#include "engine/Node.h"

namespace eng {

bool Action::isDone() const
{
    return true;
}
void Action::startWithTarget(Node* target)
{
    target_ = target;
}
void Action::stop()
{
    target_ = nullptr;
}
void Action::step(float) {}
void Action::update(float) {}

bool ActionInterval::initWithDuration(float d)
{
    duration_ = d;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}
bool ActionInterval::isDone() const
{
    // The tolerance absorbs rounding in the summed time. firstTick_ keeps a zero-length action
    // from counting as done before it has stepped once.
    return elapsed_ + 1e-6f >= duration_ && !firstTick_;
}
void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}
void ActionInterval::step(float dt)
{
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    }
    elapsed_ += dt;
    // A zero duration goes straight to 1 instead of dividing by zero. With duration 2 and elapsed
    // 0.5 the fraction is 0.25.
    float t = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    if (elapsed_ + 1e-6f >= duration_) t = 1.0f;
    update(std::max(0.0f, std::min(1.0f, t)));
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}
void ActionInstant::step(float)
{
    update(1.0f);
    done_ = true;
}

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    action->retain();
    bool targetPaused = paused;
    // A target that is already paused pauses the new action too, even when the caller passes
    // false.
    if (pausedTargets_.count(target))
        targetPaused = true;
    else if (paused)
        pausedTargets_.insert(target);
    entries_.push_back({action, target, targetPaused, false, Director::getInstance()->getTotalFrames()});
    action->startWithTarget(target);
}

void ActionManager::removeAllActions()
{
    for (auto& e : entries_) {
        if (e.dead) continue;
        e.dead = true;
        e.action->stop();
        e.action->release();
    }
    // Erasing during update() would shift entries under its index loop, so dead ones wait for its
    // sweep.
    if (!updating_) entries_.clear();
    pausedTargets_.clear();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    for (auto& e : entries_) {
        if (e.dead || e.target != target) continue;
        e.dead = true;
        e.action->stop();
        e.action->release();
    }
    if (!updating_)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                       entries_.end());
    pausedTargets_.erase(target);
}

void ActionManager::removeAction(Action* action)
{
    for (auto& e : entries_) {
        if (e.dead || e.action != action) continue;
        e.dead = true;
        e.action->stop();
        e.action->release();
        break;
    }
    if (!updating_)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                       entries_.end());
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    for (auto& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            removeAction(e.action);
            return;
        }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (auto& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

// Paused actions are counted as well; dead entries are left out.
size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    size_t n = 0;
    for (auto& e : entries_)
        if (!e.dead && e.target == target) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    // Remembering the target makes actions added later start paused too, until it is resumed or
    // all its actions are removed.
    pausedTargets_.insert(target);
    for (auto& e : entries_)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    pausedTargets_.erase(target);
    for (auto& e : entries_)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt)
{
    updating_ = true;
    // The count is fixed here and entries are reached by index, because addAction() inside a step
    // can reallocate the vector.
    const size_t n = entries_.size();
    const unsigned long long frame = Director::getInstance()->getTotalFrames();
    for (size_t i = 0; i < n; ++i) {
        // Actions started during this step first advance in the next one.
        if (entries_[i].dead || entries_[i].paused || entries_[i].startFrame >= frame) continue;
        Action* a = entries_[i].action;
        // This extra reference keeps the action alive for the isDone() check if its own step
        // removes it.
        a->retain();
        a->step(dt);
        // The entry may have been removed (and the vector grown) inside step.
        if (!entries_[i].dead && a->isDone()) {
            entries_[i].dead = true;
            a->stop();
            a->release();
        }
        a->release();
    }
    updating_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

}  // namespace eng
