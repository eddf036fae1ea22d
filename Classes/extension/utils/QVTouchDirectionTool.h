#pragma once
// A swipe-direction tool laid over a node: it tells when a finger lands on the node and,
// when it lifts, which way it swiped (left, right, up, down as flags).

#include <functional>

#include "extension/utils/GameTool.h"
#include "extension/utils/QVSwipeDirection.h"

class QVTouchDirectionTool : public qv::GameTool {
public:
    // Flags of the direction reported on release.
    enum TouchDirection {
        TouchDirectionLeft = qv::SwipeLeft,
        TouchDirectionRight = qv::SwipeRight,
        TouchDirectionUp = qv::SwipeUp,
        TouchDirectionDown = qv::SwipeDown,
    };
    using TouchBeginCallback = std::function<void()>;
    using TouchEndCallback = std::function<void(int directions, QVTouchDirectionTool* tool)>;

    static QVTouchDirectionTool* createWithBaseNode(eng::Node* base);
    bool init(eng::Node* base) { return initWithBaseNode(base); }
    using qv::GameTool::init;
    // Lays the tool over the node and takes touches.
    bool initWithBaseNode(eng::Node* base) override;

    void setTouchBeginCallback(TouchBeginCallback cb) { m_touchBegin = std::move(cb); }
    const TouchBeginCallback& getTouchBeginCallback() const { return m_touchBegin; }
    // Called on release after a swipe of at least 2.5 mm (flags 0 along a diagonal).
    void setTouchEndCallback(TouchEndCallback cb) { m_touchEnd = std::move(cb); }
    const TouchEndCallback& getTouchEndCallback() const { return m_touchEnd; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    const eng::Vec2& getTouchBeganLocation() const { return m_beganLocation; }

private:
    TouchBeginCallback m_touchBegin;
    TouchEndCallback m_touchEnd;
    eng::Vec2 m_beganLocation;
};
