/*
 * Turns one touch into a direction: the begin handler keeps where the finger landed, and the end
 * handler subtracts that from where it lifted and lets qv::swipeDirection judge length and angle.
 * The begin callback runs before the new location is stored, so getTouchBeganLocation still gives
 * the previous one there.
 */
#include "extension/utils/QVTouchDirectionTool.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/input/Device.h"

QVTouchDirectionTool* QVTouchDirectionTool::createWithBaseNode(eng::Node* base)
{
    if (!base) return nullptr;
    return eng::createObject<QVTouchDirectionTool>(base);
}

bool QVTouchDirectionTool::initWithBaseNode(eng::Node* base)
{
    if (!qv::GameTool::initWithBaseNode(base)) return false;
    m_beganLocation = eng::Vec2::ZERO;
    setTouchEnabled(true);
    return true;
}

bool QVTouchDirectionTool::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (!qv::GameTool::onTouchBegan(touch, event)) return false;
    if (m_touchBegin) m_touchBegin();
    m_beganLocation = touch->getLocation();
    return true;
}

void QVTouchDirectionTool::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    retain();  // a callback may remove the tool
    qv::GameTool::onTouchEnded(touch, event);
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    float scaleX = view ? view->getScaleX() : 1.0f;
    float scaleY = view ? view->getScaleY() : 1.0f;
    // With scale 2 and 160 dpi, 5 points make 10 / 160 = 0.0625 inch, under the minimum, so
    // m_touchEnd is not called.
    qv::SwipeResult swipe =
        qv::swipeDirection(touch->getLocation() - m_beganLocation, scaleX, scaleY, eng::Device::getDPI());
    if (swipe.swiped && m_touchEnd) m_touchEnd(swipe.flags, this);
    release();
}
