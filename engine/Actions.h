// Concrete actions and easing. Timing: an action started during step k first advances in
// step k + 1; every step advances it by that step's dt; update(1) comes in the step in
// which the accumulated time reaches the duration (1e-6 s tolerance), so end values are exact.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "engine/Action.h"
#include "engine/Types.h"

namespace eng {

// Forward declarations are enough, since this header only handles pointers to Node and
// SpriteFrame. A source file that calls into either needs the full header.
class Node;
class SpriteFrame;

// --- instants
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& fn);
    CallFunc* clone() const override;
    // A call has no opposite, so the reverse is a copy that runs the same function again.
    CallFunc* reverse() const override { return clone(); }
    void update(float t) override;
    // Stores a copy of the function object, so values it captured live as long as the action does.
    // Captured raw pointers and references aren't kept alive by this; the caller must see that
    // they outlast the action.
    bool init(const std::function<void()>& fn)
    {
        fn_ = fn;
        return true;
    }

private:
    std::function<void()> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override { return create(); }
    // Only declared here, because Hide isn't defined yet at this point. The return type is
    // ActionInstant* since Show and Hide are siblings and share no closer base.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
    // Can stand inline, as Show is already complete above.
    ActionInstant* reverse() const override { return Show::create(); }
};

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup)
    {
        cleanup_ = cleanup;
        return true;
    }
    void update(float t) override;
    RemoveSelf* clone() const override { return create(cleanup_); }
    // A removal can't be played backwards: the reverse removes as well, with the same cleanup
    // flag.
    RemoveSelf* reverse() const override { return create(cleanup_); }

private:
    bool cleanup_ = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& pos);
    bool init(const Vec2& pos)
    {
        pos_ = pos;
        return true;
    }
    void update(float t) override;
    Place* clone() const override { return create(pos_); }
    // The place the node had before isn't stored, so the reverse goes to the same pos_ and doesn't
    // bring the node back.
    Place* reverse() const override { return create(pos_); }

private:
    Vec2 pos_;
};

// --- timed
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    bool init(float d) { return initWithDuration(d); }
    // Empty on purpose: the wait is nothing but the duration given to initWithDuration(), and the
    // target isn't changed.
    void update(float) override {}
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

// Goes to a fixed end point. Unlike MoveBy it has no reverse() of its own, as the way back would
// need a start position that create() isn't given.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float d, const Vec2& pos);
    bool init(float d, const Vec2& pos)
    {
        end_ = pos;
        // The answer of initWithDuration() is the answer of init(), so a refusal there reaches the
        // caller. The other timed actions with an inline init(d, ...) do the same.
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    MoveTo* clone() const override { return create(duration_, end_); }

protected:
    // clone() passes on end_ but not start_, so a copy made during a run carries nothing of that
    // run and can be started on another node.
    Vec2 start_, end_;
};

// Relative moves (MoveBy, JumpBy) stack: each update adds its step to wherever the
// node is now, so two moves on one node add up instead of overwriting each other.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& delta);
    bool init(float d, const Vec2& delta)
    {
        delta_ = delta;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration_, delta_); }
    // Negating the delta gives the way back over the same time: a move by (10, -5) reverses to one
    // by (-10, 5).
    MoveBy* reverse() const override { return create(duration_, -delta_); }

protected:
    Vec2 start_, delta_;
    Vec2 previous_;  // where the last update put the node
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
    bool init(float d, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* t) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    // Only the delta changes sign. Height and jump count stay, so the way back also hops upwards
    // instead of dipping below the path.
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }

protected:
    Vec2 start_, delta_;
    Vec2 previous_;  // where the last update put the node
    float height_ = 0;
    int jumps_ = 1;
};

class ScaleTo : public ActionInterval {
public:
    // Uniform scaling: one factor serves both axes, so create(1, 2) is the same as create(1, 2,
    // 2).
    static ScaleTo* create(float d, float s) { return create(d, s, s); }
    static ScaleTo* create(float d, float sx, float sy);
    bool init(float d, float sx, float sy)
    {
        endX_ = sx;
        endY_ = sy;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    // Copies the end factors only; the start factors belong to a run.
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }

protected:
    // The default of 1 is the unscaled size, so nothing collapses to 0 before the fields are set.
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Takes the shorter way round (the start angle is folded into (-360, 360)).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float d, float degrees);
    bool init(float d, float deg)
    {
        // Kept in degrees just as given; folding concerns the start angle, not this one.
        dst_ = deg;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(duration_, dst_); }

private:
    // Of the three only dst_ comes from init() and goes into a clone. A new field that is part of
    // the setup has to be added to clone() too, or copies lose it.
    float dst_ = 0, start_ = 0, diff_ = 0;
};

