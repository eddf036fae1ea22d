/*
 * Checks how nodes map points between local, parent and world space, how children are sorted,
 * found, entered and freed, and what a hit test needs. Transform tests use nodes outside a scene
 * and run no frame. Lifecycle and teardown tests first give the director a scene and then step it.
 * A created node has one reference owned by the autorelease pool, so a test that steps and still
 * needs the node keeps it through a parent or retain.
 */
#include <algorithm>
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

class NodeTest : public EngineTest {};

void expectNear(const Vec2& got, const Vec2& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

struct TransformCase {
    const char* what;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Vec2 local;
    Vec2 world;
};

TEST_F(NodeTest, NodeToWorldFollowsAnchorScaleRotation)
{
    // Third row: the anchor sits at local (50, 25), so the point (100, 50) lies (50, 25) away from
    // it; scaled by 2 and 3 that is (100, 75), and the position (100, 100) brings it to (200,
    // 175). Last row: the pivot stays at (50, 50), and the corner doubles its distance from it to
    // land at (-50, -50).
    const TransformCase cases[] = {
        {"plain offset", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {5, 5}, {15, 25}},
        {"anchor centre moves the origin", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, false, {0, 0}, {50, 75}},
        {"scale pivots on the anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 3, 0, false, {100, 50}, {200, 175}},
        {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {1, 0}, {0, -1}},
        {"rotation about the anchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, false, {20, 10}, {50, 40}},
        {"ignore anchor places the corner", {10, 10}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, true, {0, 0}, {10, 10}},
        {"ignore anchor still pivots scale", {0, 0}, {0.5f, 0.5f}, {100, 100}, 2, 2, 0, true, {0, 0}, {-50, -50}},
    };
    for (const auto& c : cases) {
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        expectNear(n->convertToWorldSpace(c.local), c.world, c.what);
        // The way back must undo the way there, so a row needs a non-zero scale on both axes.
        expectNear(n->convertToNodeSpace(c.world), c.local, c.what);
    }
}

TEST_F(NodeTest, NestedTransformsCompose)
{
    Node* parent = Node::create();
    parent->setPosition(100, 0);
    parent->setScale(2);
    parent->setRotation(-90);  // counter-clockwise
    Node* child = Node::create();
    child->setPosition(10, 0);
    child->setContentSize(Size(4, 4));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    parent->addChild(child);
    // child origin: (10,0) - anchor (2,2) = (8,-2) in parent; scaled (16,-4); rotated 90 ccw (4,16).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(104, 16), "origin");
    // Measured from the anchor, the child's own size drops out: (10, 0) scaled is (20, 0), turned
    // 90 counter-clockwise (0, 20), plus the parent's (100, 0).
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(100, 20), "anchor point");
}

TEST_F(NodeTest, BoundingBoxIsAxisAlignedInParentSpace)
{
    Node* n = Node::create();
    n->setContentSize(Size(10, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    n->setRotation(90);
    // A quarter turn swaps the sides, so the 10 by 20 node covers 20 by 10 around its centre (100,
    // 100), which puts the corner at (90, 95).
    Rect r = n->getBoundingBox();
    EXPECT_NEAR(r.origin.x, 90, 1e-3);
    EXPECT_NEAR(r.origin.y, 95, 1e-3);
    EXPECT_NEAR(r.size.width, 20, 1e-3);
    EXPECT_NEAR(r.size.height, 10, 1e-3);
}

TEST_F(NodeTest, ChildrenSortByZThenInsertion)
{
    Node* p = Node::create();
    auto add = [&](const char* name, int z) {
        Node* c = Node::create();
        c->setName(name);
        p->addChild(c, z);
        return c;
    };
    add("a", 1);
    Node* b = add("b", -1);
    add("c", 1);
    add("d", 0);
    auto names = [&] {
        std::string s;
        for (Node* c : p->getChildren()) s += c->getName();
        return s;
    };
    EXPECT_EQ(names(), "bdac");
    b->setLocalZOrder(1);  // moves behind the other z 1 children
    EXPECT_EQ(names(), "dacb");
    // A reorder to the same z still counts as a fresh arrival: a goes behind c and b, turning dacb
    // into dcba.
    p->reorderChild(p->getChildByName("a"), 1);
    EXPECT_EQ(names(), "dcba");
}

TEST_F(NodeTest, LookupsAndRemoval)
{
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c, 0, "kid");
    Node* g = Node::create();
    g->setName("grandkid");
    c->addChild(g, 0, 7);
    EXPECT_EQ(p->getChildByName("kid"), c);
    EXPECT_EQ(p->getChildByName("grandkid"), nullptr) << "only direct children";
    EXPECT_EQ(c->getChildByTag(7), g);
    EXPECT_EQ(p->findDescendantByName("grandkid"), g);
    EXPECT_EQ(g->getParent(), c);
    // g now has three references: the pool's, c's and this one. Removal takes c's away, which
    // leaves two; no frame runs here, so the pool still holds its own.
    g->retain();
    g->removeFromParent();
    EXPECT_EQ(g->getParent(), nullptr);
    EXPECT_EQ(c->getChildrenCount(), 0u);
    EXPECT_EQ(g->getReferenceCount(), 2u) << "the pool's and ours; the parent's is gone";
    g->release();
    p->removeChildByName("nobody");
    EXPECT_TRUE(logContains("no child named nobody"));
}

// Records lifecycle callbacks by node name. Set log before the node enters a running scene, since
// the callbacks write through it, and keep the vector alive while the node can still enter or
// exit.
class Tracker : public Node {
public:
    ENG_CREATE_FUNC(Tracker)
    void onEnter() override
    {
        Node::onEnter();
        log->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override
    {
        Node::onEnterTransitionDidFinish();
        log->push_back(getName() + ".done");
    }
    void onExit() override
    {
        Node::onExit();
        log->push_back(getName() + ".exit");
    }
    std::vector<std::string>* log = nullptr;
};

TEST_F(NodeTest, ChildrenEnterFirstAndLateChildrenEnterAtOnce)
{
    std::vector<std::string> log;
    Scene* s = Scene::create();
    Tracker* parent = Tracker::create();
    parent->setName("parent");
    parent->log = &log;
    Tracker* kid = Tracker::create();
    kid->setName("kid");
    kid->log = &log;
    parent->addChild(kid);
    s->addChild(parent);
    Director::getInstance()->runWithScene(s);
    steps(1);
    // Each override logs after the base call, which has already reached the children.
    EXPECT_EQ(log, (std::vector<std::string>{"kid.enter", "parent.enter", "kid.done", "parent.done"}));
    log.clear();
    Tracker* late = Tracker::create();
    late->setName("late");
    late->log = &log;
    parent->addChild(late);
    // The parent is already running, so addChild itself brings the newcomer on stage and both
    // callbacks come without a step.
    EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.done"}));
    EXPECT_TRUE(late->isRunning());
    log.clear();
    // The pool let go of parent at the step above, so the scene holds the last reference; without
    // this retain, removal would free parent and kid before isRunning is read.
    parent->retain();
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"kid.exit", "late.exit", "parent.exit"}));
    EXPECT_FALSE(kid->isRunning());
    parent->release();
}

TEST_F(NodeTest, HitTestNeedsVisibleAncestorsAndNonZeroScale)
{
    Node* root = Node::create();
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    n->setPosition(5, 5);
    root->addChild(n);
    EXPECT_TRUE(n->hitTestWorld(Vec2(10, 10)));
    EXPECT_FALSE(n->hitTestWorld(Vec2(16, 10)));
    root->setVisible(false);
    EXPECT_FALSE(n->hitTestWorld(Vec2(10, 10)));
    root->setVisible(true);
    // A zero scale flattens the node, and no inverse transform exists to bring the point into
    // local space, so the answer must be no.
    root->setScaleY(0);
    EXPECT_FALSE(n->hitTestWorld(Vec2(10, 10)));
}

// Freeing a running tree paused each child against a list of every paused node and every
// listener: 200,000 children took 17 s. The cost must grow with the tree, not its square;
// checked as the ratio of two sizes (best of three), so the machine's speed does not matter.
// How the cost grows with the width is measured by bench/node_bench.cpp; here, that a wide
// running tree with touch listeners goes away whole.
TEST_F(NodeTest, FreeingAWideRunningTreeLeavesNothingBehind)
{
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    steps(1);
    Node* parent = Node::create();
    scene->addChild(parent);
    // Indices divisible by 4 become buttons: 20000 / 4 = 5000, and each brings one touch listener,
    // which is the count expected below.
    for (int i = 0; i < 20000; ++i) parent->addChild(i % 4 ? Node::create() : ui::Button::create("", "", ""));
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(EventListenerTouchOneByOne::kListenerID),
              5000u);
    parent->removeFromParentAndCleanup(true);
    steps(1);  // the pool frees the tree
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->listenerCount(EventListenerTouchOneByOne::kListenerID),
              0u);
}

}  // namespace
