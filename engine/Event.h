// Events, listeners and the dispatcher. Dispatch order for one event kind: fixed
// priorities below 0 (ascending), then node-bound listeners front-most first, then fixed
// priorities above 0 (ascending). Adding or removing listeners during a dispatch is safe:
// a listener added then first hears the next dispatch; a removed one is never called again.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Node;

// Key codes (the numbers are stable: back / escape 6, backspace 7, return 10).
enum class KeyCode {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    KEY_ESCAPE = 6,
    KEY_BACK = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_BACK_TAB = 9,
    KEY_RETURN = 10,
    KEY_MENU = 15,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_SPACE = 59,
};

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    // The node of the node-bound listener being called (nullptr for fixed priority).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* n) { currentTarget_ = n; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
};

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name) : Event(Type::CUSTOM), name_(name) {}
    const std::string& getEventName() const { return name_; }
    void setUserData(void* d) { data_ = d; }
    void* getUserData() const { return data_; }

private:
    std::string name_;
    void* data_ = nullptr;
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

// One finger. Locations are world (design) points, origin bottom-left; view locations
// have their origin at the top-left of the visible area.
class Touch : public Ref {
public:
    Touch() = default;
    Vec2 getLocation() const { return location_; }
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const;
    void setTouchInfo(const Vec2& world);  // moves the touch
    void startAt(const Vec2& world);

private:
    Vec2 location_, previous_;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode c) { code_ = c; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& t) { touches_ = t; }

private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch*> touches_;
};

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& a) : Event(Type::ACCELERATION), acc_(a) {}
    const Acceleration& getAcceleration() const { return acc_; }

private:
    Acceleration acc_;
};

class EventListener : public Ref {
public:
    const std::string& getListenerID() const { return id_; }
    bool isRegistered() const { return registered_; }
    virtual bool checkAvailable() const { return true; }
    virtual EventListener* clone() = 0;
    // Called by the dispatcher for one event.
    virtual void handle(Event* event) = 0;

protected:
    explicit EventListener(const std::string& id) : id_(id) {}

private:
    friend class EventDispatcher;
    std::string id_;
    bool paused_ = false;
    bool registered_ = false;
    int fixedPriority_ = 0;
    Node* node_ = nullptr;
    unsigned long long order_ = 0;
    size_t slot_ = 0;  // index in the dispatcher's list of its id
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& name, const std::function<void(EventCustom*)>& cb);
    EventListenerCustom* clone() override;
    void handle(Event* event) override;
    std::function<void(EventCustom*)> onEvent;

    EventListenerCustom(const std::string& name) : EventListener(name) {}
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard* clone() override;
    void handle(Event* event) override;
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard() : EventListener(kListenerID) {}
    static const char* const kListenerID;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne* clone() override;
    void handle(Event*) override {}
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    // A swallowing listener that claims a touch (onTouchBegan true) hides it from the
    // listeners after it.
    void setSwallowTouches(bool on) { swallow_ = on; }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    EventListenerTouchOneByOne() : EventListener(kListenerID) {}
    static const char* const kListenerID;

private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(const std::function<void(Acceleration*, Event*)>& cb);
    EventListenerAcceleration* clone() override;
    void handle(Event* event) override;
    std::function<void(Acceleration*, Event*)> onAccelerationEvent;

    EventListenerAcceleration() : EventListener(kListenerID) {}
    static const char* const kListenerID;
};

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // Node-bound: ordered front-most first, paused while the node is not running, removed
    // with the node. The listener is retained.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Fixed priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A custom-event listener with fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& name, const std::function<void(EventCustom*)>& cb);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void setEnabled(bool on) { enabled_ = on; }

    void dispatchEvent(Event* event);
    // Traced (custom event, name). userData is passed through untouched.
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    size_t listenerCount(const std::string& listenerID) const;

private:
    void addListener(EventListener* l);
    std::vector<EventListener*> ordered(const std::string& id);
    void dispatchTouch(EventTouch* ev);
    void dispatchToList(Event* event, const std::vector<EventListener*>& list);
    void cleanRemoved();
    // Takes the listener out of its id's list and the node index, in constant time for
    // the list (order there does not matter: dispatch sorts by priority and order_).
    void unlist(EventListener* l);
    // Node-bound listeners of each node, so a node's pause, resume and removal cost its own
    // listeners only and freeing a large tree stays linear.
    std::vector<EventListener*>* listenersOf(const Node* node);
    // The dispatch order of one listener id, kept until that id's listeners change or, when
    // node-bound listeners are among them, until the scene graph's drawing order may have
    // changed (a child added, removed or reordered; another running scene or notification node).
    struct Order {
        std::vector<EventListener*> listeners;  // not retained: any removal drops the entry
        bool byGraph = false;
        unsigned long long graphStamp = 0;
        const Node* scene = nullptr;
        const Node* outScene = nullptr;
        const Node* inScene = nullptr;
        const Node* notification = nullptr;
    };
    void forgetOrder(const std::string& id) { orders_.erase(id); }
    std::map<std::string, std::vector<EventListener*>> listeners_;
    std::map<std::string, Order> orders_;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    std::vector<EventListener*> removed_;
    int dispatching_ = 0;
    bool enabled_ = true;
    unsigned long long nextOrder_ = 1;
};

// Entry points for the host and tests: input at world (design) points.
namespace input {
void touchBegan(int id, const Vec2& world);
void touchMoved(int id, const Vec2& world);
void touchEnded(int id, const Vec2& world);
void touchCancelled(int id, const Vec2& world);
// Began then ended at one point (touch id 0).
void tap(const Vec2& world);
// Taps the world centre of the first node of that name under the running scene (depth
// first). Returns false when no such node is found.
bool tapNode(const std::string& name);
void keyPressed(KeyCode code);
void keyReleased(KeyCode code);
// Press then release.
void key(KeyCode code);
void acceleration(double x, double y, double z, double timestamp = 0);
// Forgets fingers that are down (Director::reset calls it).
void reset();
}  // namespace input

}  // namespace eng
