/*
 * Fits a node between the top and bottom insets of the window: with a height of 800 and insets of
 * 40 and 20, it becomes 740 high and starts at y 20.
 */
#include "template/ui/SafeArea.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "template/services/KRSpread.h"

namespace qv {

void fillSafeArea(eng::Node* node)
{
    if (node == nullptr) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    node->setContentSize(eng::Size(win.width, win.height - KRSpread::getSafeAreaTop() - KRSpread::getSafeAreaBottom()));
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(eng::Vec2(0, 0));
    float top = 0, bottom = 0, left = 0, right = 0;
    KRSpread::getSafeAreaInsets(top, bottom, left, right);
    node->setPosition(eng::Vec2(left, bottom));
}

}  // namespace qv
