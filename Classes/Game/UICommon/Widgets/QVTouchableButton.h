#pragma once
// A button that follows the finger while dragged and reports down, move, release and
// cancel to one listener.

#include <string>

#include "engine/Widgets.h"

namespace qv {

class QVTouchableButton;

enum QVTouchableButtonEventType {
    QVTouchableButtonEventDown = 0,
    QVTouchableButtonEventMove = 1,
    QVTouchableButtonEventReleaseUp = 2,
    QVTouchableButtonEventCancelUp = 3,
};

typedef void (eng::Ref::*SEL_QVTouchableButtonEvent)(QVTouchableButton*, QVTouchableButtonEventType);
#define qvtouchablebutton_selector(_SELECTOR) static_cast<qv::SEL_QVTouchableButtonEvent>(&_SELECTOR)

class QVTouchableButton : public eng::ui::Button {
public:
    // The image shows in the normal and pressed states; there is no disabled image.
    static QVTouchableButton* create(const std::string& image);
    bool init(const std::string& image);
    using eng::ui::Button::init;

    // Events go to target->*method while both are set.
    virtual void addTouchEventListener(eng::Ref* target, SEL_QVTouchableButtonEvent method);
    using eng::ui::Button::addTouchEventListener;

    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    const eng::Vec2& getLastTouchPosition() const { return m_lastTouchPosition; }

private:
    void onOwnTouch(eng::ui::TouchEventType type);
    void send(QVTouchableButtonEventType type);

    eng::Vec2 m_lastTouchPosition;
    eng::Vec2 m_moveTouchPosition;
    eng::Ref* m_listenerTarget = nullptr;
    SEL_QVTouchableButtonEvent m_listenerMethod = nullptr;
};

}  // namespace qv
