#pragma once
// Small reusable effects: heart-beat pulse, frame-sequence animations, hint arrows, an
// on-screen joystick, grey-scale sprites and a shake action.
#include <functional>

#include "engine/Action.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "template/Singleton.h"

namespace qv {

class QVActionHelper : public Singleton<QVActionHelper> {
public:
    // One beat scales to up x s, then to down x s (s the node's scale), each in duration;
    // times -1 beats for ever.
    void playHeartBeatAction(eng::Node* node, float up, float down, float duration, int times);
    // Frames prefix + index + suffix, index first .. first + count - 1, duration / count each.
    // times 1 with a callback: once, then the callback; -1: for ever (no callback); otherwise
    // the animation and the callback repeated times times.
    eng::Action* playSpriteAnimationAction(eng::Node* node, float duration, const char* prefix, int count, int first,
                                           std::function<void()> callback, int times, const char* suffix = ".png",
                                           bool stopOthers = true);
    // Frames from first down to last, duration / first each (duration / the frame count when
    // first is not positive, so the time per frame stays finite).
    eng::Action* rePlaySpriteAnimationAction(eng::Node* node, float duration, const char* prefix, int first, int last,
                                             std::function<void()> callback, int times, const char* suffix = ".png");
    // Direction 1 top right, 2 bottom right, 3 top left, 4 bottom left; others invisible.
    eng::Node* playArrowAction(eng::Node* node, int direction);
};

// An on-screen joystick: the knob follows the finger within maxMove of its rest position.
class QVJoyRockerHelper : public eng::Node {
public:
    ENG_CREATE_FUNC(QVJoyRockerHelper)
    bool init() override { return true; }
    ~QVJoyRockerHelper() override;

    void initJoyRocker();
    bool TouchBegan(eng::Touch* touch, eng::Event* event);
    void TouchMoved(eng::Touch* touch, eng::Event* event);
    void TouchEnded(eng::Touch* touch, eng::Event* event);

    eng::Node* getRocket() const { return rocket; }
    void setRocket(eng::Node* node) { rocket = node; }
    eng::Node* getRocketBg() const { return rocketBg; }
    void setRocketBg(eng::Node* node) { rocketBg = node; }
    int getMaxMove() const { return maxMove; }
    void setMaxMove(int value) { maxMove = value; }
    const eng::Vec2& getMoveDis() const { return moveDis; }
    void setMoveDis(const eng::Vec2& value) { moveDis = value; }
    bool getTouchEnter() const { return touchEnter; }
    void setTouchEnter(bool on) { touchEnter = on; }
    bool isDragging() const { return bDragging; }

private:
    eng::Node* rocket = nullptr;
    eng::Node* rocketBg = nullptr;
    int maxMove = 0;
    eng::Vec2 moveDis;
    bool touchEnter = false;
    bool bDragging = false;
    bool soundStarted = false;  // the looping drag sound of this drag
    eng::Vec2 centerPosition;
    eng::EventListenerTouchOneByOne* listener = nullptr;
    eng::EventDispatcher* dispatcher = nullptr;
};

class QVShaderHelper {
public:
    static void spriteToGrayColor(eng::Node* node);
    static void revertSpriteColor(eng::Node* node);
};

// Jitters its target around the position it had at the start; stopping puts it back there.
class QVShake : public eng::ActionInterval {
public:
    static QVShake* create(float duration, float strengthX, float strengthY);
    static QVShake* create(float duration, float strength) { return create(duration, strength, strength); }
    bool init(float duration, float strengthX, float strengthY);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;
    QVShake* clone() const override;
    QVShake* reverse() const override;

private:
    eng::Vec2 startPosition;
    float strengthX = 0;
    float strengthY = 0;
};

}  // namespace qv

// A uniform random float in [low, high).
float tlRangeRand(float low, float high);
