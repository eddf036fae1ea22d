#pragma once
// The listener plumbing shared by the tilt and shake sprites: a touch listener that does
// not swallow, and an accelerometer listener that follows the status while on the stage.

#include "engine/Event.h"
#include "engine/Sprite.h"

class QVAccelerateSprite : public eng::Sprite {
public:
    ~QVAccelerateSprite() override;

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event) = 0;
    virtual void onAcceleration(eng::Acceleration* acceleration, eng::Event* event) = 0;

    // Switches the device too; the listener is added only while running.
    void setAccelerometerEnabled(bool on);
    bool getAccelerometerStatu() const { return m_accelerometerOn; }
    // Adds or removes the touch listener at once.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // (0, 0, content width, content height).
    eng::Rect getRect() const;
    // The touch's view location in the node's space.
    static eng::Vec2 getPointInParentNode(eng::Touch* touch, eng::Node* node);

protected:
    // Listeners for the current status, and off again.
    void addListeners();
    void removeListeners();

    bool m_touchEnabled = false;
    bool m_accelerometerOn = false;

private:
    void addTouchListener();
    void removeTouchListener();
    void addAccelerationListener();
    void removeAccelerationListener();

    eng::EventListenerTouchOneByOne* m_touchListener = nullptr;
    eng::EventListenerAcceleration* m_accelerationListener = nullptr;
};
