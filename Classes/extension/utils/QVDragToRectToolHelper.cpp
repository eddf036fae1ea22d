/*
 * Turns touches on a tool's button into icon movement and delegate calls. A touch reports the
 * pick, each move shifts the icon through the base class and tests it against endRect or the
 * endNodes list, and both ways of release meet in finishTouch. The flags bBusy, bEnable and
 * bMoveStopped gate the moves, so a delegate can halt matching from inside a callback. Hint arrows
 * are kept apart from this and are retained until the destructor.
 */
#include "extension/utils/QVDragToRectToolHelper.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "extension/utils/QVFrameAnimation.h"

namespace {
const int kArrowTag = 90;

QVDragToRectToolHelper::NormalIconLookup& normalIconLookup()
{
    // One lookup serves all tools. It is created on first use and never deleted, so it stays
    // usable even while other static objects are being destroyed.
    static auto* lookup = new QVDragToRectToolHelper::NormalIconLookup();
    return *lookup;
}
}  // namespace

void QVDragToRectToolHelper::setNormalIconLookup(NormalIconLookup lookup)
{
    normalIconLookup() = std::move(lookup);
}

QVDragToRectToolHelper* QVDragToRectToolHelper::createWithBaseNode(eng::Node* icon)
{
    return createOver<QVDragToRectToolHelper>(icon);
}

bool QVDragToRectToolHelper::initWithBaseNode(eng::Node* base)
{
    if (!qv::AutoBackMovableGameTool::initWithBaseNode(base)) {
        return false;
    }
    bEnable = true;
    delegate = nullptr;
    endRect = eng::Rect::ZERO;
    no = 0;
    bAutoMatch = true;
    newMatchMode = false;
    resetIconWhenTouchEnded = false;
    matchRect = false;
    bMoveStopped = true;
    bBusy = false;
    bBackOnRelease = true;
    return true;
}

QVDragToRectToolHelper::~QVDragToRectToolHelper()
{
    for (eng::Node* arrow : arrows) {
        arrow->release();
    }
}

eng::Rect QVDragToRectToolHelper::getWorldBoundingBox(eng::Node* node)
{
    if (node == nullptr) {
        return eng::Rect::ZERO;
    }
    eng::Rect box = node->getBoundingBox();
    if (node->getParent() != nullptr) {
        box.origin = node->getParent()->convertToWorldSpace(box.origin);
    }
    return box;
}

bool QVDragToRectToolHelper::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (bBusy || !bEnable) {
        return false;
    }
    bMoveStopped = false;
    if (!qv::AutoBackMovableGameTool::onTouchBegan(touch, event)) {
        return false;
    }
    if (delegate != nullptr) {
        delegate->pickTool(no);
    }
    return true;
}

void QVDragToRectToolHelper::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    if (bBusy || !bEnable || bMoveStopped) {
        return;
    }
    qv::AutoBackMovableGameTool::onTouchMoved(touch, event);
    if (delegate != nullptr) {
        delegate->toolMove(no);
    }
    if (baseNode == nullptr || !bAutoMatch || delegate == nullptr) {
        return;
    }
    const eng::Vec2 point = baseWorldPosition();
    const eng::Rect box = getWorldBoundingBox(baseNode);
    // Against endRect, either the icon's position or an overlap of its box is enough. For end
    // nodes, an overlap counts only when matchRect is set.
    if (newMatchMode) {
        testEndNodes(point, box);
    } else if (endRect.containsPoint(point) || endRect.intersectsRect(box)) {
        delegate->toolMatch(no, nullptr);
    }
}

void QVDragToRectToolHelper::testEndNodes(const eng::Vec2& point, const eng::Rect& box)
{
    // A copy: a delegate may hand the tool new targets while it is told of a match.
    const std::vector<eng::Node*> targets = endNodes;
    // The delegate may drop the last other reference to this tool during toolMatch, and the loop
    // still reads members afterwards.
    retain();
    for (eng::Node* target : targets) {
        if (target == nullptr) {
            continue;
        }
        const eng::Rect targetBox = getWorldBoundingBox(target);
        if (!targetBox.containsPoint(point) && !(matchRect && targetBox.intersectsRect(box))) {
            continue;
        }
        delegate->toolMatch(no, target);
        // Several overlapping targets can match in one move, and again on the next, unless the
        // delegate makes the tool busy, disabled or stopped.
        if (bBusy || !bEnable || bMoveStopped) {
            break;
        }
    }
    eng::Ref::release();
}

