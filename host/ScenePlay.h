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

// A node's centre and its anchor point, in world space.
inline eng::Vec2 centreOf(eng::Node* node)
{
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}
inline eng::Vec2 worldOf(eng::Node* node)
{
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                        : node->getPosition();
}
// Shown, and so is every parent.
inline bool visibleUp(eng::Node* node)
{
    for (eng::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}
// Its centre inside the window.
inline bool onScreen(eng::Node* node)
{
    const eng::Vec2 centre = centreOf(node);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    return centre.x >= 0 && centre.x <= win.width && centre.y >= 0 && centre.y <= win.height;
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