// Turns about the x and y axes to the given angles (Node::setRotation3D), each the shorter
// way like RotateTo; the 2D rotation is left alone.
class RotateTo3D : public ActionInterval {
public:
    static RotateTo3D* create(float d, float aboutX, float aboutY);
    bool init(float d, float x, float y)
    {
        dstX_ = x;
        dstY_ = y;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    RotateTo3D* clone() const override { return create(duration_, dstX_, dstY_); }

private:
    // One destination, start and difference for each axis, so the two turns can go in opposite
    // directions within one action.
    float dstX_ = 0, dstY_ = 0, startX_ = 0, startY_ = 0, diffX_ = 0, diffY_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float d, float delta);
    bool init(float d, float delta)
    {
        // Stored without folding, so a delta of 720 stays 720 and isn't cut to 0. Use this rather
        // than RotateTo for more than a full turn.
        delta_ = delta;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration_, delta_); }
    // The sign decides the direction: a turn by 90 reverses to one by -90 in the same time.
    RotateBy* reverse() const override { return create(duration_, -delta_); }

private:
    float delta_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float d, uint8_t opacity);
    // Opacity runs from 0 to 255. A constant outside that range is reduced modulo 256 on
    // conversion, before init() sees it: 256 arrives as 0.
    bool init(float d, uint8_t o)
    {
        to_ = o;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration_, to_); }

protected:
    uint8_t from_ = 255, to_ = 255;
};

class FadeIn : public FadeTo {
public:
    // Hides FadeTo::init(float, uint8_t) for calls on a FadeIn and sets neither duration nor
    // opacity. Whoever builds the object must set these separately.
    bool init() { return true; }
    static FadeIn* create(float d);
    FadeIn* clone() const override { return create(duration_); }
    // Declared only, as FadeOut comes later. FadeTo* is the nearest type that FadeIn and FadeOut
    // share.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    // As in FadeIn, this sets nothing. to_ starts at 255 in the base class, so the opacity to fade
    // to must be set apart from this call.
    bool init() { return true; }
    static FadeOut* create(float d);
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override { return FadeIn::create(duration_); }
};

// Visible in the second half of each of `times` slices; the start visibility comes back at stop.
class Blink : public ActionInterval {
public:
    static Blink* create(float d, int times);
    bool init(float d, int times)
    {
        times_ = times;
        return initWithDuration(d);
    }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override { return create(duration_, times_); }
    // Blinking has no direction, so a copy serves as the reverse.
    Blink* reverse() const override { return clone(); }

private:
    // Number of slices the duration is cut into. With 2 over 1 s each slice lasts 0.5 s, and the
    // node shows from 0.25 to 0.5 s and from 0.75 to 1 s.
    int times_ = 1;
    // Belongs to one run, so clone() leaves it out.
    bool wasVisible_ = true;
};

// --- composition
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Lets callers list actions as plain arguments. At least one is required, and there is no end
    // marker: a trailing nullptr doesn't compile, because A* can't be deduced from it.
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest)
    {
        // The braces keep the arguments in the order written, which is the order of the sequence.
        // Each pointer must convert to FiniteTimeAction*, so a wrong type is caught at compile
        // time.
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    // Raw pointers: destroying the vector doesn't release the actions, which is why the class
    // needs a destructor of its own.
    std::vector<FiniteTimeAction*> actions_;
    std::vector<float> starts_;
    std::vector<bool> started_;
    size_t current_ = 0;
};

// Same interface as Sequence, but for actions that run side by side, so here the list order isn't
// a time order.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// times runs of the inner action.
class Repeat : public ActionInterval {
public:
    // The count is unsigned, so a negative argument turns into a huge one: with 32 bits, -1 means
    // 4294967295 runs.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 1, done_ = 0;
};

// Never done; the time beyond each run carries into the next.
class RepeatForever : public ActionInterval {
public:
    // Asks for an ActionInterval, which is narrower than what Repeat takes; a plain
    // FiniteTimeAction* doesn't compile here.
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* t) override;
    // Overrides step() and not update(): without an end there is no fraction from 0 to 1 to hand
    // on, so the raw dt is needed.
    void step(float dt) override;
    // Code that waits for isDone() waits for good. The loop has to be ended from outside, and an
    // action meant to follow it never gets its turn.
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    ActionInterval* inner_ = nullptr;
};

// --- frame animation
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }
    ~Animation() override;
    void addSpriteFrame(SpriteFrame* frame);
    // Loads the image; a missing file adds nothing (and logs).
    void addSpriteFrameWithFile(const std::string& file);
    void setDelayPerUnit(float d) { delay_ = d; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool getRestoreOriginalFrame() const { return restore_; }
    // Refers to the live list, not a copy. Adding frames while iterating over it can invalidate
    // the iterators.
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    // Length of a single loop; loops_ isn't counted. With 8 frames at 0.1 s this is 0.8 s, even
    // for 3 loops. Without frames it is 0.
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    std::vector<SpriteFrame*> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

// Shows frame floor(t * frames) of each loop on a Sprite target.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* t) override;
    // With 5 frames in one loop, t = 0.5 gives floor(2.5) = 2, the third frame.
    void update(float t) override;
    void stop() override;
    // Hands over the same Animation rather than a copy of it, so a later change to that Animation
    // can concern both actions.
    Animate* clone() const override { return create(animation_); }
    Animate* reverse() const override;

private:
    Animation* animation_ = nullptr;
    SpriteFrame* original_ = nullptr;
    // -1 is no valid index, so "no frame yet" can't be confused with frame 0.
    int current_ = -1;
};