void QVDragToRectToolHelper::finishTouch(eng::Touch* touch, eng::Event* event, bool cancelled)
{
    // Done before the early return below, so a busy or disabled tool gets its normal icon back
    // too.
    if (resetIconWhenTouchEnded) {
        resetNormalIcon();
    }
    bMoveStopped = true;
    // The button's own release, without the glide of the auto-back base.
    auto buttonRelease = [&] {
        if (cancelled) {
            eng::ui::Button::onTouchCancelled(touch, event);
        } else {
            eng::ui::Button::onTouchEnded(touch, event);
        }
    };
    // Here the delegate hears no resetTool and no glide starts, which leaves the icon to whatever
    // action is playing. The button still needs its release to finish the touch.
    if (bBusy || !bEnable || !movable) {
        buttonRelease();
        return;
    }
    // Both the delegate and the button's release may let go of this tool, so it is held until the
    // glide has been started.
    retain();
    if (delegate != nullptr) {
        delegate->resetTool(no, autoBackDuration);
    }
    buttonRelease();
    // Read only after the delegate and the button have run, so either can clear it to leave the
    // icon where it was dropped.
    if (bBackOnRelease) {
        backToOrigin();
    }
    eng::Ref::release();
}

void QVDragToRectToolHelper::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    finishTouch(touch, event, false);
}

void QVDragToRectToolHelper::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    finishTouch(touch, event, true);
}

void QVDragToRectToolHelper::backToOrigin()
{
    glideHome(&bEnable);
}

void QVDragToRectToolHelper::scaleBackToOrigin()
{
    if (baseNode == nullptr) {
        return;
    }
    // A tool that was disabled before the pop-in stays disabled after it.
    const bool wasEnabled = bEnable;
    bEnable = false;
    // The scales are saved per axis before shrinking, so an icon mirrored with -1 in x grows back
    // to -1.
    const float sx = baseNode->getScaleX();
    const float sy = baseNode->getScaleY();
    baseNode->setScale(0.01f);
    baseNode->setPosition(originPosition);
    // The helper is the base node's child, so it outlives the base node's actions.
    baseNode->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, sx, sy),
                                              eng::CallFunc::create([this, wasEnabled] { bEnable = wasEnabled; })));
}

// The nodes are not retained, so the list must be replaced before any of them is destroyed. An
// empty list still switches the mode, after which endRect is ignored and nothing matches.
void QVDragToRectToolHelper::setEndRectNode(const std::vector<eng::Node*>& nodes)
{
    endNodes = nodes;
    newMatchMode = true;
}

void QVDragToRectToolHelper::resetNormalIcon()
{
    const NormalIconLookup& lookup = normalIconLookup();
    // With no lookup installed the name is empty, and the icon keeps its current picture.
    const std::string icon = lookup ? lookup(no) : std::string();
    auto* sprite = dynamic_cast<eng::Sprite*>(baseNode);
    if (!icon.empty() && sprite != nullptr) {
        sprite->setTexture(icon);
    }
}

void QVDragToRectToolHelper::setBArrow(const std::vector<eng::Node*>& nodes)
{
    auto* director = eng::Director::getInstance();
    const eng::Vec2 visibleOrigin = director->getVisibleOrigin();
    for (eng::Node* node : nodes) {
        if (node == nullptr) {
            continue;
        }
        // A node that already carries a tagged arrow keeps it, so tools sharing a target do not
        // stack arrows on it.
        if (node->getChildByTag(kArrowTag) == nullptr) {
            eng::Sprite* arrow = qv::createArrow();
            node->addChild(arrow, 23, kArrowTag);
            const eng::Size size = node->getContentSize();
            arrow->setPosition(eng::Vec2(size.width, size.height));
            const eng::Rect box = getWorldBoundingBox(arrow);
            // The arrow sits at the node's top right corner. If its box reaches past the left or
            // bottom visible edge, it is mirrored on that axis.
            if (box.getMinX() < visibleOrigin.x) {
                arrow->setScaleX(-arrow->getScaleX());
            }
            if (box.getMinY() < visibleOrigin.y) {
                arrow->setScaleY(-arrow->getScaleY());
            }
            qv::playArrow(arrow);
        }
        eng::Node* arrow = node->getChildByTag(kArrowTag);
        // Each list entry has its own retain, matched by one release in the destructor, even when
        // the same arrow is listed twice.
        arrow->retain();
        arrows.push_back(arrow);
    }
}

void QVDragToRectToolHelper::setBShowArrow(bool show)
{
    // Affects the arrows gathered by setBArrow so far; ones added later are not changed.
    for (eng::Node* arrow : arrows) {
        arrow->setVisible(show);
    }
}

void QVDragToRectToolHelper::setArrowScale(float scale)
{
    for (eng::Node* arrow : arrows) {
        arrow->setScale(scale);
    }
}
