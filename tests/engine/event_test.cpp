/*
 * Checks who hears an event, in what order and for how long. The fixture puts a scene on stage,
 * and the tests register listeners with the dispatcher, send an event and look at what the
 * callbacks recorded. Delivery happens inside the dispatch or input call, so steps() is needed
 * only to start the scene and to free released objects. The last test does the same for
 * NotificationCenter.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class EventTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        d->runWithScene(scene);
        steps(1);
    }
    // Must stay declared above ed: members are initialised in order of declaration, and ed is
    // fetched through d.
    Director* d = Director::getInstance();
    EventDispatcher* ed = d->getEventDispatcher();
    Scene* scene = nullptr;
};

TEST_F(EventTest, CustomEventCarriesUserDataAndIsTraced)
{
    int amount = 30;
    void* seen = nullptr;
    ed->addCustomEventListener("kWatchVideoFinishedEvent", [&](EventCustom* e) { seen = e->getUserData(); });
    std::vector<std::string> traced;
    trace::addObserver([&](const TraceEvent& e) {
        // The observer gets other kinds of trace events too, so only custom events are kept.
        if (e.kind == TraceEvent::Kind::CustomEvent) traced.push_back(e.name);
    });
    ed->dispatchCustomEvent("kWatchVideoFinishedEvent", &amount);
    ASSERT_EQ(seen, &amount);
    EXPECT_EQ(*static_cast<int*>(seen), 30);
    EXPECT_EQ(traced, (std::vector<std::string>{"kWatchVideoFinishedEvent"}));
    seen = nullptr;
    ed->dispatchCustomEvent("other");
    EXPECT_EQ(seen, nullptr);
}

TEST_F(EventTest, OrderIsNegativeFixedThenFrontMostNodesThenPositiveFixed)
{
    std::vector<std::string> order;
    auto listen = [&](const std::string& tag) {
        // The tag is captured by copy because the callback runs after listen() has returned and
        // its parameter is gone.
        return EventListenerCustom::create("e", [&order, tag](EventCustom*) { order.push_back(tag); });
    };
    Node* back = Node::create();
    Node* front = Node::create();
    Node* frontChild = Node::create();
    Node* below = Node::create();
    scene->addChild(back, 0);
    scene->addChild(front, 0);
    front->addChild(frontChild);
    front->addChild(below, -1);
    ed->addEventListenerWithFixedPriority(listen("fixed+2"), 2);
    ed->addEventListenerWithSceneGraphPriority(listen("back"), back);
    ed->addEventListenerWithSceneGraphPriority(listen("below"), below);
    ed->addEventListenerWithSceneGraphPriority(listen("front"), front);
    ed->addEventListenerWithSceneGraphPriority(listen("frontChild"), frontChild);
    ed->addEventListenerWithFixedPriority(listen("fixed-1"), -1);
    ed->addEventListenerWithFixedPriority(listen("fixed+1"), 1);
    ed->dispatchCustomEvent("e");
    // Nodes hear the event from front to back. front was added after back at the same z, so it
    // lies above it; its child lies above front, and the child with z -1 lies behind it.
    // Registration was in mixed order, so it cannot explain this result.
    EXPECT_EQ(order,
              (std::vector<std::string>{"fixed-1", "frontChild", "front", "below", "back", "fixed+1", "fixed+2"}));
}

TEST_F(EventTest, ListenersAddedOrRemovedDuringDispatchAreSafe)
{
    std::vector<std::string> calls;
    EventListenerCustom* second = nullptr;
    EventListenerCustom* added = nullptr;
    ed->addCustomEventListener("e", [&](EventCustom*) {
        calls.push_back("first");
        ed->removeEventListener(second);  // later in the same dispatch: never called
        if (!added) added = ed->addCustomEventListener("e", [&](EventCustom*) { calls.push_back("added"); });
    });
    second = ed->addCustomEventListener("e", [&](EventCustom*) { calls.push_back("second"); });
    EventListenerCustom* self = nullptr;
    self = ed->addCustomEventListener("e", [&](EventCustom*) {
        calls.push_back("self");
        ed->removeEventListener(self);  // removing the running listener
    });
    ed->dispatchCustomEvent("e");
    // "second" was removed before its turn and "added" came too late for this dispatch, so neither
    // was called. The listener that removed itself still finished its call and is missing only
    // from the next round.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(ed->listenerCount("e"), 2u);
}

TEST_F(EventTest, RemovalByNode)
{
    int nodeCalls = 0, fixedCalls = 0;
    Node* parent = Node::create();
    Node* kid = Node::create();
    parent->addChild(kid);
    scene->addChild(parent);
    ed->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("e", [&](EventCustom*) { ++nodeCalls; }),
                                               kid);
    ed->addCustomEventListener("e", [&](EventCustom*) { ++fixedCalls; });
    ed->removeEventListenersForTarget(parent);  // not recursive: the kid's stays
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(nodeCalls, 1);
    ed->removeEventListenersForTarget(parent, true);
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(nodeCalls, 1);
    // The fixed listener belongs to no node, so neither removal touched it and it heard both
    // events.
    EXPECT_EQ(fixedCalls, 2);
}

TEST_F(EventTest, NodeListenersSleepWhileTheNodeIsOffStageAndGoWithIt)
{
    int calls = 0;
    Node* n = Node::create();
    n->retain();
    ed->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("e", [&](EventCustom*) { ++calls; }), n);
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(calls, 0);
    scene->addChild(n);
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(calls, 1);
    // Without cleanup the listener is kept and merely sleeps. It is still registered here and goes
    // only when the node itself is freed.
    n->removeFromParentAndCleanup(false);
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(calls, 1);
    n->release();
    steps(1);  // the pool frees the node: its listener goes
    EXPECT_EQ(ed->listenerCount("e"), 0u);
}

class BackKeyLayer : public Layer {
public:
    ENG_CREATE_FUNC(BackKeyLayer)
    bool init() override
    {
        if (!Layer::init()) return false;
        setKeypadEnabled(true);
        return true;
    }
    void onKeyReleased(KeyCode code, Event*) override { released.push_back(static_cast<int>(code)); }
    std::vector<int> released;
};

TEST_F(EventTest, KeypadLayerHearsKeyReleasesWhileOnStage)
{
    auto* layer = BackKeyLayer::create();
    scene->addChild(layer);
    // key() is a press and a release, and only the release is recorded. The list therefore gets 6
    // here and 10 from the next line, while the bare press of KEY_BACKSPACE adds nothing.
    input::key(KeyCode::KEY_BACK);
    input::keyReleased(KeyCode::KEY_RETURN);
    input::keyPressed(KeyCode::KEY_BACKSPACE);
    EXPECT_EQ(layer->released, (std::vector<int>{6, 10}));
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    input::key(KeyCode::KEY_BACK);
    EXPECT_EQ(layer->released.size(), 2u);
    layer->release();
}

TEST_F(EventTest, AccelerationReachesItsListeners)
{
    double x = 0;
    ed->addEventListenerWithFixedPriority(EventListenerAcceleration::create([&](Acceleration* a, Event*) { x = a->x; }),
                                          1);
    input::acceleration(0.25, -1, 0);
    EXPECT_DOUBLE_EQ(x, 0.25);
}

TEST_F(EventTest, DisabledDispatcherDeliversNothing)
{
    int calls = 0;
    ed->addCustomEventListener("e", [&](EventCustom*) { ++calls; });
    ed->setEnabled(false);
    ed->dispatchCustomEvent("e");
    // The event sent while disabled is dropped, not held back: enabling again does not deliver it,
    // so only the second one counts.
    ed->setEnabled(true);
    ed->dispatchCustomEvent("e");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventTest, LegacyNotificationsReachObserversUntilRemoved)
{
    auto* nc = NotificationCenter::getInstance();
    int a = 0, b = 0;
    // Only the addresses of these two matter. They tell the observers apart, so that one can be
    // removed without the other.
    int ta = 0, tb = 0;
    nc->addObserver(
        &ta,
        [&](Ref*) {
            ++a;
            nc->removeObserver(&tb, "VIDEO_FINISHED_NEED_REFRESH_COINS");
        },
        "VIDEO_FINISHED_NEED_REFRESH_COINS");
    nc->addObserver(
        &tb, [&](Ref*) { ++b; }, "VIDEO_FINISHED_NEED_REFRESH_COINS");
    nc->postNotification("VIDEO_FINISHED_NEED_REFRESH_COINS");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "removed by an earlier observer of the same post";
    // With tb's observer removed during the first post and ta's here, nobody is left for the
    // second one, and a stays at 1.
    nc->removeAllObservers(&ta);
    nc->postNotification("VIDEO_FINISHED_NEED_REFRESH_COINS");
    EXPECT_EQ(a, 1);
}

}  // namespace
