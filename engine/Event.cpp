/*
 * Listeners are stored by ID and, when attached to a node, by that node too; ordered() turns one
 * ID's listeners into a calling order and keeps it until the listeners or the scene graph change.
 * dispatchEvent picks the ID from the event's type and calls the listeners in that order, except
 * for touches, which are offered one at a time and then followed by the listeners that claimed
 * them. Callbacks may add, remove or dispatch freely: each dispatch walks its own retained copy of
 * the order, and removed listeners are let go only when the outermost dispatch ends. The input
 * functions at the end turn host input into events and own the touches that are down.
 */
#include "engine/Event.h"
#include <algorithm>
#include <map>
#include <unordered_map>
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Trace.h"
#include "engine/detail/Internal.h"

namespace eng {

// These share one map with custom listeners, which are filed under their event name. A custom
// event must not use one of these names, as handle() casts the event without checking it.
const char* const EventListenerKeyboard::kListenerID = "__eng_keyboard";
const char* const EventListenerTouchOneByOne::kListenerID = "__eng_touch_one_by_one";
const char* const EventListenerAcceleration::kListenerID = "__eng_acceleration";

// ---- Touch

Vec2 Touch::getLocationInView() const
{
    return Director::getInstance()->convertToUI(location_);
}
void Touch::setTouchInfo(const Vec2& world)
{
    previous_ = location_;
    location_ = world;
}
// Both positions are set, so a new touch starts with no movement, even though it had no earlier
// position.
void Touch::startAt(const Vec2& world)
{
    previous_ = location_ = world;
}

// ---- listeners

EventListenerCustom* EventListenerCustom::create(const std::string& name, const std::function<void(EventCustom*)>& cb)
{
    auto* l = new (std::nothrow) EventListenerCustom(name);
    if (!l) return nullptr;
    l->onEvent = cb;
    l->autorelease();
    return l;
}
EventListenerCustom* EventListenerCustom::clone()
{
    return create(getListenerID(), onEvent);
}
// The cast holds because dispatchEvent chooses the listener list from the event's type.
void EventListenerCustom::handle(Event* e)
{
    if (onEvent) onEvent(static_cast<EventCustom*>(e));
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* l = new (std::nothrow) EventListenerKeyboard();
    if (l) l->autorelease();
    return l;
}
EventListenerKeyboard* EventListenerKeyboard::clone()
{
    auto* l = create();
    l->onKeyPressed = onKeyPressed;
    l->onKeyReleased = onKeyReleased;
    return l;
}
void EventListenerKeyboard::handle(Event* e)
{
    auto* k = static_cast<EventKeyboard*>(e);
    if (k->isPressed()) {
        if (onKeyPressed) onKeyPressed(k->getKeyCode(), e);
    } else if (onKeyReleased) {
        onKeyReleased(k->getKeyCode(), e);
    }
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* l = new (std::nothrow) EventListenerTouchOneByOne();
    if (l) l->autorelease();
    return l;
}
// Only callbacks and the swallow setting are copied. The clone is unregistered and has claimed no
// touches, so it can be added to another node.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone()
{
    auto* l = create();
    l->onTouchBegan = onTouchBegan;
    l->onTouchMoved = onTouchMoved;
    l->onTouchEnded = onTouchEnded;
    l->onTouchCancelled = onTouchCancelled;
    l->swallow_ = swallow_;
    return l;
}

EventListenerAcceleration* EventListenerAcceleration::create(const std::function<void(Acceleration*, Event*)>& cb)
{
    auto* l = new (std::nothrow) EventListenerAcceleration();
    if (!l) return nullptr;
    l->onAccelerationEvent = cb;
    l->autorelease();
    return l;
}
EventListenerAcceleration* EventListenerAcceleration::clone()
{
    return create(onAccelerationEvent);
}
void EventListenerAcceleration::handle(Event* e)
{
    auto* a = static_cast<EventAcceleration*>(e);
    // A copy for each listener, so a callback that changes it does not affect the next one.
    Acceleration acc = a->getAcceleration();
    if (onAccelerationEvent) onAccelerationEvent(&acc, e);
}

// ---- dispatcher

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// The dispatcher holds one reference from here until removal. A listener added during a dispatch
// is not in the copy being walked, so it first hears the next event.
void EventDispatcher::addListener(EventListener* l)
{
    l->retain();
    l->registered_ = true;
    // Rising registration number that breaks ties in ordered(); a position in the list cannot,
    // because unlist shuffles the lists.
    l->order_ = nextOrder_++;
    forgetOrder(l->getListenerID());
    auto& list = listeners_[l->getListenerID()];
    // Remembers the index so that unlist need not search.
    l->slot_ = list.size();
    list.push_back(l);
    if (l->node_) byNode_[l->node_].push_back(l);
}

void EventDispatcher::unlist(EventListener* l)
{
    forgetOrder(l->getListenerID());
    auto it = listeners_.find(l->getListenerID());
    if (it != listeners_.end()) {
        auto& v = it->second;
        size_t at = l->slot_;
        // The search covers a remembered index that no longer points at this listener.
        if (at >= v.size() || v[at] != l) at = static_cast<size_t>(std::find(v.begin(), v.end(), l) - v.begin());
        if (at < v.size()) {
            // The last listener fills the gap, so removal does not shift the rest. Taking A out of
            // A, B, C leaves C, B, with C's slot now 0.
            v[at] = v.back();
            v[at]->slot_ = at;
            v.pop_back();
        }
    }
    if (l->node_) {
        auto n = byNode_.find(l->node_);
        if (n != byNode_.end()) {
            auto& own = n->second;
            auto pos = std::find(own.begin(), own.end(), l);
            if (pos != own.end()) own.erase(pos);
            // No empty entry stays behind under a node's address.
            if (own.empty()) byNode_.erase(n);
        }
    }
    l->node_ = nullptr;
}

// The pointer leads into the map and dies with the node's last listener, so callers that remove
// listeners copy the list first.
std::vector<EventListener*>* EventDispatcher::listenersOf(const Node* node)
{
    auto it = byNode_.find(node);
    return it == byNode_.end() ? nullptr : &it->second;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* l, Node* node)
{
    if (!l || !node || l->registered_) {
        log("addEventListenerWithSceneGraphPriority: bad listener or node");
        return;
    }
    // Kept without a retain, so the node's listeners have to be removed before the node is
    // destroyed.
    l->node_ = node;
    l->fixedPriority_ = 0;
    // Under a node that is not running the listener stays silent until
    // resumeEventListenersForTarget clears this.
    l->paused_ = !node->isRunning();
    addListener(l);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* l, int priority)
{
    // Priority 0 is refused because it marks listeners ordered by the scene graph.
    if (!l || l->registered_ || priority == 0) {
        log("addEventListenerWithFixedPriority: bad listener or priority 0");
        return;
    }
    l->node_ = nullptr;
    l->fixedPriority_ = priority;
    l->paused_ = false;
    addListener(l);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             const std::function<void(EventCustom*)>& cb)
{
    auto* l = EventListenerCustom::create(name, cb);
    // A positive priority puts it after the listeners attached to nodes.
    addEventListenerWithFixedPriority(l, 1);
    return l;
}

void EventDispatcher::removeEventListener(EventListener* l)
{
    if (!l || !l->registered_) return;
    // Takes effect at once: the rest of the current dispatch skips the listener, and a second
    // removal returns above, so it is released only once.
    l->registered_ = false;
    forgetOrder(l->getListenerID());
    if (dispatching_ > 0) {
        removed_.push_back(l);  // erased and released after the dispatch
    } else {
        unlist(l);
        l->release();
    }
}

void EventDispatcher::cleanRemoved()
{
    // Moved out first, so a release that leads to further removals cannot change the vector being
    // walked.
    auto removed = std::move(removed_);
    removed_.clear();
    for (EventListener* l : removed) {
        unlist(l);
        l->release();
    }
}

namespace {
bool isInSubtree(const Node* n, const Node* root)
{
    // The root counts as part of its own subtree.
    for (; n; n = n->getParent())
        if (n == root) return true;
    return false;
}
}  // namespace

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    // Collected first, because removeEventListener reorders and shrinks the very lists being read.
    std::vector<EventListener*> victims;
    if (!recursive) {
        if (auto* own = listenersOf(node))
            for (auto* l : *own)
                if (l->registered_) victims.push_back(l);
        for (auto* l : victims) removeEventListener(l);
        return;
    }
    // The node index knows nothing of descendants, so the recursive case checks every listener's
    // ancestors.
    for (auto& kv : listeners_)
        for (auto* l : kv.second)
            if (l->registered_ && l->node_ && (l->node_ == node || (recursive && isInSubtree(l->node_, node))))
                victims.push_back(l);
    for (auto* l : victims) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all;
    for (auto& kv : listeners_)
        for (auto* l : kv.second) all.push_back(l);
    for (auto* l : all) removeEventListener(l);
}

