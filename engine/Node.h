// Scene graph: Node, Scene, Layer, LayerColor.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"

namespace eng {

class Action;
class ActionManager;
class EventDispatcher;
class Touch;
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class EventListenerAcceleration;
struct Acceleration;
enum class KeyCode;
struct LayoutRecord;

class Node : public Ref {
public:
    ENG_CREATE_FUNC(Node)
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- hierarchy. Children are kept sorted by local z, then by order of insertion.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Moves the child behind its siblings of the same z (it becomes the newest of that z).
    virtual void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Containers (scroll views) answer with their content's children.
    virtual const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return getChildren().size(); }
    Node* getParent() const { return parent_; }
    // Depth first, the node itself first; the first node with that name (or nullptr).
    Node* findDescendantByName(const std::string& name);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

    // --- geometry
    virtual void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Anchor in fractions of the content size; (0, 0) for plain nodes.
    virtual void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    // When set, the position places the lower-left corner (the anchor still pivots scale
    // and rotation). Scenes and layers start with it set.
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& s) { size_ = s; }
    const Size& getContentSize() const { return size_; }
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy)
    {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float deg) { rotation_ = deg; }
    float getRotation() const { return rotation_; }
    // Turns about the x and y axes (degrees), as a card turned over shows them. Kept for what
    // a player would see; nothing is drawn, so they do not enter the 2D transform below.
    void setRotation3D(float aboutX, float aboutY)
    {
        rotationX_ = aboutX;
        rotationY_ = aboutY;
    }
    float getRotationX() const { return rotationX_; }
    float getRotationY() const { return rotationY_; }
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    // --- colour and opacity (each node's own; nothing is drawn)
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }

    // --- transforms: parent = position + R(-rotation) * S(scale) * (local - anchorInPoints)
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Measures local points from the anchor.
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    // (0, 0, width, height) through the node-to-parent transform, as an axis-aligned rect.
    Rect getBoundingBox() const;

    // --- lifecycle (override and call the base first)
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of the node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pauses / resumes the node's timers, update, actions and event listeners.
    virtual void pause();
    virtual void resume();

    // --- scheduling (a node that is not running schedules paused until it enters)
    virtual void update(float dt);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const SchedulerFunc& cb, const std::string& key) { schedule(cb, 0.0f, kRepeatForever, 0.0f, key); }
    void schedule(const SchedulerFunc& cb, float interval, const std::string& key)
    {
        schedule(cb, interval, kRepeatForever, 0.0f, key);
    }
    void schedule(const SchedulerFunc& cb, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const SchedulerFunc& cb, float delay, const std::string& key)
    {
        schedule(cb, 0.0f, 0, delay, key);
    }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // The demangled class name (scenes give their name when set).
    virtual std::string getDescription() const;

    // Touch hit test helper: the point (world) lies in the content rect and the node and all
    // its ancestors are visible with a non-zero scale.
    bool hitTestWorld(const Vec2& world) const;
    bool isVisibleInTree() const;

    // Children that belong to the node's own make-up (a button's images): they enter, exit
    // and are cleaned up with the node but are not in getChildren().
    void addProtectedChild(Node* child, int localZOrder = 0);
    void removeProtectedChild(Node* child, bool cleanup = true);

    // The layout record the node was loaded from (nullptr otherwise).
    const LayoutRecord* getLayoutRecord() const { return record_.get(); }
    void setLayoutRecord(std::shared_ptr<const LayoutRecord> r) { record_ = std::move(r); }

protected:
    // Copies the node's own state from another node: geometry, visibility, opacity, colour,
    // z order, name, tag and layout record. Not copied: parent, children, actions, timers
    // and listeners.
    void copyNodeState(const Node& from);
    void insertChild(Node* child, int z);
    void setParent(Node* p) { parent_ = p; }
    void detachChild(Node* child, size_t index, bool cleanup);
    std::vector<Node*> children_;
    std::vector<Node*> protected_;
    Node* parent_ = nullptr;
    bool running_ = false;
    bool transitionFinished_ = false;

private:
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float rotationX_ = 0, rotationY_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    unsigned long long arrival_ = 0;
    int tag_ = -1;
    std::string name_;
    std::shared_ptr<const LayoutRecord> record_;
};

// Visits the tree in post-order: every child's subtree (in child order), then the node.
void visitPostOrder(Node* root, const std::function<void(Node*)>& fn);
// Visits the tree in pre-order (the node, then each child's subtree).
void visitPreOrder(Node* root, const std::function<void(Node*)>& fn);

class Scene : public Node {
public:
    ENG_CREATE_FUNC(Scene)
    Scene();
    bool init() override;
    // The scene's name when set, else the class name.
    std::string getDescription() const override;
};

class Layer : public Node {
public:
    ENG_CREATE_FUNC(Layer)
    Layer();
    ~Layer() override;
    bool init() override;
    // Key events reach onKeyPressed / onKeyReleased while enabled and running.
    void setKeypadEnabled(bool on) { setKeyboardEnabled(on); }
    void setKeyboardEnabled(bool on);
    virtual void onKeyPressed(KeyCode code, Event* event);
    virtual void onKeyReleased(KeyCode code, Event* event);

    // Layer-level touch switch (engine/LayerInput.cpp): while on, one touch at a time reaches
    // the onTouch* handlers below through a listener bound to the layer (swallowing unless
    // turned off). onTouchBegan answers whether the layer claims the touch (false here).
    void setTouchEnabled(bool on);
    void setSwallowsTouches(bool on);
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Layer-level accelerometer switch: readings reach onAcceleration while on and running.
    void setAccelerometerEnabled(bool on);
    virtual void onAcceleration(Acceleration* acceleration, Event* event);

private:
    EventListenerKeyboard* keyboardListener_ = nullptr;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    EventListenerAcceleration* accelerationListener_ = nullptr;
    bool swallowsTouches_ = true;
};

class LayerColor : public Layer {
public:
    ENG_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    bool init(const Color4B& color) { return initWithColor(color); }
    bool init(const Color4B& color, float width, float height) { return initWithColor(color, width, height); }
    using Layer::init;
};

}  // namespace eng
