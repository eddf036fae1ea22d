/*
 * Shows a single sub node over a darkened mask and takes both away again. The base layer owns the
 * mask and its fades, while the three kinds add the movement of the sub node. The usual order is
 * create, setSubNode, show, hide: setSubNode puts the node in its hidden start state, and show
 * animates it from there. An animated hide runs through hideWithExit, which starts the mask fade
 * and the exit together, then calls did-hide and removes the layer if asked.
 */
#include "template/ui/CPPopLayer.h"

#include "engine/Actions.h"
#include "engine/Event.h"

namespace WendaroDraw {

namespace {
// Opacity out of 255, so the shown mask is about 35 percent black.
const uint8_t kMaskShown = 90;
const float kMaskFade = 0.4f;
// Three such steps make up the drop, 0.4 seconds in all, so it ends together with the mask fade.
const float kStep = 0.1333f;
}  // namespace

// Has to succeed before show or hide is called, because both use the mask without a null check.
bool CPPopLayer::initWithWidthAndHeight(float width, float height)
{
    if (!eng::Layer::init()) {
        return false;
    }
    setContentSize(eng::Size(width, height));
    maskLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), width, height);
    if (maskLayer == nullptr) {
        return false;
    }
    maskLayer->setPosition(eng::Vec2(0, 0));
    // Overrides the alpha of 255 given at creation; the layer dims nothing until show.
    maskLayer->setOpacity(0);
    // The low order keeps the mask behind the sub node, which is added at 0.
    addChild(maskLayer, -999);
    return true;
}

void CPPopLayer::setSubNode(eng::Node* node)
{
    // Setting the same node again leaves it attached and in place. The derived versions still
    // reset its start state afterwards.
    if (node == subNode) {
        return;
    }
    if (subNode != nullptr) {
        // The old node leaves with its actions stopped. If the layer held the last reference, the
        // node is freed here, so callers should not keep using it.
        subNode->removeFromParentAndCleanup(true);
    }
    subNode = node;
    if (node == nullptr) {
        return;
    }
    // With the anchor active and at the centre, the position below means the node's middle: a 200
    // by 100 layer puts it at (100, 50).
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size& size = getContentSize();
    node->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    addChild(node, 0);
}

void CPPopLayer::show(bool animated)
{
    if (!animated) {
        maskLayer->setOpacity(kMaskShown);
        return;
    }
    if (bAnimating) {
        return;
    }
    // Two fades on one mask would fight over its opacity. Stopping them also drops a removal still
    // waiting at the end of an earlier base-class hide.
    maskLayer->stopAllActions();
    maskLayer->runAction(eng::FadeTo::create(kMaskFade, kMaskShown));
}

void CPPopLayer::hide(bool animated, bool remove)
{
    if (!animated) {
        maskLayer->setOpacity(0);
        if (remove) {
            // May destroy this layer, so no member is touched after it.
            removeFromParentAndCleanup(true);
        }
        return;
    }
    if (bAnimating) {
        return;
    }
    maskLayer->stopAllActions();
    if (remove) {
        // Removal waits for the end of the fade as the last step of the sequence; removing the
        // layer earlier would cut the fade off.
        maskLayer->runAction(eng::Sequence::create(eng::FadeTo::create(kMaskFade, 0),
                                                   eng::CallFunc::create([this] { hiddenAnimationDone(); })));
    } else {
        maskLayer->runAction(eng::FadeTo::create(kMaskFade, 0));
    }
}

void CPPopLayer::hiddenAnimationDone()
{
    removeFromParentAndCleanup(true);
}

bool CPPopLayer::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (getParent() == nullptr) {
        return false;
    }
    // The bounding box is expressed in the parent's coordinates, so the touch must be converted to
    // the parent's space and not to the layer's own.
    const eng::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
    return getBoundingBox().containsPoint(point);
}

void CPHideTargetPopLayer::setWillHideTarget(eng::Ref* target, SEL_PopLayerHide willHide, SEL_PopLayerHide didHide)
{
    // The target is stored without a retain, so it must outlive the hide or be replaced by null
    // first. Either member may be null, which skips that call alone.
    hideTarget = target;
    willHideMethod = willHide;
    didHideMethod = didHide;
}

void CPHideTargetPopLayer::hideWithExit(bool animated, bool remove, const std::function<eng::FiniteTimeAction*()>& exit)
{
    if (hideTarget != nullptr && willHideMethod != nullptr) {
        (hideTarget->*willHideMethod)(this);
    }
    // On this path the exit is never built, so an exit function may rely on a non-null sub node.
    // The did-hide member is not called here.
    if (!animated || subNode == nullptr || bAnimating) {
        CPPopLayer::hide(animated, remove);
        return;
    }
    // The layer leaves after the did-hide call, so a removal cannot cut the exit short.
    CPPopLayer::hide(true, false);
    // The did-hide member may release the last outside reference to the layer. The extra retain
    // keeps this object valid for the removal check and is given back at the very end.
    subNode->runAction(eng::Sequence::create(exit(), eng::CallFunc::create([this, remove] {
                                                 retain();
                                                 didHideCallback();
                                                 if (remove) {
                                                     hiddenAnimationDone();
                                                 }
                                                 release();
                                             })));
}

