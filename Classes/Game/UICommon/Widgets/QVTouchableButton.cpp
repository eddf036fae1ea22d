/*
 * A button that follows the finger and reports down, move, release and cancel to one listener.
 * onTouchMoved records the finger's location, and onOwnTouch turns the widget's touch events into
 * moves of the button and calls to the listener through send.
 */
#include "Game/UICommon/Widgets/QVTouchableButton.h"

#include "engine/Event.h"

namespace qv {

QVTouchableButton* QVTouchableButton::create(const std::string& image)
{
    return eng::createObject<QVTouchableButton>(image);
}

bool QVTouchableButton::init(const std::string& image)
{
    if (!eng::ui::Button::init()) return false;
    loadTextures(image, image, "");
    // The qualified name is needed because this class has its own addTouchEventListener, which
    // only stores the outside listener.
    eng::ui::Widget::addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType type) { onOwnTouch(type); });
    setTouchEnabled(true);
    return true;
}

void QVTouchableButton::addTouchEventListener(eng::Ref* target, SEL_QVTouchableButtonEvent method)
{
    m_listenerTarget = target;
    m_listenerMethod = method;
}

void QVTouchableButton::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    // Stored before the base class handles the touch, so onOwnTouch finds the new location when
    // the move event arrives.
    m_moveTouchPosition = touch->getLocation();
    eng::ui::Button::onTouchMoved(touch, event);
}

void QVTouchableButton::send(QVTouchableButtonEventType type)
{
    if (m_listenerTarget && m_listenerMethod) (m_listenerTarget->*m_listenerMethod)(this, type);
}

void QVTouchableButton::onOwnTouch(eng::ui::TouchEventType type)
{
    if (!isTouchEnabled()) return;
    switch (type) {
        case eng::ui::TouchEventType::BEGAN:
            m_lastTouchPosition = getTouchBeganPosition();
            send(QVTouchableButtonEventDown);
            break;
        case eng::ui::TouchEventType::MOVED:
            // Moves by the step since the last event: from (100, 100) to (110, 95) shifts the
            // button by (10, -5).
            setPosition(getPosition() + (m_moveTouchPosition - m_lastTouchPosition));
            m_lastTouchPosition = m_moveTouchPosition;
            send(QVTouchableButtonEventMove);
            break;
        case eng::ui::TouchEventType::ENDED:
            m_lastTouchPosition = eng::Vec2::ZERO;
            send(QVTouchableButtonEventReleaseUp);
            break;
        case eng::ui::TouchEventType::CANCELED:
            m_lastTouchPosition = eng::Vec2::ZERO;
            // A cancelled touch reports a release first, then the cancel, so the listener gets two
            // calls.
            send(QVTouchableButtonEventReleaseUp);
            send(QVTouchableButtonEventCancelUp);
            break;
    }
}

}  // namespace qv
