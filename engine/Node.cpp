/*
 * Implements the scene tree: who owns whom, drawing order, coordinates and the life of a node from
 * enter to cleanup. A parent holds one reference to each child, in children_ sorted by z and
 * arrival, or in protected_ in order of adding. Adding to a running parent makes the child enter
 * at once; otherwise it enters when the parent does. Timers, actions and event listeners live in
 * the Director's managers, keyed by node, and are paused and resumed as the node exits and enters.
 * Scene and the layers build on this with window-sized defaults.
 */
#include "engine/Node.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/detail/Internal.h"

namespace eng {

namespace {
// Shared by all nodes and only ever raised, so a later insertion has a higher number and lies in
// front of siblings with equal z.
unsigned long long g_arrival = 0;
// Raised when children_ lists are inserted into, reordered or cut. A holder of an older stamp can
// compare the two to learn that its view of the tree is stale.
unsigned long long g_graphStamp = 0;
}  // namespace

unsigned long long sceneGraphStamp()
{
    return g_graphStamp;
}
void sceneGraphChanged()
{
    ++g_graphStamp;
}

Node::Node() = default;

Node::~Node()
{
    // The parent pointer is cleared first, because a child that others still retain lives on and
    // must not point to this dead node.
    for (Node* c : children_) {
        c->setParent(nullptr);
        c->release();
    }
    children_.clear();
    for (Node* c : protected_) {
        c->setParent(nullptr);
        c->release();
    }
    protected_.clear();
    if (userObject_) userObject_->release();
    Director* d = Director::getInstance();
    // The managers know this node by address, so its entries must go before the memory does.
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::setUserObject(Ref* o)
{
    // Retain comes before release, so setting the same object again cannot free it.
    if (o) o->retain();
    if (userObject_) userObject_->release();
    userObject_ = o;
}

// ---- hierarchy

void Node::insertChild(Node* child, int z)
{
    // Takes no reference: addChild retains beforehand, and reorderChild reuses the reference
    // already held.
    sceneGraphChanged();
    child->localZ_ = z;
    child->arrival_ = ++g_arrival;
    // The binary search needs children_ to be sorted already, so the z of an attached child must
    // change through reorderChild. With z values 0, 0, 5 a new child of z 0 goes to index 2, after
    // its equals.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->localZ_ < b->localZ_ || (a->localZ_ == b->localZ_ && a->arrival_ < b->arrival_);
    });
    children_.insert(pos, child);
}

// Copies looks, placement, tag, name and record. Parent, children, user object, arrival number and
// running state stay as they are. The z is written without sorting, so a node already in a parent
// keeps its place.
void Node::copyNodeState(const Node& from)
{
    position_ = from.position_;
    anchor_ = from.anchor_;
    size_ = from.size_;
    scaleX_ = from.scaleX_;
    scaleY_ = from.scaleY_;
    rotation_ = from.rotation_;
    rotationX_ = from.rotationX_;
    rotationY_ = from.rotationY_;
    visible_ = from.visible_;
    ignoreAnchor_ = from.ignoreAnchor_;
    opacity_ = from.opacity_;
    color_ = from.color_;
    cascadeOpacity_ = from.cascadeOpacity_;
    cascadeColor_ = from.cascadeColor_;
    localZ_ = from.localZ_;
    tag_ = from.tag_;
    name_ = from.name_;
    record_ = from.record_;
}

