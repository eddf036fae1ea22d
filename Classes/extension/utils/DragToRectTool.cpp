/*
 * Adds a target rectangle, delegate callbacks and an on/off switch to the auto-return drag tool.
 * An accepted touch reports pickTool, each move reports toolMove and possibly toolMatch, and the
 * release reports resetTool before the icon glides home. The glide clears bEnable, so no new drag
 * starts until it ends.
 */
#include "extension/utils/DragToRectTool.h"

#include "engine/Event.h"

DragToRectTool* DragToRectTool::createWithBaseNode(eng::Node* icon)
{
    return createOver<DragToRectTool>(icon);
}

bool DragToRectTool::initWithBaseNode(eng::Node* base)
{
    if (!qv::AutoBackMovableGameTool::initWithBaseNode(base)) {
        return false;
    }
    bEnable = true;
    delegate = nullptr;
    endRect = eng::Rect::ZERO;
    no = 0;
    bAutoMatch = true;
    return true;
}

bool DragToRectTool::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (!bEnable || !qv::AutoBackMovableGameTool::onTouchBegan(touch, event)) {
        return false;
    }
    if (delegate != nullptr) {
        delegate->pickTool(no);
    }
    return true;
}

void DragToRectTool::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    if (!bEnable) {
        return;
    }
    qv::AutoBackMovableGameTool::onTouchMoved(touch, event);
    if (delegate == nullptr) {
        return;
    }
    delegate->toolMove(no);
    // Tested on every move, so toolMatch repeats for as long as the icon's anchor point stays
    // inside endRect.
    if (bAutoMatch && baseNode != nullptr && endRect.containsPoint(baseWorldPosition())) {
        delegate->toolMatch(no);
    }
}

void DragToRectTool::finishTouch(eng::Touch* touch, eng::Event* event, bool cancelled)
{
    // Calls Button's handlers directly: the parent class's onTouchEnded would start a second
    // MoveTo beside the one from backToOrigin.
    auto buttonRelease = [&] {
        if (cancelled) {
            eng::ui::Button::onTouchCancelled(touch, event);
        } else {
            eng::ui::Button::onTouchEnded(touch, event);
        }
    };
    if (!bEnable) {
        buttonRelease();
        return;
    }
    retain();  // a delegate may remove the icon while it is told of the release
    if (delegate != nullptr) {
        delegate->resetTool(no);
    }
    buttonRelease();
    backToOrigin();
    release();
}

void DragToRectTool::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    finishTouch(touch, event, false);
}

void DragToRectTool::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    finishTouch(touch, event, true);
}
