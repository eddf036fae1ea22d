// Extension nodes: nine-slice sprite, control button, a layer-style scroll view with a delegate.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/Sprite.h"

namespace eng {
class EventListenerTouchOneByOne;
namespace ext {

// A stretchable image: keeps its image's original size and a preferred size (the content size).
class Scale9Sprite : public Node {
public:
    ENG_CREATE_FUNC(Scale9Sprite)
    // nullptr when the image is missing.
    static Scale9Sprite* create(const std::string& file);
    Scale9Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
    bool init() override { return true; }
    bool initWithFile(const std::string& file);
    const std::string& getTextureFileName() const { return file_; }
    Size getOriginalSize() const { return original_; }
    void setPreferredSize(const Size& s) { setContentSize(s); }

private:
    Sprite* sprite_ = nullptr;
    std::string file_;
    Size original_;
};

class Control : public Node {
public:
    // One bit per event, so several fit in one int mask. A scoped enum has no | of its own, so
    // cast first: int(TOUCH_DOWN) | int(TOUCH_UP_INSIDE) is 1 + 32 = 33.
    enum class EventType {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8
    };
    enum class State { NORMAL = 1 << 0, HIGH_LIGHTED = 1 << 1, DISABLED = 1 << 2, SELECTED = 1 << 3 };
    using Handler = void (Ref::*)(Ref*, EventType);
    // A handler that remembers its class (see ScheduleSelector); ENG_CONTROL_SELECTOR makes one.
    struct Selector {
        // The method pointer with its class reduced to Ref. It identifies the method, but running
        // it goes through call, which knows the real class.
        Handler key = nullptr;
        void (*call)(Ref*, Handler, Ref*, EventType) = nullptr;
        // Lets a Selector stand where a Handler is expected; the call function is lost on the way.
        operator Handler() const { return key; }
    };
    // C is deduced from the method, and the casts compile when C derives from Ref without virtual
    // inheritance.
    template <class C>
    static Selector makeSelector(void (C::*method)(Ref*, EventType))
    {
        Selector s;
        s.key = static_cast<Handler>(method);
        // The lambda captures nothing, which is what lets it turn into a plain function pointer; C
        // is fixed in its body instead. Neither cast checks at run time, so target has to be a C
        // object.
        s.call = [](Ref* target, Handler key, Ref* sender, EventType e) {
            (static_cast<C*>(target)->*static_cast<void (C::*)(Ref*, EventType)>(key))(sender, e);
        };
        return s;
    }

    Control();
    ~Control() override;
    bool init() override;
    void onEnter() override;
    // The handler runs for every event in the mask (EventType values or'ed as ints).
    void addTargetWithActionForControlEvents(Ref* target, Handler action, int events);
    void addTargetWithActionForControlEvents(Ref* target, const Selector& action, EventType events)
    {
        // As an int, the mask matches the Selector overload exactly. The Handler overload would
        // need a conversion and loses, so the class knowledge in call is kept.
        addTargetWithActionForControlEvents(target, action, static_cast<int>(events));
    }
    void addTargetWithActionForControlEvents(Ref* target, const Selector& action, int events);
    void addControlEventListener(const std::function<void(Ref*, EventType)>& fn, int events);
    void sendActionsForControlEvents(EventType events);
    virtual void setEnabled(bool on)
    {
        // The flag is stored before the virtual needsLayout runs, so an override that reads the
        // state sees the new value. The hook runs even when the value is unchanged.
        enabled_ = on;
        needsLayout();
    }
    virtual void setHighlighted(bool on)
    {
        highlighted_ = on;
        needsLayout();
    }
    State getState() const;
    bool isTouchInside(Touch* touch) const;

    virtual bool onTouchBegan(Touch* t, Event* e);
    virtual void onTouchMoved(Touch* t, Event* e);
    virtual void onTouchEnded(Touch* t, Event* e);
    virtual void onTouchCancelled(Touch* t, Event* e);

protected:
    // Hook for subclasses, reached from setEnabled and setHighlighted; a plain Control has nothing
    // to refresh.
    virtual void needsLayout() {}
    // One registration: a method on a target, or a callable in fn, with the or'ed EventType bits
    // it listens for.
    struct HandlerEntry {
        Ref* target;
        Handler action;
        std::function<void(Ref*, EventType)> fn;
        int mask;
    };
    std::vector<HandlerEntry> handlers_;
    bool enabled_ = true, highlighted_ = false;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

class ControlButton : public Control {
public:
    ENG_CREATE_FUNC(ControlButton)
    ~ControlButton() override;
    static ControlButton* create(Scale9Sprite* background);
    bool init() override;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The sprite showing now (the normal one when the state has none).
    Scale9Sprite* getBackgroundSprite() const;
    void setPreferredSize(const Size& s);
    Size getPreferredSize() const { return preferred_; }
    void setZoomOnTouchDown(bool on) { zoom_ = on; }

protected:
    void needsLayout() override;
    std::map<int, Scale9Sprite*> backgrounds_;
    Size preferred_;
    bool zoom_ = true;
};

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

// A layer showing a window (the view size) onto a container node that the player drags.
// Offsets are the container's position: (0, 0) to minContainerOffset().
class ScrollView : public Layer {
public:
    // Counting goes on from HORIZONTAL, so VERTICAL is 1 and BOTH is 2; NONE stays outside that
    // range at -1.
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    void onEnter() override;

    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& s);
    Size getViewSize() const { return viewSize_; }
    void setDirection(Direction d) { direction_ = d; }
    // A bare pointer is stored, so the delegate has to stay alive while it is set; nullptr takes
    // it off.
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    void setTouchEnabled(bool on);
    bool isDragging() const { return dragging_; }

    // Animated moves take 0.15 s; setContentOffsetInDuration takes the given time.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    void update(float dt) override;

    bool onTouchBegan(Touch* t, Event* e) override;
    void onTouchMoved(Touch* t, Event* e) override;
    void onTouchEnded(Touch* t, Event* e) override;
    void onTouchCancelled(Touch* t, Event* e) override;

protected:
    Vec2 clampOffset(const Vec2& o) const;
    void moveTo(const Vec2& o);
    Node* container_ = nullptr;
    Size viewSize_;
    Direction direction_ = Direction::BOTH;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounceable_ = true, touchEnabled_ = true, dragging_ = false, touchMoved_ = false, swallow_ = true;
    EventListenerTouchOneByOne* listener_ = nullptr;
    Touch* touch_ = nullptr;
    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animTime_ = 0, animElapsed_ = 0;
};

}  // namespace ext
}  // namespace eng

// f has to be class-qualified, since the macro puts & in front: ENG_CONTROL_SELECTOR(Menu::onTap)
// takes &Menu::onTap. The leading :: makes it work from inside other namespaces.
#define ENG_CONTROL_SELECTOR(f) ::eng::ext::Control::makeSelector(&f)