void Node::addChild(Node* child)
{
    // Uses the z the child already carries; a null child is passed on so that the other overload
    // logs it.
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int z)
{
    if (!child) {
        log("addChild: null child");
        return;
    }
    // A node has one parent at most. It must be removed from the old one before it can be added
    // here.
    if (child->parent_) {
        log("addChild: child already has a parent");
        return;
    }
    if (child == this) return;
    child->retain();
    insertChild(child, z);
    // The parent is set before onEnter, so the child's enter code can already reach it.
    child->setParent(this);
    if (running_) {
        child->onEnter();
        // If the transition is still going on, the child gets this call later, along with its
        // siblings.
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

// Protected children are kept apart from children_, so removeAllChildrenWithCleanup leaves them
// alone. They stay in order of adding: z is stored but does not sort them. A null or already
// parented child is ignored without a log line.
void Node::addProtectedChild(Node* child, int z)
{
    if (!child || child->parent_) return;
    child->retain();
    child->localZ_ = z;
    protected_.push_back(child);
    child->setParent(this);
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::removeProtectedChild(Node* c, bool cleanup)
{
    auto it = std::find(protected_.begin(), protected_.end(), c);
    if (it == protected_.end()) return;
    // Only the list entry goes here; the reference is held until the release at the end, so the
    // calls between still have a live node.
    protected_.erase(it);
    if (running_) {
        c->onExitTransitionDidStart();
        c->onExit();
    }
    if (cleanup) c->cleanup();
    c->setParent(nullptr);
    c->release();
}

void Node::removeAllProtectedChildren()
{
    // The list is moved aside first, so exit code that changes protected_ cannot disturb this
    // loop.
    auto kids = std::move(protected_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    protected_.clear();
    for (Node* c : kids) {
        if (running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        c->cleanup();
        c->setParent(nullptr);
        c->release();
    }
}

void Node::addChild(Node* child, int z, int tag)
{
    // Set before adding, so onEnter sees the tag. It sticks even when addChild then refuses the
    // child.
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name)
{
    if (child) child->setName(name);
    addChild(child, z);
}

// Common end of the removal paths for children_. The child exits and cleans up while it still has
// its parent, and is released last because that may delete it. index must be the child's place in
// children_.
void Node::detachChild(Node* child, size_t index, bool cleanup)
{
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    children_.erase(children_.begin() + static_cast<long>(index));
    sceneGraphChanged();
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // A node that is not a direct child is ignored, so calling this twice does no harm.
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    // Removes only the first match; further children with the same tag stay.
    if (Node* c = getChildByTag(tag))
        removeChild(c, cleanup);
    else
        log("removeChildByTag: no child with tag %d", tag);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* c = getChildByName(name))
        removeChild(c, cleanup);
    else
        log("removeChildByName: no child named %s", name.c_str());
}

// Works from the back, so no remaining children have to shift. The list is checked anew each
// round, so a child added by exit code is removed too.
void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // May drop the last reference and delete this node, so a caller without its own reference must
    // not use it afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

// Moves the child without exit or enter calls. It gets a new arrival number, so even with an
// unchanged z it comes to the front of the siblings that share that z.
void Node::reorderChild(Node* child, int z)
{
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    insertChild(child, z);
}

void Node::setLocalZOrder(int z)
{
    // With a parent the list has to be sorted again; without one the value waits for
    // addChild(child).
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZ_ = z;
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only and returns the first match in list order, so the lowest z
    // wins among duplicates.
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name)
{
    // The search includes this node and goes down one branch fully before the next.
    if (name_ == name) return this;
    for (Node* c : getChildren())
        if (Node* f = c->findDescendantByName(name)) return f;
    return nullptr;
}

void visitPostOrder(Node* root, const std::function<void(Node*)>& fn)
{
    if (!root) return;
    // The copy protects the loop from changes to the list, but it retains nothing: fn must not
    // delete nodes that are still to be visited.
    auto kids = root->getChildren();  // fn may change the tree
    for (Node* c : kids) visitPostOrder(c, fn);
    fn(root);
}

void visitPreOrder(Node* root, const std::function<void(Node*)>& fn)
{
    if (!root) return;
    fn(root);
    // Read after fn(root), so children that fn adds to root are visited as well.
    auto kids = root->getChildren();
    for (Node* c : kids) visitPreOrder(c, fn);
}

namespace {
void describe(const Node* n, int depth, int maxDepth, std::string* out)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, " tag=%d pos=(%g,%g) size=(%g,%g)%s\n", n->getTag(), n->getPositionX(),
                  n->getPositionY(), n->getContentSize().width, n->getContentSize().height,
                  n->isVisible() ? "" : " hidden");
    out->append(static_cast<size_t>(depth) * 2, ' ');
    // The class name and node name are appended outside the fixed buffer, so long names are not
    // cut.
    out->append(demangledClassName(typeid(*n)));
    if (!n->getName().empty()) out->append(" \"" + n->getName() + "\"");
    out->append(buf);
    // 0 stops after the root, and a negative value means no limit.
    if (maxDepth >= 0 && depth >= maxDepth) return;
    for (const Node* c : n->getChildren()) describe(c, depth + 1, maxDepth, out);
}
}  // namespace

std::string describeTree(const Node* root, int maxDepth)
{
    std::string out;
    if (root) describe(root, 0, maxDepth, &out);
    return out;
}

// ---- colour and opacity

uint8_t Node::getDisplayedOpacity() const
{
    float o = opacity_;
    // Stops at the first ancestor that does not cascade, so nothing above it counts either.
    // Opacity 128 under a cascading parent of 128 gives 64.25, returned as 64. Rounding happens
    // once, at the end.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255.0f;
    return static_cast<uint8_t>(std::lround(o));
}

Color3B Node::getDisplayedColor() const
{
    float r = color_.r, g = color_.g, b = color_.b;
    // Same walk as for opacity, by channel and with its own cascade flag. A white ancestor (255)
    // leaves the colour unchanged.
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0f;
        g = g * p->color_.g / 255.0f;
        b = b * p->color_.b / 255.0f;
    }
    return Color3B(static_cast<uint8_t>(std::lround(r)), static_cast<uint8_t>(std::lround(g)),
                   static_cast<uint8_t>(std::lround(b)));
}

// ---- transforms

AffineTransform Node::getNodeToParentTransform() const
{
    Vec2 ap = getAnchorPointInPoints();
    Vec2 p = position_;
    // Cancels the anchor offset taken off below, so the position names the node's origin while
    // scale and rotation still turn about the anchor.
    if (ignoreAnchor_) p += ap;
    // The minus sign makes positive angles clockwise with y pointing up: at 90 degrees the point
    // (1,0) goes to (0,-1).
    float rad = -rotation_ * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // Chosen so that the anchor lands on p. Size 100x50, anchor (0.5,0.5), scale 2 and position
    // (200,100) give an anchor of (50,25) and a translation of (100,50).
    t.tx = p.x - (t.a * ap.x + t.c * ap.y);
    t.ty = p.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each parent is multiplied on the left, so a point passes through the child's transform first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const
{
    return getWorldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(const Vec2& local) const
{
    return getNodeToWorldTransform().apply(local);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const
{
    // The AR variants measure from the anchor instead of the origin: in a 100x50 node with a
    // centred anchor, the middle is (0,0) rather than (50,25).
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const
{
    return convertToWorldSpace(local + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* t) const
{
    return convertToNodeSpace(t->getLocation());
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* t) const
{
    return convertToNodeSpaceAR(t->getLocation());
}

Rect Node::getBoundingBox() const
{
    // The box is in the parent's coordinates, not the world's, and does not include children.
    return getNodeToParentTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
}

bool Node::isVisibleInTree() const
{
    // One hidden or zero-scaled ancestor is enough to hide the node. Opacity plays no part.
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_ || n->scaleX_ == 0 || n->scaleY_ == 0) return false;
    return true;
}

bool Node::hitTestWorld(const Vec2& world) const
{
    // Comes before the conversion because a zero scale has no inverse transform.
    if (!isVisibleInTree()) return false;
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, size_.width, size_.height).containsPoint(local);
}

// ---- lifecycle

void Node::onEnter()
{
    // Reset on each enter, so a node that is added again waits for the end of the new transition.
    transitionFinished_ = false;
    for (Node* c : std::vector<Node*>(protected_)) c->onEnter();
    // Loops over a copy because a child's onEnter may change the list. Children enter before this
    // node resumes and counts as running.
    auto kids = children_;
    for (Node* c : kids) c->onEnter();
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish()
{
    // Set before the children are told, so a child added during these calls also gets its own.
    transitionFinished_ = true;
    for (Node* c : std::vector<Node*>(protected_)) c->onEnterTransitionDidFinish();
    auto kids = children_;
    for (Node* c : kids) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (Node* c : std::vector<Node*>(protected_)) c->onExitTransitionDidStart();
    auto kids = children_;
    for (Node* c : kids) c->onExitTransitionDidStart();
}

void Node::onExit()
{
    // The reverse of onEnter: this node stops first, then its children. With running_ already
    // false, a child added meanwhile does not enter.
    pause();
    running_ = false;
    for (Node* c : std::vector<Node*>(protected_)) c->onExit();
    auto kids = children_;
    for (Node* c : kids) c->onExit();
}

// Drops actions and timers for the whole subtree. Removal without cleanup leaves them paused by
// onExit, and they go on when the node enters again.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    for (Node* c : std::vector<Node*>(protected_)) c->cleanup();
    auto kids = children_;
    for (Node* c : kids) c->cleanup();
}

void Node::pause()
{
    // Covers this node alone; children are paused through their own onExit.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- scheduling

void Node::update(float) {}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The last argument is the paused state: a timer set before the node enters waits for resume()
    // in onEnter. The schedule and runAction calls below do the same.
    getScheduler()->scheduleUpdate(this, priority, !running_);
}
void Node::unscheduleUpdate()
{
    getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay)
{
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}
void Node::schedule(const ScheduleSelector& selector, float interval, unsigned repeat, float delay)
{
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}
void Node::unschedule(SEL_SCHEDULE selector)
{
    getScheduler()->unschedule(selector, this);
}
bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return getScheduler()->isScheduled(selector, this);
}
void Node::schedule(const SchedulerFunc& cb, float interval, unsigned repeat, float delay, const std::string& key)
{
    // The key names the callback for unschedule and isScheduled, since function objects cannot be
    // compared.
    getScheduler()->schedule(cb, this, interval, repeat, delay, !running_, key);
}
void Node::unschedule(const std::string& key)
{
    getScheduler()->unschedule(key, this);
}
bool Node::isScheduled(const std::string& key) const
{
    return getScheduler()->isScheduled(key, this);
}
void Node::unscheduleAllCallbacks()
{
    bool hadUpdate = getScheduler()->isUpdateScheduled(this);
    getScheduler()->unscheduleAllForTarget(this);
    (void)hadUpdate;
}

// ---- actions

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    // An action given to a node that is not running starts paused and begins once the node enters.
    getActionManager()->addAction(action, this, !running_);
    return action;
}
void Node::stopAllActions()
{
    getActionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* a)
{
    getActionManager()->removeAction(a);
}
void Node::stopActionByTag(int tag)
{
    getActionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag)
{
    getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag)
{
    return getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const
{
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

Scheduler* Node::getScheduler() const
{
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::getActionManager() const
{
    return Director::getInstance()->getActionManager();
}
EventDispatcher* Node::getEventDispatcher() const
{
    return Director::getInstance()->getEventDispatcher();
}

std::string Node::getDescription() const
{
    // typeid on the object gives its actual class, so subclasses need no override to report their
    // own name.
    return demangledClassName(typeid(*this));
}

// ---- Scene, Layer, LayerColor

Scene::Scene()
{
    // Position means the lower left corner, while scale and rotation work about the centre.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}
std::string Scene::getDescription() const
{
    return getName().empty() ? Node::getDescription() : getName();
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::Layer()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A layer's opacity does not reach its children, and getDisplayedOpacity stops its walk here,
    // so ancestors of the layer do not dim them either.
    cascadeOpacity_ = false;
}
Layer::~Layer()
{
    // The key handlers capture this layer, so the listener must leave the dispatcher before the
    // layer is gone.
    if (keyboardListener_) {
        getEventDispatcher()->removeEventListener(keyboardListener_);
        keyboardListener_->release();
    }
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
}
bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setKeyboardEnabled(bool on)
{
    // The pointer doubles as the on/off state. A repeated call with the same value does nothing,
    // so there is at most one listener.
    if (on == (keyboardListener_ != nullptr)) return;
    if (!on) {
        getEventDispatcher()->removeEventListener(keyboardListener_);
        keyboardListener_->release();
        // Must become null, or the check above would take the keyboard as still enabled.
        keyboardListener_ = nullptr;
        return;
    }
    keyboardListener_ = EventListenerKeyboard::create();
    keyboardListener_->retain();
    keyboardListener_->onKeyPressed = [this](KeyCode k, Event* e) { onKeyPressed(k, e); };
    keyboardListener_->onKeyReleased = [this](KeyCode k, Event* e) { onKeyReleased(k, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
}

void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

LayerColor* LayerColor::create(const Color4B& c)
{
    return createObject<LayerColor>(c);
}
LayerColor* LayerColor::create(const Color4B& c, float w, float h)
{
    return createObject<LayerColor>(c, w, h);
}
bool LayerColor::init()
{
    // Without a colour the layer is black with opacity 0, so it is invisible until both are set.
    return initWithColor(Color4B(0, 0, 0, 0));
}
bool LayerColor::initWithColor(const Color4B& c)
{
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(c, s.width, s.height);
}
bool LayerColor::initWithColor(const Color4B& c, float w, float h)
{
    setContentSize(Size(w, h));
    // The colour is split in two: Color4B(255,0,0,128) becomes a red colour and an opacity of 128.
    setColor(Color3B(c.r, c.g, c.b));
    setOpacity(c.a);
    return true;
}

}  // namespace eng
