/*
 * Builds touch-driven widgets on the engine's nodes: a sprite wrapper, a control that turns
 * touches into masked control events, a button with one background per state, and a scroll view
 * that moves a container node. Control and ScrollView each own a retained one-by-one touch
 * listener, bound to their node, whose callbacks lead to their onTouch methods. Control's touch
 * handlers update the highlight first and then call the registered handlers. In ScrollView, drags,
 * direct offsets and the per-frame animation all go through moveTo, which tells the delegate.
 */
#include "engine/Extensions.h"
#include <algorithm>
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace eng {
namespace ext {

// ---- Scale9Sprite

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    auto* s = createObject<Scale9Sprite>();
    if (s && !s->initWithFile(file)) return nullptr;  // the pool frees it
    return s;
}

// The image sprite becomes a protected child centred in the node, so a 100 by 40 image sits at
// (50, 20). On a failed load nothing has been changed yet.
bool Scale9Sprite::initWithFile(const std::string& file)
{
    Sprite* sp = Sprite::create(file);
    if (!sp) return false;
    sprite_ = sp;
    addProtectedChild(sp);
    file_ = file;
    original_ = sp->getContentSize();
    setContentSize(original_);
    sp->setPosition(Vec2(original_.width / 2, original_.height / 2));
    return true;
}

// ---- Control

Control::Control()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

// The listener's callbacks capture a raw this, so it must leave the dispatcher before the control
// is gone; the release pairs with the retain in init.
Control::~Control()
{
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

bool Control::init()
{
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

void Control::onEnter()
{
    Node::onEnter();
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, int events)
{
    handlers_.push_back({target, action, nullptr, events});
}
void Control::addTargetWithActionForControlEvents(Ref* target, const Selector& action, int events)
{
    // Without a target or a callable, the key is registered through the plain member-function
    // form. Otherwise target and key are bound into a function entry; the target is not retained
    // here, so it must stay alive while the handler can fire.
    if (!target || !action.call) {
        addTargetWithActionForControlEvents(target, action.key, events);
        return;
    }
    Handler key = action.key;
    auto call = action.call;
    handlers_.push_back(
        {nullptr, nullptr, [target, key, call](Ref* sender, EventType e) { call(target, key, sender, e); }, events});
}

void Control::addControlEventListener(const std::function<void(Ref*, EventType)>& fn, int events)
{
    handlers_.push_back({nullptr, nullptr, fn, events});
}

void Control::sendActionsForControlEvents(EventType ev)
{
    // A handler may drop the last outside reference to this control or register more handlers. The
    // retain keeps the object alive through the loop, and the copy keeps the iteration valid, so a
    // handler added now is first called for the next event.
    retain();
    auto copy = handlers_;
    for (auto& h : copy) {
        // The mask is tested bitwise, so one entry registered with two event values or'ed together
        // fires for either.
        if (!(h.mask & static_cast<int>(ev))) continue;
        if (h.fn)
            h.fn(this, ev);
        else if (h.target && h.action)
            (h.target->*h.action)(this, ev);
    }
    release();
}

Control::State Control::getState() const
{
    // Disabled wins over highlighted.
    if (!enabled_) return State::DISABLED;
    if (highlighted_) return State::HIGH_LIGHTED;
    return State::NORMAL;
}

bool Control::isTouchInside(Touch* t) const
{
    return hitTestWorld(t->getLocation());
}

bool Control::onTouchBegan(Touch* t, Event*)
{
    // Returning false leaves the touch unclaimed, so it stays available to listeners further back.
    if (!enabled_ || !isRunning() || !isTouchInside(t)) return false;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void Control::onTouchMoved(Touch* t, Event*)
{
    bool inside = isTouchInside(t);
    // The highlight doubles as the record of whether the finger was inside at the last move.
    // Sliding out sends DRAG_EXIT then DRAG_OUTSIDE; a further move outside sends DRAG_OUTSIDE
    // alone.
    if (inside != highlighted_) {
        setHighlighted(inside);
        sendActionsForControlEvents(inside ? EventType::DRAG_ENTER : EventType::DRAG_EXIT);
    }
    sendActionsForControlEvents(inside ? EventType::DRAG_INSIDE : EventType::DRAG_OUTSIDE);
}

void Control::onTouchEnded(Touch* t, Event*)
{
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(t) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void Control::onTouchCancelled(Touch*, Event*)
{
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

// ---- ControlButton

ControlButton* ControlButton::create(Scale9Sprite* bg)
{
    auto* b = createObject<ControlButton>();
    if (!b) return nullptr;
    if (bg) {
        b->setBackgroundSpriteForState(bg, State::NORMAL);
        b->setPreferredSize(bg->getContentSize());
    }
    return b;
}

ControlButton::~ControlButton()
{
    for (auto& kv : backgrounds_) kv.second->release();
}

bool ControlButton::init()
{
    return Control::init();
}

// The map holds its own reference to each background besides the child link, released on
// replacement or in the destructor. A null sprite just empties the slot for that state.
void ControlButton::setBackgroundSpriteForState(Scale9Sprite* s, State st)
{
    int k = static_cast<int>(st);
    auto it = backgrounds_.find(k);
    if (it != backgrounds_.end()) {
        removeProtectedChild(it->second);
        it->second->release();
        backgrounds_.erase(it);
    }
    if (!s) return;
    s->retain();
    backgrounds_[k] = s;
    addProtectedChild(s);
    // The first normal background gives the button its size unless a preferred width was already
    // set.
    if (preferred_.width <= 0 && st == State::NORMAL) setPreferredSize(s->getContentSize());
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State st) const
{
    auto it = backgrounds_.find(static_cast<int>(st));
    return it == backgrounds_.end() ? nullptr : it->second;
}

// States without their own background fall back to the normal one; the result is null if that is
// missing too.
Scale9Sprite* ControlButton::getBackgroundSprite() const
{
    Scale9Sprite* s = getBackgroundSpriteForState(getState());
    return s ? s : getBackgroundSpriteForState(State::NORMAL);
}

void ControlButton::setPreferredSize(const Size& s)
{
    preferred_ = s;
    setContentSize(s);
    needsLayout();
}

void ControlButton::needsLayout()
{
    Scale9Sprite* shown = getBackgroundSprite();
    Size s = getContentSize();
    // Hidden backgrounds are sized and centred as well, so whichever state is shown next already
    // fits the button.
    for (auto& kv : backgrounds_) {
        kv.second->setVisible(kv.second == shown);
        kv.second->setPreferredSize(s);
        kv.second->setPosition(Vec2(s.width / 2, s.height / 2));
    }
}

// ---- ScrollView

bool ScrollView::init()
{
    return Layer::init();
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ZERO);
    setViewSize(viewSize);
    if (!container) {
        container = Layer::create();
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(Vec2::ZERO);
    }
    setContainer(container);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView()
{
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

void ScrollView::onEnter()
{
    Layer::onEnter();
    scheduleUpdate();
}

void ScrollView::setContainer(Node* c)
{
    if (!c || c == container_) return;
    if (container_) removeChild(container_);
    container_ = c;
    // The container's position serves as the scroll offset, which requires its origin at the
    // bottom-left corner.
    container_->ignoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2::ZERO);
    addChild(container_);
    container_->setPosition(Vec2::ZERO);
}

void ScrollView::setViewSize(const Size& s)
{
    viewSize_ = s;
    Node::setContentSize(s);
}

void ScrollView::setTouchEnabled(bool on)
{
    touchEnabled_ = on;
    if (on && !listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->retain();
        listener_->setSwallowTouches(swallow_);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    } else if (!on && listener_) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
        // No ended event can arrive once the listener is removed, and a drag flag left set would
        // make onTouchBegan refuse every later touch.
        dragging_ = false;
    }
}

// Lowest allowed offset per axis, using the scaled container size. A 300 by 200 view over a 300 by
// 500 container gives (0, -300); content smaller than the view gives 0, which pins it.
Vec2 ScrollView::minContainerOffset() const
{
    if (!container_) return Vec2::ZERO;
    Size c = container_->getContentSize();
    float sx = container_->getScaleX(), sy = container_->getScaleY();
    return Vec2(std::min(0.0f, viewSize_.width - c.width * sx), std::min(0.0f, viewSize_.height - c.height * sy));
}

// Keeps each axis between the minimum and 0: with a minimum of -300, -350 becomes -300 and 20
// becomes 0.
Vec2 ScrollView::clampOffset(const Vec2& o) const
{
    Vec2 lo = minContainerOffset();
    return Vec2(std::max(lo.x, std::min(0.0f, o.x)), std::max(lo.y, std::min(0.0f, o.y)));
}

Vec2 ScrollView::getContentOffset() const
{
    return container_ ? container_->getPosition() : Vec2::ZERO;
}

void ScrollView::moveTo(const Vec2& o)
{
    if (!container_) return;
    container_->setPosition(o);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    if (animated)
        setContentOffsetInDuration(offset, 0.15f);
    else {
        // A direct jump cancels a running animation, which would otherwise overwrite the new
        // offset on the next update. Only bounceable views may be placed outside the limits here.
        animating_ = false;
        moveTo(bounceable_ ? offset : clampOffset(offset));
    }
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float d)
{
    // Non-positive durations jump at once, which also keeps update from dividing by zero.
    if (d <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animTime_ = d;
    animElapsed_ = 0;
    animating_ = true;
}

// Linear interpolation from the offset at the start. Going from 0 to -300 in 0.15 s, 0.05 s
// elapsed gives t = 1/3 and -100.
void ScrollView::update(float dt)
{
    if (!animating_) return;
    animElapsed_ += dt;
    float t = std::min(1.0f, animElapsed_ / animTime_);
    // The small tolerance ends the animation when summed frame times fall just short of the
    // duration through rounding; the last step then lands exactly on the target.
    if (animElapsed_ + 1e-6f >= animTime_) t = 1;
    moveTo(t >= 1 ? animTo_ : animFrom_ + (animTo_ - animFrom_) * t);
    if (t >= 1) animating_ = false;
}

bool ScrollView::onTouchBegan(Touch* t, Event*)
{
    // One finger drags at a time; a second touch is refused until the first ends or is cancelled.
    if (!isVisibleInTree() || !touchEnabled_ || dragging_) return false;
    Rect view(Vec2::ZERO, viewSize_);
    if (!view.containsPoint(convertToNodeSpace(t->getLocation()))) return false;
    dragging_ = true;
    touchMoved_ = false;
    // Touching the view stops a running animation where it is, so it does not fight the finger.
    animating_ = false;
    touch_ = t;
    return true;
}

void ScrollView::onTouchMoved(Touch* t, Event*)
{
    if (!dragging_ || t != touch_) return;
    Vec2 d = t->getDelta();
    if (direction_ == Direction::HORIZONTAL) d.y = 0;
    if (direction_ == Direction::VERTICAL) d.x = 0;
    if (direction_ == Direction::NONE) return;
    if (d.isZero()) return;
    // Set for any movement along an allowed axis, even if clamping then leaves the content in
    // place.
    touchMoved_ = true;
    // Dragging is clamped whatever bounceable_ says.
    moveTo(clampOffset(getContentOffset() + d));
}

void ScrollView::onTouchEnded(Touch* t, Event*)
{
    if (t != touch_) return;
    dragging_ = false;
    touch_ = nullptr;
}

void ScrollView::onTouchCancelled(Touch* t, Event* e)
{
    // Cancelling ends the drag like a normal release; the content stays where it was dragged.
    onTouchEnded(t, e);
}

}  // namespace ext
}  // namespace eng
