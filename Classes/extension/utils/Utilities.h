#pragma once
// Static helpers: local storage, scale factors, anchoring a layer in the window, touch
// location and integer text.
#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {
class Touch;
}

namespace qv {

class Utilities {
public:
    static void createStorage();
    // Stores the text and flushes the store.
    static void localStorageSetItem(const std::string& key, const std::string& value);
    // Empty when absent.
    static std::string localStorageGetItem(const std::string& key);

    // The larger (fill) or smaller (fit) of window / size per axis; 1 for a zero size.
    static float calculateFillScaleTimes(const eng::Size& size);
    static float calculateFitScaleTimes(const eng::Size& size);

    // Anchor (0, 0), fit scale, and the scaled size placed at the named place of the window.
    static void scaleLayerToMiddleBottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToMiddleMiddle(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToMiddleTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToLeftTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToRightTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToLeftBottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToRightBottom(eng::Node* layer, const eng::Size& size);

    // The touch's location in the node's space (any one touch of a set, the first of a list).
    static eng::Vec2 getLocationByTouchesInNode(const std::set<eng::Touch*>& touches, eng::Node* node);
    static eng::Vec2 getLocationByTouchesInNode(const std::vector<eng::Touch*>& touches, eng::Node* node);

    static std::string convertIntToString(int value);

private:
    // fx, fy: where the scaled size sits, as fractions of the free room (0 left/bottom,
    // 0.5 middle, 1 right/top).
    static void scaleLayerTo(eng::Node* layer, const eng::Size& size, float fx, float fy);
};

}  // namespace qv
