/*
 * Keeps small texts in the engine's UserDefault store, fits layers into the window and converts
 * touch locations. The seven scaleLayerTo... variants differ only in the two fractions they hand
 * to scaleLayerTo, which takes its scale from calculateFitScaleTimes. Window sizes are read from
 * the Director at each call, so a layer placed earlier does not follow a later change of window
 * size.
 */
#include "extension/utils/Utilities.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/UserDefault.h"

namespace qv {

namespace {
bool g_storageOpen = false;

eng::Vec2 touchInNode(const eng::Touch* touch, eng::Node* node)
{
    if (touch == nullptr) {
        return eng::Vec2::ZERO;
    }
    // The view location is converted to GL coordinates first, since convertToNodeSpace expects a
    // world point; without a node the world point itself is returned.
    const eng::Vec2 gl = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node ? node->convertToNodeSpace(gl) : gl;
}
}  // namespace

void Utilities::createStorage()
{
    g_storageOpen = true;
}

void Utilities::localStorageSetItem(const std::string& key, const std::string& value)
{
    auto* store = eng::UserDefault::getInstance();
    store->setStringForKey(key.c_str(), value);
    // Flushed on every call, so storing many items in a row costs one flush each.
    store->flush();
}

std::string Utilities::localStorageGetItem(const std::string& key)
{
    return eng::UserDefault::getInstance()->getStringForKey(key.c_str(), "");
}

float Utilities::calculateFillScaleTimes(const eng::Size& size)
{
    if (size.width == 0.0f || size.height == 0.0f) {
        return 1.0f;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The larger ratio covers the window and may overflow one axis: a 480 by 480 size in a 960 by
    // 640 window gives max(2, 1.33) = 2.
    return std::max(win.width / size.width, win.height / size.height);
}

float Utilities::calculateFitScaleTimes(const eng::Size& size)
{
    if (size.width == 0.0f || size.height == 0.0f) {
        return 1.0f;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The smaller ratio keeps the whole size inside the window: the same square gives 1.33 and
    // leaves room at the sides.
    return std::min(win.width / size.width, win.height / size.height);
}

void Utilities::scaleLayerTo(eng::Node* layer, const eng::Size& size, float fx, float fy)
{
    // Checked here as well because calculateFitScaleTimes answers 1 for a zero size, which would
    // rescale and move the layer.
    if (layer == nullptr || size.width == 0.0f || size.height == 0.0f) {
        return;  // no fit to a zero size: the layer stays as it is
    }
    const float s = calculateFitScaleTimes(size);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    layer->setAnchorPoint(eng::Vec2::ZERO);
    layer->setScale(s);
    // With the anchor at zero this is the lower left corner. A 480 square at scale 1.33 fills 640
    // of a 960 by 640 window, so fx = 0.5 gives x = 160 and any fy gives y = 0.
    layer->setPosition((win.width - s * size.width) * fx, (win.height - s * size.height) * fy);
}

void Utilities::scaleLayerToMiddleBottom(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 0.5f, 0.0f);
}
void Utilities::scaleLayerToMiddleMiddle(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 0.5f, 0.5f);
}
void Utilities::scaleLayerToMiddleTop(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 0.5f, 1.0f);
}
void Utilities::scaleLayerToLeftTop(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 0.0f, 1.0f);
}
void Utilities::scaleLayerToRightTop(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 1.0f, 1.0f);
}
void Utilities::scaleLayerToLeftBottom(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 0.0f, 0.0f);
}
void Utilities::scaleLayerToRightBottom(eng::Node* l, const eng::Size& s)
{
    scaleLayerTo(l, s, 1.0f, 0.0f);
}

eng::Vec2 Utilities::getLocationByTouchesInNode(const std::set<eng::Touch*>& touches, eng::Node* node)
{
    // The set is ordered by pointer, so with several fingers down this need not be the one that
    // landed first.
    return touches.empty() ? eng::Vec2::ZERO : touchInNode(*touches.begin(), node);
}

eng::Vec2 Utilities::getLocationByTouchesInNode(const std::vector<eng::Touch*>& touches, eng::Node* node)
{
    return touches.empty() ? eng::Vec2::ZERO : touchInNode(touches.front(), node);
}

std::string Utilities::convertIntToString(int value)
{
    return std::to_string(value);
}

}  // namespace qv
