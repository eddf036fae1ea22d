#pragma once
// What template pop-up tests share: the popovers on the overlay, the content of the top one,
// a tap on a node's centre, and removing popovers an earlier test left open.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "template/ui/PopoverLayer.h"

namespace popover_test {

inline const std::vector<qv::PopoverLayer*>& popovers()
{
    return qv::Singleton<QVPopoverManager>::getInstance()->getPopoverLayers();
}

// The content of the popover on top, as a T; none when there is none or it is another class.
template <class T>
T* shown()
{
    return popovers().empty() ? nullptr : dynamic_cast<T*>(popovers().back()->getContentNode());
}

inline void tap(eng::Node* node)
{
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    eng::input::tap(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
}

// Removes every popover (one still closing, or left open) and drains the pool at a frame.
inline void closeLeftPopovers()
{
    auto* manager = qv::Singleton<QVPopoverManager>::getInstance();
    for (qv::PopoverLayer* left : std::vector<qv::PopoverLayer*>(manager->getPopoverLayers())) {
        manager->removePopoverLayer(left);
    }
    eng::Director::getInstance()->advance(1, 1.0f / 60);
}

}  // namespace popover_test
