/*
 * Delivers named notifications synchronously to callbacks held in one shared list. Removal marks
 * an entry dead and leaves it in place. A post erases the dead entries of every name after its own
 * callbacks have run.
 */
#include "engine/NotificationCenter.h"
#include <algorithm>

namespace eng {

NotificationCenter* NotificationCenter::getInstance()
{
    static NotificationCenter c;
    return &c;
}

void NotificationCenter::addObserver(void* target, const std::function<void(Ref*)>& cb, const std::string& name)
{
    // Dead entries do not count as duplicates, so a target can register again right after its
    // removal.
    for (auto& o : observers_)
        if (o.alive && o.target == target && o.name == name) return;
    observers_.push_back({target, cb, name, true});
}

void NotificationCenter::removeObserver(void* target, const std::string& name)
{
    for (auto& o : observers_)
        if (o.target == target && o.name == name) o.alive = false;
}

void NotificationCenter::removeAllObservers(void* target)
{
    for (auto& o : observers_)
        if (o.target == target) o.alive = false;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    std::vector<Observer> copy = observers_;  // observers may come and go while notified
    for (size_t i = 0; i < copy.size(); ++i) {
        if (copy[i].name != name) continue;
        // Still registered?
        bool alive = false;
        // The copy still shows an observer as alive after an earlier callback removed it, so the
        // current list decides. A callback added during this post is not in the copy and waits for
        // a later one.
        for (auto& o : observers_)
            if (o.alive && o.target == copy[i].target && o.name == name) alive = true;
        if (alive && copy[i].alive) copy[i].cb(object);
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return !o.alive; }),
                     observers_.end());
}

size_t NotificationCenter::observerCount(const std::string& name) const
{
    size_t n = 0;
    for (auto& o : observers_)
        if (o.alive && o.name == name) ++n;
    return n;
}

}  // namespace eng
