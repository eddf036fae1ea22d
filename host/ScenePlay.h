#pragma once
// What the scripted sessions ask of the running scene, and their logged taps.
#include <string>

#include "HostSession.h"
#include "engine/eng.h"

namespace host {

inline eng::Node* findNode(const std::string& name)
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene != nullptr ? scene->findDescendantByName(name) : nullptr;
}

// The first node of that class in the running scene, in pre-order.
template <class T>
T* firstOf()
{
    T* found = nullptr;
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        eng::visitPreOrder(scene, [&](eng::Node* n) {
            if (found == nullptr) found = dynamic_cast<T*>(n);
        });
    }
    return found;
}

inline std::string runningName()
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene != nullptr ? scene->getDescription() : "none";
}

// Taps the node of that name through the touch injection, on the timeline first.
inline bool tap(const char* name)
{
    timeline("tap", name);
    return eng::input::tapNode(name);
}

}  // namespace host
