#pragma once
// A sprite that takes a finger in a square of at least 100 points around it and, while
// movable, follows it; it reports began, moved and ended to a delegate.

#include <string>

#include "engine/Event.h"
#include "engine/Sprite.h"

class QVTouchableSprite;

class QVTouchableSpriteDelegate {
public:
    virtual ~QVTouchableSpriteDelegate() = default;
    virtual void spriteTouchBegan(QVTouchableSprite* sprite) = 0;
    virtual void spriteTouchMoved(QVTouchableSprite* sprite) = 0;
    virtual void spriteTouchEnded(QVTouchableSprite* sprite) = 0;
};

class QVTouchableSprite : public eng::Sprite {
public:
    static QVTouchableSprite* spriteWithFileName(const std::string& file);
    bool init(const std::string& file);
    using eng::Sprite::init;
    ~QVTouchableSprite() override;

    virtual bool initSprite();
    virtual bool getMovable() const { return m_movable; }
    virtual void setMovable(bool movable) { m_movable = movable; }
    virtual QVTouchableSpriteDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(QVTouchableSpriteDelegate* delegate) { m_delegate = delegate; }
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Adds or removes the touch listener at once.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    bool isTouching() const { return m_touching; }
    // The content rectangle grown to at least 100 by 100, centred on the content.
    eng::Rect getRect() const;
    // The touch's view location in the node's space.
    static eng::Vec2 getPointInParentNode(eng::Touch* touch, eng::Node* node);

    void onEnter() override;
    void onExit() override;

private:
    void addTouchListener();
    void removeTouchListener();

    bool m_touchEnabled = false;
    bool m_touching = false;
    eng::Vec2 m_lastLocation;
    eng::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_movable = false;
    QVTouchableSpriteDelegate* m_delegate = nullptr;
};
