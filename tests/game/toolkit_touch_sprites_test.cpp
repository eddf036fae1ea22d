// Touch helpers driven by injected touches: the touchable sprite's hit square, dragging and
// delegate reports; the two-node background scroller; the segment clipper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "extension/utils/LineCutOut.h"
#include "extension/utils/QVAutoRollBackground.h"
#include "extension/utils/QVTouchableSprite.h"
#include "support/toolkit_env.h"

using toolkit_test::TempDir;

namespace {

struct Recorder : QVTouchableSpriteDelegate {
    std::vector<std::string> calls;
    void spriteTouchBegan(QVTouchableSprite*) override { calls.push_back("began"); }
    void spriteTouchMoved(QVTouchableSprite*) override { calls.push_back("moved"); }
    void spriteTouchEnded(QVTouchableSprite*) override { calls.push_back("ended"); }
};

class TouchSpritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit_test::resetEngine(writable.path(), images.path());
        images.writePng("box.png", 40, 40);
        images.writePng("wide.png", 160, 20);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }

    QVTouchableSprite* boxAt(float x, float y, eng::Node* parent = nullptr)
    {
        QVTouchableSprite* s = QVTouchableSprite::spriteWithFileName("box.png");
        s->setPosition(x, y);
        s->setDelegate(&recorder);
        (parent ? parent : scene)->addChild(s);
        return s;
    }

    TempDir writable, images;
    eng::Scene* scene = nullptr;
    Recorder recorder;
};

TEST_F(TouchSpritesTest, TouchableSpriteAnswersInAHundredPointSquare)
{
    // A 40 x 40 sprite centred at (200, 200): the square runs from 150 to 250.
    QVTouchableSprite* box = boxAt(200, 200);
    EXPECT_EQ(box->getRect().origin, eng::Vec2(-30, -30));
    EXPECT_EQ(box->getRect().size, eng::Size(100, 100));
    struct Case {
        float x, y;
        bool claimed;
    };
    const Case cases[] = {
        {200, 200, true}, {151, 249, true}, {250, 150, true}, {149, 200, false}, {200, 251, false}, {260, 260, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        recorder.calls.clear();
        eng::input::touchBegan(0, eng::Vec2(c.x, c.y));
        EXPECT_EQ(box->isTouching(), c.claimed);
        EXPECT_EQ(recorder.calls, c.claimed ? std::vector<std::string>{"began"} : std::vector<std::string>{});
        eng::input::touchCancelled(0, eng::Vec2(c.x, c.y));
    }
    // Content larger than 100 keeps its own size on that side.
    QVTouchableSprite* wide = QVTouchableSprite::spriteWithFileName("wide.png");
    EXPECT_EQ(wide->getRect().origin, eng::Vec2(0, -40));
    EXPECT_EQ(wide->getRect().size, eng::Size(160, 100));
}

TEST_F(TouchSpritesTest, DraggingMovesTheSpriteByTheFingersChange)
{
    eng::Node* layer = eng::Node::create();
    layer->setPosition(50, 10);
    layer->setScale(2);
    scene->addChild(layer);
    QVTouchableSprite* box = boxAt(100, 100, layer);  // world centre (250, 210)
    eng::input::touchBegan(0, eng::Vec2(250, 210));
    eng::input::touchMoved(0, eng::Vec2(270, 190));  // 20 right, 20 down in the world
    eng::input::touchMoved(0, eng::Vec2(290, 190));
    eng::input::touchEnded(0, eng::Vec2(290, 190));
    EXPECT_EQ(box->getPosition(), eng::Vec2(120, 90));  // halved by the parent's scale
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    EXPECT_FALSE(box->isTouching());
}

TEST_F(TouchSpritesTest, FixedSpritesReportOnlyBeganAndCancel)
{
    QVTouchableSprite* box = boxAt(200, 200);
    box->setMovable(false);
    eng::input::touchBegan(0, eng::Vec2(200, 200));
    eng::input::touchMoved(0, eng::Vec2(230, 230));
    eng::input::touchEnded(0, eng::Vec2(230, 230));
    EXPECT_EQ(box->getPosition(), eng::Vec2(200, 200));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began"}));
    EXPECT_TRUE(box->isTouching());  // a fixed sprite's release is not reported

    recorder.calls.clear();
    eng::input::touchBegan(1, eng::Vec2(200, 200));
    eng::input::touchCancelled(1, eng::Vec2(200, 200));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "ended"}));
    EXPECT_FALSE(box->isTouching());
}

TEST_F(TouchSpritesTest, DisabledOrHiddenSpritesTakeNoTouch)
{
    eng::Node* parent = eng::Node::create();
    scene->addChild(parent);
    QVTouchableSprite* box = boxAt(200, 200, parent);
    box->setTouchEnabled(false);
    eng::input::tap(eng::Vec2(200, 200));
    box->setTouchEnabled(true);
    parent->setVisible(false);
    eng::input::tap(eng::Vec2(200, 200));
    EXPECT_TRUE(recorder.calls.empty());
    parent->setVisible(true);
    eng::input::tap(eng::Vec2(200, 200));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "ended"}));
    // Off the stage the listener is gone; back on the stage it is there again.
    box->retain();
    box->removeFromParentAndCleanup(false);
    recorder.calls.clear();
    eng::input::tap(eng::Vec2(200, 200));
    EXPECT_TRUE(recorder.calls.empty());
    scene->addChild(box);
    box->release();
    eng::input::tap(eng::Vec2(200, 200));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(TouchSpritesTest, ClaimedTouchesAreSwallowed)
{
    boxAt(200, 200);
    int below = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    eng::input::tap(eng::Vec2(200, 200));  // on the sprite
    EXPECT_EQ(below, 0);
    eng::input::tap(eng::Vec2(20, 20));  // elsewhere
    EXPECT_EQ(below, 1);
}

