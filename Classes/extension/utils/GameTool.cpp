/*
 * Builds the drag tools in three layers: a button attached to a base node, a base node that
 * follows the finger, and one that returns to its starting position. Each init runs its parent's
 * init, and each touch handler calls the parent's handler before adding its own step. The button
 * never moves itself; it moves baseNode and is carried along as its child.
 */
#include "extension/utils/GameTool.h"

#include "engine/Actions.h"
#include "engine/Event.h"

namespace qv {

GameTool* GameTool::createWithBaseNode(eng::Node* base)
{
    return createOver<GameTool>(base);
}

bool GameTool::initWithBaseNode(eng::Node* base)
{
    if (base == nullptr || !eng::ui::Button::init()) {
        return false;
    }
    baseNode = base;
    const eng::Size size = base->getContentSize();
    setContentSize(size);
    setPosition(eng::Vec2(size.width / 2, size.height / 2));
    // Attached last, after the checks: createOver deletes a tool whose init fails, and the base
    // must not hold it by then.
    base->addChild(this);
    return true;
}

eng::Vec2 GameTool::baseWorldPosition() const
{
    if (baseNode == nullptr) {
        return eng::Vec2::ZERO;
    }
    return baseNode->getParent() != nullptr ? baseNode->getParent()->convertToWorldSpace(baseNode->getPosition())
                                            : baseNode->getPosition();
}

MovableGameTool* MovableGameTool::createWithBaseNode(eng::Node* base)
{
    return createOver<MovableGameTool>(base);
}

bool MovableGameTool::initWithBaseNode(eng::Node* base)
{
    movable = true;
    return GameTool::initWithBaseNode(base);
}

bool MovableGameTool::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (!GameTool::onTouchBegan(touch, event)) {
        return false;
    }
    lastTouchLocation = touch->getLocation();
    return true;
}

void MovableGameTool::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    GameTool::onTouchMoved(touch, event);
    const eng::Vec2 location = touch->getLocation();
    if (movable && baseNode != nullptr && baseNode->getParent() != nullptr) {
        eng::Node* parent = baseNode->getParent();
        // The finger's step is added in world space because the parent may be scaled: under a
        // parent at scale 2, a 10-point step changes the node's own position by 5.
        const eng::Vec2 world = parent->convertToWorldSpace(baseNode->getPosition()) + (location - lastTouchLocation);
        baseNode->setPosition(parent->convertToNodeSpace(world));
    }
    // Updated even while movable is off, so the node does not jump by the skipped distance when it
    // is switched on in mid-drag.
    lastTouchLocation = location;
}

AutoBackMovableGameTool* AutoBackMovableGameTool::createWithBaseNode(eng::Node* base)
{
    return createOver<AutoBackMovableGameTool>(base);
}

bool AutoBackMovableGameTool::initWithBaseNode(eng::Node* base)
{
    if (!MovableGameTool::initWithBaseNode(base)) {
        return false;
    }
    autoBackDuration = 0.3f;
    autoBack = true;
    // Kept in the parent's coordinates, as MoveTo needs, and taken before any drag can shift the
    // node.
    originPosition = base->getPosition();
    return true;
}

void AutoBackMovableGameTool::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    MovableGameTool::onTouchEnded(touch, event);
    if (autoBack && baseNode != nullptr) {
        baseNode->runAction(eng::MoveTo::create(autoBackDuration, originPosition));
    }
}

// Without a base node the flag is left alone, since no action would run to restore it.
void AutoBackMovableGameTool::glideHome(bool* enabled)
{
    if (baseNode == nullptr) {
        return;
    }
    const bool was = *enabled;
    *enabled = false;
    // The tool is the base node's child, so it outlives the base node's actions.
    baseNode->runAction(eng::Sequence::create(eng::MoveTo::create(autoBackDuration, originPosition),
                                              eng::CallFunc::create([enabled, was] { *enabled = was; })));
}

}  // namespace qv
