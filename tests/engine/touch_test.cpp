/*
 * Sends simulated touches into a running scene and checks which listeners and buttons receive
 * them, and in what order. The fixture's boxes write "name.began", "name.moved" and "name.ended"
 * to a shared log, so comparing the log with a list checks receivers and order together. What
 * onTouchBegan returns steers the rest: a listener that returns true claims the touch and gets its
 * later moves and end, and if it also swallows, listeners behind it are not asked. Further tests
 * cover the caching of the front-most order, pausing and removing listeners, view coordinates,
 * button states and taps by node name.
 */
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class TouchTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = Scene::create();
        d->runWithScene(scene);
        steps(1);
    }
    // A 100 x 100 node at (x, y) whose listener logs and claims touches inside it.
    Node* box(const std::string& name, float x, float y, bool swallow, Node* parent = nullptr, int z = 0)
    {
        Node* n = Node::create();
        n->setName(name);
        n->setContentSize(Size(100, 100));
        // The position is the lower left corner, so a box at (0, 0) is hit from 0 to 100 on both
        // axes.
        n->setPosition(x, y);
        (parent ? parent : scene)->addChild(n, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Returning false leaves the touch unclaimed by this box, so neither of the two callbacks
        // below runs for it.
        l->onTouchBegan = [this, n](Touch* t, Event*) {
            if (!n->hitTestWorld(t->getLocation())) return false;
            log.push_back(n->getName() + ".began");
            return true;
        };
        // There is no hit test for moves and ends: a claimed touch is logged wherever the finger
        // has gone.
        l->onTouchMoved = [this, n](Touch*, Event*) { log.push_back(n->getName() + ".moved"); };
        l->onTouchEnded = [this, n](Touch*, Event*) { log.push_back(n->getName() + ".ended"); };
        // Ties the listener's turn to the place of n in the drawing order; what is drawn later is
        // asked earlier.
        d->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return n;
    }
    Director* d = Director::getInstance();
    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(TouchTest, FrontMostSwallowingListenerTakesTheWholeTouch)
{
    // The boxes overlap from 50 to 100. With equal z orders the one added later is in front, so
    // (75, 75) belongs to "front".
    box("back", 0, 0, true);
    box("front", 50, 50, true);
    input::touchBegan(1, Vec2(75, 75));
    input::touchMoved(1, Vec2(80, 80));
    input::touchEnded(1, Vec2(80, 80));
    EXPECT_EQ(log, (Log{"front.began", "front.moved", "front.ended"}));
    log.clear();
    input::tap(Vec2(10, 10));  // only the back box is hit
    EXPECT_EQ(log, (Log{"back.began", "back.ended"}));
}

TEST_F(TouchTest, NonSwallowingListenersShareTheTouch)
{
    box("back", 0, 0, false);
    box("front", 50, 50, false);
    input::tap(Vec2(75, 75));
    EXPECT_EQ(log, (Log{"front.began", "back.began", "front.ended", "back.ended"}));
}

TEST_F(TouchTest, ZOrderAndChildrenDecideWhoIsInFront)
{
    // Drawn from back to front the order is under, behind, top, child: a negative z order puts a
    // child behind its parent, yet still with that parent in front of "under".
    Node* top = box("top", 0, 0, true, nullptr, 5);
    box("under", 0, 0, true, nullptr, 1);
    box("child", 0, 0, true, top);  // children draw over their parent
    box("behind", 0, 0, true, top, -1);
    input::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"child.began", "child.ended"}));
}

