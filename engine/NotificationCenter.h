// Legacy named notifications (observer + callback per name), separate from the dispatcher.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/Ref.h"

namespace eng {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    // target identifies the observer for removal. The same target and name twice is ignored.
    void addObserver(void* target, const std::function<void(Ref*)>& callback, const std::string& name);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;
    void reset() { observers_.clear(); }

private:
    struct Observer {
        void* target;
        std::function<void(Ref*)> cb;
        std::string name;
        bool alive;
    };
    std::vector<Observer> observers_;
};

}  // namespace eng