// --- tween by key
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    // The key tells the receiver which quantity is meant, so one object can serve several tweens
    // at once.
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// The target must be an ActionTweenDelegate; value goes from -> to.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float d, const std::string& key, float from, float to);
    bool init(float d, const std::string& key, float from, float to);
    // There is no startWithTarget() override, as both ends are given up front and nothing has to
    // be read from the target first.
    void update(float t) override;
    ActionTween* clone() const override { return create(duration_, key_, from_, to_); }
    // Swaps the ends: a tween from 0 to 100 becomes one from 100 to 0 under the same key.
    ActionTween* reverse() const override { return create(duration_, key_, to_, from_); }

private:
    std::string key_;
    float from_ = 0, to_ = 0;
};

// --- follow: keeps the target (a layer) placed so the followed node stays centred, bounded
// by the world rectangle when one is given.
class Follow : public Action {
public:
    // Derives from Action directly and takes no duration: it works through step() for as long as
    // it runs. Leaving out worldRect means following without bounds.
    static Follow* create(Node* followed, const Rect& worldRect = Rect::ZERO);
    bool init(Node* followed, const Rect& worldRect);
    ~Follow() override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Follow* clone() const override { return create(followed_, worldRect_); }

protected:
    Node* followed_ = nullptr;
    Rect worldRect_;
    bool boundarySet_ = false, fullyCovered_ = false;
    Vec2 halfScreen_, fullScreen_;
    float leftBoundary_ = 0, rightBoundary_ = 0, topBoundary_ = 0, bottomBoundary_ = 0;
};

// --- easing
namespace easing {
// The easing functions keep no state: each maps a time fraction to a bent one, so they can be
// called in any order and shared between actions.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
float easeInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period = 0.3f);
float elasticOut(float t, float period = 0.3f);
float elasticInOut(float t, float period = 0.45f);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
// By name ("EaseIn", "EaseSineOut", "EaseBounceInOut", ...); param is the rate or period
// (0 takes the default). Unknown names give t unchanged and false in *known.
float byName(const std::string& name, float t, float param = 0, bool* known = nullptr);
}  // namespace easing

// Wraps an interval action and bends its time.
class ActionEase : public ActionInterval {
public:
    // Leaves inner_ null. An ease becomes usable only through initWithAction(), which supplies the
    // action, kind and parameter.
    bool init() { return true; }
    bool initWithAction(ActionInterval* inner, const std::string& kind, float param);
    ~ActionEase() override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    ActionEase* clone() const override;
    ActionEase* reverse() const override;
    const std::string& getKind() const { return kind_; }
    // Any supported kind by name; nullptr for an unknown name or no action.
    static ActionEase* create(const std::string& kind, ActionInterval* inner, float param = 0);

protected:
    ActionInterval* inner_ = nullptr;
    // The curve is picked by this name at run time, so one class covers every kind and no subclass
    // per curve is needed.
    std::string kind_;
    float param_ = 0;
};

// #Name turns the struct name into the kind string: EaseSineOut::create(a) becomes
// ActionEase::create("EaseSineOut", a). The name must therefore match a supported kind letter for
// letter, or create() gives nullptr. The struct is only a holder for create(); the object returned
// is an ActionEase.
#define ENG_DECLARE_EASE(Name)                                                                \
    struct Name {                                                                             \
        static ActionEase* create(ActionInterval* a) { return ActionEase::create(#Name, a); } \
    };
// The same with a required rate: EaseIn::create(a, 2) becomes ActionEase::create("EaseIn", a, 2).
#define ENG_DECLARE_EASE_RATE(Name)                                                                             \
    struct Name {                                                                                               \
        static ActionEase* create(ActionInterval* a, float rate) { return ActionEase::create(#Name, a, rate); } \
    };
// Kinds without a struct in this list can still be had by passing their name to
// ActionEase::create().
ENG_DECLARE_EASE_RATE(EaseIn)
ENG_DECLARE_EASE_RATE(EaseOut)
ENG_DECLARE_EASE_RATE(EaseInOut)
ENG_DECLARE_EASE(EaseSineOut)
ENG_DECLARE_EASE(EaseExponentialIn)
ENG_DECLARE_EASE(EaseBackOut)
ENG_DECLARE_EASE(EaseBounceOut)

}  // namespace eng