// The dispatcher keeps its front-most order between touches; every change of the graph that
// moves a node in front of another shows at the next touch.
TEST_F(TouchTest, TheFrontMostNodeFollowsEveryChangeOfTheGraph)
{
    Node* a = box("a", 0, 0, true);
    Node* b = box("b", 0, 0, true);
    // Reads just the first log entry. The boxes here swallow, so that entry names the front-most
    // one; "none" means that no listener logged the tap.
    auto frontMost = [this] {
        log.clear();
        input::tap(Vec2(10, 10));
        return log.empty() ? std::string("none") : log.front();
    };
    EXPECT_EQ(frontMost(), "b.began");
    a->setLocalZOrder(3);
    EXPECT_EQ(frontMost(), "a.began");
    scene->reorderChild(b, 5);
    EXPECT_EQ(frontMost(), "b.began");
    // The extra reference keeps b alive while it has no parent. Passing false for the cleanup
    // keeps its listener, which must answer again once b hangs under a. The release below is
    // possible because a then holds b.
    b->retain();
    b->removeFromParentAndCleanup(false);
    EXPECT_EQ(frontMost(), "a.began");
    a->addChild(b, -1);  // behind its new parent
    EXPECT_EQ(frontMost(), "a.began");
    b->setLocalZOrder(1);
    EXPECT_EQ(frontMost(), "b.began");
    b->release();
    // c sits in b, which sits in a, so it is drawn last of the three.
    box("c", 0, 0, true, b);
    EXPECT_EQ(frontMost(), "c.began");

    // A notification node is in front of the scene while it is set.
    Node* note = Node::create();
    // The listener is registered while note belongs to no running graph, so it must stay silent
    // until the node is set.
    box("note", 0, 0, true, note);
    EXPECT_EQ(frontMost(), "c.began");
    d->setNotificationNode(note);
    EXPECT_EQ(frontMost(), "note.began");
    d->setNotificationNode(nullptr);
    EXPECT_EQ(frontMost(), "c.began");

    // A fixed priority below 0 goes before the graph, above 0 after it.
    auto fixedAt = [this](int priority) {
        auto* fixed = EventListenerTouchOneByOne::create();
        // Logs and declines, so a tap goes on to the graph afterwards. With priority 10 it is not
        // even reached, since c has swallowed the tap by then.
        fixed->onTouchBegan = [this](Touch*, Event*) {
            log.push_back("fixed");
            return false;
        };
        d->getEventDispatcher()->addEventListenerWithFixedPriority(fixed, priority);
        return fixed;
    };
    EventListener* after = fixedAt(10);
    EXPECT_EQ(frontMost(), "c.began");
    d->getEventDispatcher()->removeEventListener(after);
    EventListener* before = fixedAt(-10);
    EXPECT_EQ(frontMost(), "fixed");
    d->getEventDispatcher()->removeEventListener(before);
    steps(1);  // the pool frees the removed listener: no order may still hold it
    EXPECT_EQ(frontMost(), "c.began");

    // Another running scene: its own later node is in front. The scene that leaves is kept, so
    // no listener goes with it.
    steps(1);  // the pool frees the notification node
    Scene* next = Scene::create();
    box("x", 0, 0, true, next);
    box("y", 0, 0, true, next);
    // The boxes of next have listeners already, but their scene is not running, so c still wins.
    EXPECT_EQ(frontMost(), "c.began");
    scene->retain();
    d->replaceScene(next);
    // The new scene takes over during this step; y was added after x and so lies in front of it.
    steps(1);
    EXPECT_EQ(frontMost(), "y.began");
    scene->release();
}

// A node that counts how often its children are listed, as the walk of the drawing order does.
class CountingNode : public Node {
public:
    const std::vector<Node*>& getChildren() const override
    {
        ++listed;
        return Node::getChildren();
    }
    // Mutable because getChildren is const and still has to count.
    mutable int listed = 0;
};

TEST_F(TouchTest, TouchesWalkTheGraphOnlyAfterItChanged)
{
    auto* panel = createObject<CountingNode>();
    scene->addChild(panel);
    box("a", 0, 0, false, panel);
    Node* b = box("b", 0, 0, false, panel);
    input::tap(Vec2(10, 10));
    // The first tap has to walk the graph to build the order. Without the check that this count is
    // above zero, the later comparison could pass with a counter that never moves.
    const int walked = panel->listed;
    EXPECT_GT(walked, 0);
    for (int i = 0; i < 5; ++i) {
        input::touchBegan(1, Vec2(10, 10));
        input::touchMoved(1, Vec2(20, 20));
        input::touchEnded(1, Vec2(20, 20));
    }
    d->getEventDispatcher()->dispatchCustomEvent("unheard");
    EXPECT_EQ(panel->listed, walked) << "nothing changed, yet the graph was walked again";
    // With z order -2 b falls behind a, so the order kept from before is stale and the next tap
    // must walk again.
    panel->reorderChild(b, -2);
    log.clear();
    input::tap(Vec2(10, 10));
    EXPECT_GT(panel->listed, walked);
    EXPECT_EQ(log, (Log{"a.began", "b.began", "a.ended", "b.ended"}));
}

TEST_F(TouchTest, FixedPriorityWrapsTheSceneGraph)
{
    box("node", 0, 0, false);
    auto fixed = [&](const std::string& name, int prio) {
        auto* l = EventListenerTouchOneByOne::create();
        // Returns false so that the touch travels on through the whole chain; the box does not
        // swallow either.
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        d->getEventDispatcher()->addEventListenerWithFixedPriority(l, prio);
    };
    // Registered in the reverse of the expected order, so the result can come from the priorities
    // alone.
    fixed("after", 10);
    fixed("before", -10);
    input::touchBegan(0, Vec2(10, 10));
    EXPECT_EQ(log, (Log{"before", "node.began", "after"}));
}

TEST_F(TouchTest, PausedAndRemovedListenersPerNodeRecursively)
{
    Node* panel = box("panel", 0, 0, false);
    box("inner", 0, 0, false, panel);
    EventDispatcher* ed = d->getEventDispatcher();
    // The flag includes the nodes below the panel, so inner goes quiet along with it.
    ed->pauseEventListenersForTarget(panel, true);
    input::tap(Vec2(10, 10));
    EXPECT_TRUE(log.empty());
    ed->resumeEventListenersForTarget(panel, false);  // the panel only
    input::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"panel.began", "panel.ended"}));
    log.clear();
    // Both are active again before the removal, which spares inner because its flag is false. That
    // inner still answers shows the removal stopped at the panel.
    ed->resumeEventListenersForTarget(panel, true);
    ed->removeEventListenersForTarget(panel, false);
    input::tap(Vec2(10, 10));
    EXPECT_EQ(log, (Log{"inner.began", "inner.ended"}));
}