// The kept order is left alone, since paused listeners remain in it and are skipped at delivery.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    if (!recursive) {
        if (auto* own = listenersOf(node))
            for (auto* l : *own) l->paused_ = true;
        return;
    }
    for (auto& kv : listeners_)
        for (auto* l : kv.second)
            if (l->node_ && (l->node_ == node || (recursive && isInSubtree(l->node_, node)))) l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    if (!recursive) {
        if (auto* own = listenersOf(node))
            for (auto* l : *own) l->paused_ = false;
        return;
    }
    for (auto& kv : listeners_)
        for (auto* l : kv.second)
            if (l->node_ && (l->node_ == node || (recursive && isInSubtree(l->node_, node)))) l->paused_ = false;
}

size_t EventDispatcher::listenerCount(const std::string& id) const
{
    auto it = listeners_.find(id);
    if (it == listeners_.end()) return 0;
    size_t n = 0;
    for (auto* l : it->second)
        if (l->registered_) ++n;
    return n;
}

namespace {
// Drawing order: children below z 0, the node, children at z 0 and above.
void drawOrder(Node* n, std::unordered_map<const Node*, int>& out, int& next)
{
    // Relies on the children being sorted by z. Starting at 0, a node with children at -1, 0 and 2
    // numbers the first child 0, itself 1, and the others 2 and 3.
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(kids[i], out, next);
    out[n] = next++;
    for (; i < kids.size(); ++i) drawOrder(kids[i], out, next);
}
}  // namespace

