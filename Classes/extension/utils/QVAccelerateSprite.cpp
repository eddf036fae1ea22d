/*
 * Keeps a sprite's touch and accelerometer listeners in step with two stored flags. The setters
 * record a flag and attach or detach at once, while addListeners and removeListeners work from the
 * flags without changing them, so listeners can be dropped and later restored. The destructor
 * drops both.
 */
#include "extension/utils/QVAccelerateSprite.h"

#include "engine/Director.h"
#include "engine/input/Device.h"

QVAccelerateSprite::~QVAccelerateSprite()
{
    removeListeners();
}

eng::Rect QVAccelerateSprite::getRect() const
{
    return eng::Rect(0, 0, getContentSize().width, getContentSize().height);
}

eng::Vec2 QVAccelerateSprite::getPointInParentNode(eng::Touch* touch, eng::Node* node)
{
    eng::Vec2 world = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node ? node->convertToNodeSpace(world) : world;
}

void QVAccelerateSprite::addTouchListener()
{
    // A set pointer means the listener is already registered, so a repeated call cannot register a
    // second one and deliver each touch twice.
    if (m_touchListener) return;
    m_touchListener = eng::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    // This reference belongs to the sprite and is given back in removeTouchListener, so the
    // pointer does not depend on the dispatcher keeping the listener.
    m_touchListener->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void QVAccelerateSprite::removeTouchListener()
{
    if (!m_touchListener) return;
    getEventDispatcher()->removeEventListener(m_touchListener);
    eng::safeRelease(m_touchListener);
}

void QVAccelerateSprite::addAccelerationListener()
{
    if (m_accelerationListener) return;
    m_accelerationListener =
        eng::EventListenerAcceleration::create([this](eng::Acceleration* a, eng::Event* e) { onAcceleration(a, e); });
    m_accelerationListener->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_accelerationListener, this);
}

void QVAccelerateSprite::removeAccelerationListener()
{
    if (!m_accelerationListener) return;
    getEventDispatcher()->removeEventListener(m_accelerationListener);
    eng::safeRelease(m_accelerationListener);
}

void QVAccelerateSprite::addListeners()
{
    if (m_touchEnabled) addTouchListener();
    if (m_accelerometerOn) addAccelerationListener();
}

void QVAccelerateSprite::removeListeners()
{
    removeTouchListener();
    removeAccelerationListener();
}

void QVAccelerateSprite::setTouchEnabled(bool on)
{
    m_touchEnabled = on;
    if (on)
        addTouchListener();
    else
        removeTouchListener();
}

void QVAccelerateSprite::setAccelerometerEnabled(bool on)
{
    m_accelerometerOn = on;
    eng::Device::setAccelerometerEnabled(on);
    // Removing first means a repeated switch-on starts with a fresh listener. A sprite that is not
    // running keeps only the flag, which addListeners reads later.
    removeAccelerationListener();
    if (isRunning() && on) addAccelerationListener();
}