TEST_F(TouchSpritesTest, MissingImageMakesNoSprite)
{
    EXPECT_EQ(QVTouchableSprite::spriteWithFileName("nothing.png"), nullptr);
}

TEST_F(TouchSpritesTest, BackgroundPairScrollsWithoutAGap)
{
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    a->setContentSize(eng::Size(50, 10));
    a->setScale(2);  // 100 points wide
    b->setContentSize(eng::Size(50, 10));
    scene->addChild(a);
    scene->addChild(b);
    qv::QVAutoRollBackground::setBackgroundRoll(a, b, 50);
    EXPECT_EQ(b->getScaleX(), 2.0f);
    EXPECT_EQ(b->getPositionX(), 100.0f);
    struct Check {
        float seconds, ax, bx;
    };
    const Check checks[] = {{1, -50, 50}, {1, 100, 0}, {1, 50, -50}, {1, 0, 100}};
    for (const auto& c : checks) {
        eng::Director::getInstance()->advanceTime(c.seconds);
        EXPECT_NEAR(a->getPositionX(), c.ax, 0.05);
        EXPECT_NEAR(b->getPositionX(), c.bx, 0.05);
    }
    EXPECT_TRUE(a->isScheduled(qv::QVAutoRollBackground::kScheduleKey));
}

TEST_F(TouchSpritesTest, BackgroundScrollerKeepsTheSecondNodeWhileItRuns)
{
    eng::Node* a = eng::Node::create();
    a->setContentSize(eng::Size(100, 10));
    scene->addChild(a);
    eng::Node* b = eng::Node::create();
    b->retain();
    qv::QVAutoRollBackground::setBackgroundRoll(a, b, 10);
    EXPECT_EQ(b->getReferenceCount(), 3u);  // ours, the pool's and the scroller's
    step();
    EXPECT_EQ(b->getReferenceCount(), 2u);
    a->unschedule(qv::QVAutoRollBackground::kScheduleKey);
    step();
    EXPECT_EQ(b->getReferenceCount(), 1u);
    b->release();
}

TEST(LineCutOutTest, RegionCodes)
{
    const eng::Vec2 min(0, 0), max(10, 10);
    struct Case {
        eng::Vec2 p;
        int code;
    };
    const Case cases[] = {
        {{5, 5}, 0},  {{-1, 5}, 1},  {{11, 5}, 2},   {{5, -1}, 4},
        {{5, 11}, 8}, {{-1, -1}, 5}, {{11, 11}, 10}, {{0, 10}, 0},  // edges are inside
    };
    for (const auto& c : cases) EXPECT_EQ(LineCutOut::encode(c.p, min, max), c.code);
}

// The clipped part as its two end points, in either order (the clipper may swap them).
::testing::AssertionResult sameSegment(const eng::Rect& r, eng::Vec2 a, eng::Vec2 b)
{
    eng::Vec2 p(r.origin.x, r.origin.y), q(r.origin.x + r.size.width, r.origin.y + r.size.height);
    auto near = [](eng::Vec2 u, eng::Vec2 v) { return u.distance(v) < 1e-4f; };
    if ((near(p, a) && near(q, b)) || (near(p, b) && near(q, a))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << p.x << "," << p.y << ")-(" << q.x << "," << q.y << ")";
}

TEST(LineCutOutTest, ClippedSegments)
{
    const eng::Rect box(0, 0, 10, 10);
    struct Case {
        const char* name;
        eng::Vec2 p1, p2, a, b;
    };
    const Case cases[] = {
        {"inside", {2, 3}, {8, 7}, {2, 3}, {8, 7}},
        {"enters from the left", {-5, 5}, {5, 5}, {0, 5}, {5, 5}},
        {"leaves to the right", {5, 5}, {15, 5}, {5, 5}, {10, 5}},
        {"diagonal through both corners", {-5, -5}, {15, 15}, {0, 0}, {10, 10}},
        {"vertical from below", {5, -5}, {5, 5}, {5, 0}, {5, 5}},
        {"vertical through", {5, -5}, {5, 15}, {5, 0}, {5, 10}},
        {"steep line through top and bottom", {4, -10}, {6, 20}, {4 + 2.0f / 3, 0}, {6 - 2.0f / 3, 10}},
        {"horizontal along the top edge", {-3, 10}, {13, 10}, {0, 10}, {10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameSegment(LineCutOut::lineClip(box, c.p1, c.p2), c.a, c.b));
    }
    // A segment inside comes back exactly as given.
    EXPECT_EQ(LineCutOut::lineClip(box, {2, 3}, {8, 7}), eng::Rect(2, 3, 6, 4));
    // Once the first point is inside and the second is not, they trade places.
    EXPECT_EQ(LineCutOut::lineClip(box, {5, 5}, {15, 5}), eng::Rect(10, 5, -5, 0));
}

TEST(LineCutOutTest, MissedSegmentsGiveTheZeroRectangle)
{
    const eng::Rect box(0, 0, 10, 10);
    struct Case {
        const char* name;
        eng::Vec2 p1, p2;
    };
    const Case cases[] = {
        {"entirely left", {-9, 1}, {-2, 8}},
        {"entirely above", {1, 12}, {9, 15}},
        {"passes the corner outside", {-5, 8}, {3, 16}},
        {"below and to the right", {20, -5}, {30, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineCutOut::lineClip(box, c.p1, c.p2), eng::Rect::ZERO);
    }
}

}  // namespace