// Returns the listeners in calling order: negative priorities, then nodes from the topmost down,
// then positive priorities. Each one is retained, so the caller must release every entry.
std::vector<EventListener*> EventDispatcher::ordered(const std::string& id)
{
    std::vector<EventListener*> result;
    auto it = listeners_.find(id);
    if (it == listeners_.end()) return result;
    Director* d = Director::getInstance();
    Scene* running = d->getRunningScene();
    auto* transition = dynamic_cast<TransitionScene*>(running);
    const Node* outScene = transition ? transition->getOutScene() : nullptr;
    const Node* inScene = transition ? transition->getInScene() : nullptr;
    Node* notification = d->getNotificationNode();
    auto kept = orders_.find(id);
    // An order without node listeners does not depend on the graph and holds until forgetOrder
    // drops it. With them, the graph stamp, the scenes shown and the notification node must all be
    // unchanged.
    const bool current =
        kept != orders_.end() &&
        (!kept->second.byGraph || (kept->second.graphStamp == sceneGraphStamp() && kept->second.scene == running &&
                                   kept->second.outScene == outScene && kept->second.inScene == inScene &&
                                   kept->second.notification == notification));
    if (!current) {
        std::vector<EventListener*> neg, graph, pos;
        for (auto* l : it->second) {
            if (!l->registered_) continue;
            if (l->node_)
                graph.push_back(l);
            else if (l->fixedPriority_ < 0)
                neg.push_back(l);
            else
                pos.push_back(l);
        }
        // Lower priorities come first and equal ones in order of registration.
        auto byPriority = [](EventListener* a, EventListener* b) {
            return a->fixedPriority_ < b->fixedPriority_ ||
                   (a->fixedPriority_ == b->fixedPriority_ && a->order_ < b->order_);
        };
        std::sort(neg.begin(), neg.end(), byPriority);
        std::sort(pos.begin(), pos.end(), byPriority);
        if (!graph.empty()) {
            std::unordered_map<const Node*, int> orderOf;
            int next = 0;
            // Later numbers lie on top. During a transition both of its scenes are numbered, the
            // incoming one above the outgoing, and the notification node comes after everything.
            if (transition) {
                drawOrder(transition, orderOf, next);
                if (transition->getOutScene()) drawOrder(transition->getOutScene(), orderOf, next);
                if (transition->getInScene()) drawOrder(transition->getInScene(), orderOf, next);
            } else if (running) {
                drawOrder(running, orderOf, next);
            }
            if (notification) drawOrder(notification, orderOf, next);
            auto rank = [&orderOf](const EventListener* l) {
                auto f = orderOf.find(l->node_);
                // A node outside the trees drawn ranks below all others, so its listener is called
                // last of this group.
                return f == orderOf.end() ? -1 : f->second;
            };
            std::stable_sort(graph.begin(), graph.end(), [&](EventListener* a, EventListener* b) {
                int ra = rank(a), rb = rank(b);
                // Higher numbers first: a button numbered 5 is asked before the background
                // numbered 2.
                return ra > rb || (ra == rb && a->order_ < b->order_);
            });
        }
        Order order;
        order.byGraph = !graph.empty();
        order.graphStamp = sceneGraphStamp();
        order.scene = running;
        order.outScene = outScene;
        order.inScene = inScene;
        order.notification = notification;
        order.listeners = std::move(neg);
        order.listeners.insert(order.listeners.end(), graph.begin(), graph.end());
        order.listeners.insert(order.listeners.end(), pos.begin(), pos.end());
        kept = orders_.insert_or_assign(id, std::move(order)).first;
    }
    // A copy, because a callback may change the listeners and so drop the kept order.
    result = kept->second.listeners;
    for (auto* l : result) l->retain();  // kept alive through the dispatch
    return result;
}