TEST_F(TouchTest, AClaimedTouchEndsAtItsListenerEvenWhenRemovedFromUnder)
{
    Node* n = box("n", 0, 0, true);
    input::touchBegan(3, Vec2(10, 10));
    n->setVisible(false);  // no longer hit, but the touch is still its own
    // The end arrives far outside the box, whose node is hidden too. It is delivered by the claim
    // made at the start, not by a new hit test.
    input::touchEnded(3, Vec2(500, 500));
    EXPECT_EQ(log, (Log{"n.began", "n.ended"}));
}

TEST_F(TouchTest, TouchLocationsInViewHaveTheirOriginAtTheTop)
{
    Vec2 view;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        view = t->getLocationInView();
        return false;
    };
    d->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    input::touchBegan(0, Vec2(10, 40));
    Size win = d->getWinSize();
    // Only y is flipped: 40 from the bottom becomes the window height less 40 from the top, and
    // convertToGL turns it back.
    EXPECT_EQ(view, Vec2(10, win.height - 40));
    EXPECT_EQ(d->convertToGL(view), Vec2(10, 40));
}

// One row of the table below: setup gets the button and its parent, so a row can change either,
// and what labels a failure.
struct WidgetCase {
    const char* what;
    std::function<void(ui::Button*, Node* parent)> setup;
    bool clicked;
};

TEST_F(TouchTest, ButtonTapsRespectVisibilityEnabledAndScale)
{
    asset("b.png", engtest::pngBytes(40, 20));
    const WidgetCase cases[] = {
        {"plain", [](ui::Button*, Node*) {}, true},
        {"hidden ancestor", [](ui::Button*, Node* p) { p->setVisible(false); }, false},
        {"zero scale ancestor", [](ui::Button*, Node* p) { p->setScale(0); }, false},
        {"disabled", [](ui::Button* b, Node*) { b->setEnabled(false); }, false},
        {"not bright still takes taps", [](ui::Button* b, Node*) { b->setBright(false); }, true},
        {"touch off", [](ui::Button* b, Node*) { b->setTouchEnabled(false); }, false},
    };
    for (const auto& c : cases) {
        Node* parent = Node::create();
        scene->addChild(parent);
        ui::Button* b = ui::Button::create("b.png");
        b->setName("btn");
        b->setPosition(Vec2(100, 100));
        parent->addChild(b);
        int clicks = 0;
        b->addClickEventListener([&](Ref*) { ++clicks; });
        c.setup(b, parent);
        input::tap(Vec2(100, 100));
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
        // The next row puts its button at the same point, so this one has to go first. Its
        // listener also refers to clicks, which ends with this pass of the loop.
        parent->removeFromParent();
    }
}

TEST_F(TouchTest, ButtonReleasedOutsideIsCancelledAndShowsItsStates)
{
    asset("n.png", engtest::pngBytes(40, 20));
    asset("p.png", engtest::pngBytes(40, 20));
    asset("d.png", engtest::pngBytes(40, 20));
    ui::Button* b = ui::Button::create("n.png", "p.png", "d.png");
    b->setPosition(Vec2(100, 100));
    scene->addChild(b);
    std::vector<ui::TouchEventType> events;
    int clicks = 0;
    b->addTouchEventListener([&](Ref*, ui::TouchEventType t) { events.push_back(t); });
    b->addClickEventListener([&](Ref*) { ++clicks; });
    input::touchBegan(0, Vec2(100, 100));
    EXPECT_EQ(b->getStateName(), "pressed");
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    input::touchMoved(0, Vec2(300, 300));
    // The button covers 80 to 120 by 90 to 110, so the finger has left it and the pressed look
    // goes, though the touch stays claimed.
    EXPECT_EQ(b->getStateName(), "normal");
    input::touchEnded(0, Vec2(300, 300));
    // A release outside ends in CANCELED instead of ENDED, and a click is not sent.
    EXPECT_EQ(events, (std::vector<ui::TouchEventType>{ui::TouchEventType::BEGAN, ui::TouchEventType::MOVED,
                                                       ui::TouchEventType::CANCELED}));
    EXPECT_EQ(clicks, 0);
    // Changes the look alone; the table in the test above shows that such a button still takes
    // taps.
    b->setBright(false);
    EXPECT_EQ(b->getStateName(), "disabled");
    EXPECT_TRUE(b->getRendererDisabled()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    EXPECT_TRUE(b->getChildren().empty()) << "state images are not children";
}

TEST_F(TouchTest, TapNodeFindsNodesDepthFirstAndTapsTheirCentre)
{
    Node* a = box("a", 200, 200, true);
    box("target", 0, 0, true, a);
    EXPECT_TRUE(input::tapNode("target"));
    // target lies at (0, 0) inside a, so in the world it spans 200 to 300 and is tapped at (250,
    // 250). That point hits a as well, but the child is in front and swallows.
    EXPECT_EQ(log, (Log{"target.began", "target.ended"}));
    EXPECT_FALSE(input::tapNode("absent"));
}

}  // namespace
