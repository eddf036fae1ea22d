/*
 * Lets a finger drag a sprite by way of a touch listener that exists only while the sprite is
 * entered or touch has been switched on. A touch that begins inside getRect sets m_touching and
 * m_lastLocation; each move then shifts the sprite by the finger's step since that location. The
 * delegate is told after the state has changed and is held as a plain pointer, so its owner must
 * clear it before it dies.
 */
#include "extension/utils/QVTouchableSprite.h"

#include <algorithm>

#include "engine/Director.h"

QVTouchableSprite* QVTouchableSprite::spriteWithFileName(const std::string& file)
{
    return eng::createObject<QVTouchableSprite>(file);
}

bool QVTouchableSprite::init(const std::string& file)
{
    return initWithFile(file) && initSprite();
}

QVTouchableSprite::~QVTouchableSprite()
{
    removeTouchListener();
}

bool QVTouchableSprite::initSprite()
{
    // Only the flag is set here; the listener is registered later, by onEnter.
    m_touchEnabled = true;
    m_touching = false;
    m_lastLocation = eng::Vec2::ZERO;
    m_movable = true;
    return true;
}

eng::Vec2 QVTouchableSprite::getPointInParentNode(eng::Touch* touch, eng::Node* node)
{
    eng::Vec2 world = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return node ? node->convertToNodeSpace(world) : world;
}

eng::Rect QVTouchableSprite::getRect() const
{
    // The rectangle is in the sprite's own space, so growth goes equally to both sides: content of
    // 40 by 120 gives w = 100, h = 120 and an origin of (-30, 0).
    const eng::Size& content = getContentSize();
    float w = std::max(content.width, 100.0f);
    float h = std::max(content.height, 100.0f);
    return eng::Rect(-(w - content.width) / 2, -(h - content.height) / 2, w, h);
}

void QVTouchableSprite::addTouchListener()
{
    // Both setTouchEnabled and onEnter may ask for the listener; this keeps one registration.
    if (m_touchListener) return;
    m_touchListener = eng::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    // This reference keeps m_touchListener valid until removeTouchListener releases it.
    m_touchListener->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void QVTouchableSprite::removeTouchListener()
{
    if (!m_touchListener) return;
    getEventDispatcher()->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

void QVTouchableSprite::setTouchEnabled(bool on)
{
    m_touchEnabled = on;
    if (on)
        addTouchListener();
    else
        removeTouchListener();
}

void QVTouchableSprite::onEnter()
{
    eng::Sprite::onEnter();
    if (m_touchEnabled) addTouchListener();
}

void QVTouchableSprite::onExit()
{
    removeTouchListener();
    eng::Sprite::onExit();
}

bool QVTouchableSprite::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    if (!m_touchEnabled || !isVisibleInTree()) return false;
    if (!getRect().containsPoint(getPointInParentNode(touch, this))) return false;
    m_touching = true;
    if (m_delegate) m_delegate->spriteTouchBegan(this);
    // Kept in the parent's space, the space of setPosition; the sprite's own space would move
    // along with the drag.
    m_lastLocation = getPointInParentNode(touch, getParent());
    return true;
}

void QVTouchableSprite::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    if (!m_touchEnabled || !m_movable || !m_touching) return;
    eng::Vec2 now = getPointInParentNode(touch, getParent());
    // Adding the step keeps the grabbed spot under the finger: from (100, 50) to (110, 45) the
    // sprite moves by (10, -5) instead of jumping to the finger.
    setPosition(getPosition() + (now - m_lastLocation));
    m_lastLocation = now;
    if (m_delegate) m_delegate->spriteTouchMoved(this);
}

void QVTouchableSprite::onTouchEnded(eng::Touch*, eng::Event*)
{
    if (!m_touchEnabled || !m_movable || !m_touching) return;
    m_touching = false;
    if (m_delegate) m_delegate->spriteTouchEnded(this);
}

// The delegate has no call for a cancelled touch, so it hears of one as ended.
void QVTouchableSprite::onTouchCancelled(eng::Touch*, eng::Event*)
{
    if (!m_touchEnabled || !m_touching) return;
    m_touching = false;
    if (m_delegate) m_delegate->spriteTouchEnded(this);
}