void EventDispatcher::dispatchToList(Event* event, const std::vector<EventListener*>& list)
{
    for (auto* l : list) {
        // Checked just before each call, since an earlier callback may have removed or paused this
        // listener.
        if (!l->registered_ || l->paused_ || !l->checkAvailable()) continue;
        event->setCurrentTarget(l->node_);
        l->handle(event);
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!enabled_ || !event) return;
    // Counts nested dispatches. While it is above 0, removals wait in removed_, and only the
    // outermost call clears them below.
    ++dispatching_;
    event->retain();
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouch(static_cast<EventTouch*>(event));
    } else {
        std::string id;
        switch (event->getType()) {
            case Event::Type::CUSTOM: id = static_cast<EventCustom*>(event)->getEventName(); break;
            case Event::Type::KEYBOARD: id = EventListenerKeyboard::kListenerID; break;
            case Event::Type::ACCELERATION: id = EventListenerAcceleration::kListenerID; break;
            default: break;
        }
        auto list = ordered(id);
        dispatchToList(event, list);
        for (auto* l : list) l->release();
    }
    event->release();
    if (--dispatching_ == 0) cleanRemoved();
}

// A beginning touch is offered from the top down until a listener that swallows claims it. Later
// phases reach only the listeners that claimed that touch. A continue inside the switch moves on
// to the next listener.
void EventDispatcher::dispatchTouch(EventTouch* ev)
{
    auto oneByOne = ordered(EventListenerTouchOneByOne::kListenerID);
    for (Touch* touch : ev->getTouches()) {
        for (auto* base : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!l->registered_ || !l->checkAvailable()) continue;
            ev->setCurrentTarget(l->node_);
            bool claimed = false;
            auto& cl = l->claimed_;
            auto at = std::find(cl.begin(), cl.end(), touch);
            switch (ev->getEventCode()) {
                case EventTouch::EventCode::BEGAN:
                    // A paused listener gets no new touches. One it claimed earlier still counts
                    // as claimed and can be swallowed, though its callbacks are not called.
                    if (l->paused_) continue;
                    if (l->onTouchBegan(touch, ev)) {
                        claimed = true;
                        // The callback may have removed its own listener, which then must not
                        // record a claim.
                        if (l->registered_) cl.push_back(touch);
                    }
                    break;
                case EventTouch::EventCode::MOVED:
                    if (at == cl.end()) continue;
                    claimed = true;
                    if (l->onTouchMoved && !l->paused_) l->onTouchMoved(touch, ev);
                    break;
                case EventTouch::EventCode::ENDED:
                    if (at == cl.end()) continue;
                    claimed = true;
                    // Dropped before the callback, which may cause another dispatch that changes
                    // this list and invalidates the iterator.
                    cl.erase(at);
                    if (l->onTouchEnded && !l->paused_) l->onTouchEnded(touch, ev);
                    break;
                case EventTouch::EventCode::CANCELLED:
                    if (at == cl.end()) continue;
                    claimed = true;
                    cl.erase(at);
                    if (l->onTouchCancelled && !l->paused_) l->onTouchCancelled(touch, ev);
                    break;
            }
            if (claimed && l->swallow_) break;
        }
        if (ev->getEventCode() == EventTouch::EventCode::ENDED ||
            ev->getEventCode() == EventTouch::EventCode::CANCELLED) {
            // A finished touch belongs to nobody any more (its memory may be reused).
            for (auto* base : oneByOne) {
                // Covers every listener, because the walk above skips some and stops at one that
                // swallows.
                auto& cl = static_cast<EventListenerTouchOneByOne*>(base)->claimed_;
                cl.erase(std::remove(cl.begin(), cl.end(), touch), cl.end());
            }
        }
    }
    for (auto* l : oneByOne) l->release();
    ev->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData)
{
    // Traced even when nobody listens or the dispatcher is disabled.
    trace::emit(TraceEvent::Kind::CustomEvent, name);
    // Lives only for this call, so a listener must not keep the event pointer.
    EventCustom ev(name);
    ev.setUserData(userData);
    ev.retain();  // stack object: never reaches 0 inside dispatch
    dispatchEvent(&ev);
}