void CPHideTargetPopLayer::didHideCallback()
{
    if (hideTarget != nullptr && didHideMethod != nullptr) {
        (hideTarget->*didHideMethod)(this);
    }
}

// Drop-down: the sub node falls from the top edge, bounces and rests below it.
CPDropDownPopLayer* CPDropDownPopLayer::create(float width, float height)
{
    return eng::createObject<CPDropDownPopLayer>(width, height);
}

eng::Vec2 CPDropDownPopLayer::restPosition() const
{
    // The node is anchored at its centre, so half its height below the top makes its upper edge
    // flush with the layer's. In a 480 high layer, a node 100 high rests at 430.
    return eng::Vec2(subNode->getPositionX(), getContentSize().height - subNode->getContentSize().height / 2);
}

void CPDropDownPopLayer::setSubNode(eng::Node* node)
{
    CPPopLayer::setSubNode(node);
    if (subNode != nullptr) {
        // The centre sits on the top edge, which is both the start of the drop and the end point
        // of the exit.
        subNode->setPositionY(getContentSize().height);
    }
}

void CPDropDownPopLayer::show(bool animated)
{
    CPPopLayer::show(animated);
    if (subNode == nullptr) {
        return;
    }
    const eng::Vec2 target = restPosition();
    if (!animated) {
        subNode->setPosition(target);
        return;
    }
    // Starts squashed; the height then stretches to 1.1, shrinks to 0.9 and settles at 1 in step
    // with the three moves. With a rest position of 430, the centre goes from 480 to 370, then
    // 470, then 430.
    subNode->setScaleY(0.8f);
    auto* scale = eng::Sequence::create(eng::EaseIn::create(eng::ScaleTo::create(kStep, 1.0f, 1.1f), 1.5f),
                                        eng::ScaleTo::create(kStep, 1.0f, 0.9f),
                                        eng::EaseOut::create(eng::ScaleTo::create(kStep, 1.0f, 1.0f), 1.5f));
    auto* move =
        eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(kStep, eng::Vec2(target.x, target.y - 60)), 1.5f),
                              eng::MoveTo::create(kStep, eng::Vec2(target.x, target.y + 40)),
                              eng::EaseOut::create(eng::MoveTo::create(kStep, target), 1.5f));
    subNode->runAction(eng::Spawn::create(scale, move));
}

void CPDropDownPopLayer::hide(bool animated, bool remove)
{
    hideWithExit(animated, remove, [this] {
        // Read when the exit starts, so the node leaves straight up from its current x. The move
        // takes as long as the mask fade.
        const eng::Vec2 top(subNode->getPositionX(), getContentSize().height);
        return eng::EaseInOut::create(eng::MoveTo::create(0.4f, top), 1.8f);
    });
}

// Pop-up: the sub node bounces in from nothing.
CPPopUpPopLayer* CPPopUpPopLayer::create(float width, float height)
{
    return eng::createObject<CPPopUpPopLayer>(width, height);
}

void CPPopUpPopLayer::setSubNode(eng::Node* node)
{
    CPPopLayer::setSubNode(node);
    if (subNode != nullptr) {
        // Zero scale hides the node until show grows it to full size.
        subNode->setScale(0);
    }
}

void CPPopUpPopLayer::show(bool animated)
{
    CPPopLayer::show(animated);
    if (subNode == nullptr) {
        return;
    }
    if (!animated) {
        subNode->setScale(1);
        return;
    }
    subNode->runAction(eng::EaseBounceOut::create(eng::ScaleTo::create(0.5f, 1.0f)));
}

void CPPopUpPopLayer::hide(bool animated, bool remove)
{
    hideWithExit(animated, remove, [] {
        // 0.36 and 0.04 seconds add up to the 0.4 of the mask fade, so both finish together.
        return eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.36f, 0.0f), 1.5f),
                                     eng::FadeTo::create(0.04f, 0));
    });
}

// Fade: the sub node fades in and out.
CPFadePopLayer* CPFadePopLayer::create(float width, float height)
{
    return eng::createObject<CPFadePopLayer>(width, height);
}

void CPFadePopLayer::setSubNode(eng::Node* node)
{
    CPPopLayer::setSubNode(node);
    if (subNode != nullptr) {
        // Transparent from the start, so that show has something to fade in from.
        subNode->setOpacity(0);
    }
}

void CPFadePopLayer::show(bool animated)
{
    CPPopLayer::show(animated);
    if (subNode == nullptr) {
        return;
    }
    if (!animated) {
        subNode->setOpacity(255);
        return;
    }
    subNode->runAction(eng::FadeTo::create(0.25f, 255));
}

void CPFadePopLayer::hide(bool animated, bool remove)
{
    hideWithExit(animated, remove, [] { return eng::FadeTo::create(0.4f, 0); });
}

}  // namespace WendaroDraw