// ---- host input

namespace input {
namespace {
// Touches now down, by host ID. Each entry owns a reference, given up in finish() or reset().
std::map<int, Touch*>& activeTouches()
{
    static std::map<int, Touch*> t;
    return t;
}
bool touchesBlocked()
{
    Director* d = Director::getInstance();
    return dynamic_cast<TransitionScene*>(d->getRunningScene()) != nullptr;
}
void sendTouch(EventTouch::EventCode code, Touch* t)
{
    EventTouch ev;
    ev.retain();
    ev.setEventCode(code);
    ev.setTouches({t});
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&ev);
}
void finish(int id, const Vec2& world, EventTouch::EventCode code)
{
    auto& m = activeTouches();
    auto it = m.find(id);
    if (it == m.end()) return;
    Touch* t = it->second;
    // Removed before sending, so a callback that starts a touch with the same ID gets a fresh
    // entry. The touch itself lives until the release below.
    m.erase(it);
    t->setTouchInfo(world);
    if (!touchesBlocked()) sendTouch(code, t);
    t->release();
}
}  // namespace

void touchBegan(int id, const Vec2& world)
{
    auto& m = activeTouches();
    // The ID is still down: the old touch is cancelled where it last was, so its listeners see it
    // end before a new one starts.
    if (m.count(id)) touchCancelled(id, m[id]->getLocation());
    // A touch that begins during a transition is not recorded, so its later moves and its end are
    // ignored too, even if the transition is over by then.
    if (touchesBlocked()) return;
    auto* t = new Touch();
    t->startAt(world);
    m[id] = t;
    sendTouch(EventTouch::EventCode::BEGAN, t);
}

void touchMoved(int id, const Vec2& world)
{
    auto& m = activeTouches();
    auto it = m.find(id);
    if (it == m.end()) return;
    Touch* t = it->second;
    // Updated even while touches are blocked, so the next move sent starts from the right previous
    // position.
    t->setTouchInfo(world);
    if (!touchesBlocked()) sendTouch(EventTouch::EventCode::MOVED, t);
}

void touchEnded(int id, const Vec2& world)
{
    finish(id, world, EventTouch::EventCode::ENDED);
}
void touchCancelled(int id, const Vec2& world)
{
    finish(id, world, EventTouch::EventCode::CANCELLED);
}

// Both phases happen within this call, with no step between. A touch already down under ID 0 is
// cancelled first.
void tap(const Vec2& world)
{
    touchBegan(0, world);
    touchEnded(0, world);
}

// Looks under the notification node first, as it lies on top. True means the node was found, not
// that it took the tap, which goes to whichever listeners claim that point.
bool tapNode(const std::string& name)
{
    Director* d = Director::getInstance();
    Node* found = nullptr;
    if (Node* n = d->getNotificationNode()) found = n->findDescendantByName(name);
    if (!found && d->getRunningScene()) found = d->getRunningScene()->findDescendantByName(name);
    if (!found) return false;
    Size s = found->getContentSize();
    // The centre in the node's own coordinates: a size of 100 x 40 gives (50, 20), then converted
    // to world space.
    tap(found->convertToWorldSpace(Vec2(s.width / 2, s.height / 2)));
    return true;
}

// Drops the touches without sending a cancel, so no listener is called.
void reset()
{
    for (auto& kv : activeTouches()) kv.second->release();
    activeTouches().clear();
}

// Unlike touches, keys are also delivered while a transition plays.
void keyPressed(KeyCode code)
{
    EventKeyboard ev(code, true);
    ev.retain();
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&ev);
}
void keyReleased(KeyCode code)
{
    EventKeyboard ev(code, false);
    ev.retain();
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&ev);
}
void key(KeyCode code)
{
    keyPressed(code);
    keyReleased(code);
}
void acceleration(double x, double y, double z, double timestamp)
{
    Acceleration a{x, y, z, timestamp};
    EventAcceleration ev(a);
    ev.retain();
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&ev);
}
}  // namespace input

}  // namespace eng
