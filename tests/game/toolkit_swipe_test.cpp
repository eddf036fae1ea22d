// Swipe directions from a finger's travel: the 2.5 mm dead zone, the four quarter sectors
// and the diagonals between them; the swipe tool laid over a node, driven by injected touches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/render/Screen.h"
#include "extension/utils/QVSwipeDirection.h"
#include "extension/utils/QVTouchDirectionTool.h"
#include "support/toolkit_env.h"

namespace {

TEST(SwipeDirectionTest, FlagsBySector)
{
    struct Case {
        const char* name;
        float dx, dy;
        bool swiped;
        int flags;
    };
    const Case cases[] = {
        {"2 mm up is too short", 0, 12.6f, false, 0},
        {"2.4 mm right is too short", 15.7f, 0, false, 0},
        {"2.6 mm right counts", 16.4f, 0, true, qv::SwipeRight},
        {"straight up", 0, 100, true, qv::SwipeUp},
        {"straight down", 0, -100, true, qv::SwipeDown},
        {"straight left", -100, 0, true, qv::SwipeLeft},
        {"straight right", 100, 0, true, qv::SwipeRight},
        {"just right of the up-right diagonal", 100, 99, true, qv::SwipeRight},
        {"just above the up-right diagonal", 99, 100, true, qv::SwipeUp},
        {"up-right diagonal", 100, 100, true, 0},
        {"up-left diagonal", -100, 100, true, 0},
        {"down-left diagonal", -100, -100, true, 0},
        {"down-right diagonal", 30, -30, true, 0},
        {"mostly left, a little down", -100, -20, true, qv::SwipeLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qv::SwipeResult r = qv::swipeDirection(eng::Vec2(c.dx, c.dy), 1, 1, 160);
        EXPECT_EQ(r.swiped, c.swiped);
        EXPECT_EQ(r.flags, c.flags);
    }
}

TEST(SwipeDirectionTest, LengthIsMeasuredInInchesOfTheScreen)
{
    // 20 points: 0.125 in at 160 dpi, 0.0625 in at 320 dpi, and back to 0.125 in with a
    // view scale of 2.
    EXPECT_TRUE(qv::swipeDirection(eng::Vec2(20, 0), 1, 1, 160).swiped);
    EXPECT_FALSE(qv::swipeDirection(eng::Vec2(20, 0), 1, 1, 320).swiped);
    EXPECT_TRUE(qv::swipeDirection(eng::Vec2(20, 0), 2, 2, 320).swiped);
    // A squeezed view: 30 points up count as 15 pixels (under 2.5 mm at 160 dpi).
    EXPECT_FALSE(qv::swipeDirection(eng::Vec2(0, 30), 1, 0.5f, 160).swiped);
    // The scales also tilt the angle: 100 right and 60 up with y doubled is up.
    EXPECT_EQ(qv::swipeDirection(eng::Vec2(100, 60), 1, 2, 160).flags, qv::SwipeUp);
}

TEST(SwipeDirectionTest, UnknownDensityDoesNotDivideByZero)
{
    for (int dpi : {0, -40}) {
        SCOPED_TRACE(dpi);
        qv::SwipeResult r = qv::swipeDirection(eng::Vec2(0, 100), 1, 1, dpi);
        EXPECT_TRUE(r.swiped);
        EXPECT_EQ(r.flags, qv::SwipeUp);
        EXPECT_FALSE(qv::swipeDirection(eng::Vec2(0, 12), 1, 1, dpi).swiped);  // as at 160 dpi
    }
}

}  // namespace

namespace {

class SwipeToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolkit_test::resetEngine(writable.path());
        eng::Screen::setDPI(160);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->step(1.0f / 60);
        base = eng::Node::create();
        base->setContentSize(eng::Size(100, 100));
        base->setPosition(100, 100);  // covers 100..200 both ways
        scene->addChild(base);
        tool = QVTouchDirectionTool::createWithBaseNode(base);
        tool->setTouchBeginCallback([this] { ++begun; });
        tool->setTouchEndCallback([this](int flags, QVTouchDirectionTool* t) {
            ended.push_back(flags);
            EXPECT_EQ(t, tool);
        });
    }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::Screen::reset();
    }
    void swipe(eng::Vec2 from, eng::Vec2 to)
    {
        eng::input::touchBegan(0, from);
        eng::input::touchMoved(0, (from + to) * 0.5f);
        eng::input::touchEnded(0, to);
    }

    toolkit_test::TempDir writable;
    eng::Scene* scene = nullptr;
    eng::Node* base = nullptr;
    QVTouchDirectionTool* tool = nullptr;
    int begun = 0;
    std::vector<int> ended;
};

TEST_F(SwipeToolTest, LiesOverItsBaseNode)
{
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getParent(), base);
    EXPECT_EQ(tool->getBaseNode(), base);
    EXPECT_EQ(tool->getContentSize(), eng::Size(100, 100));
    EXPECT_EQ(QVTouchDirectionTool::createWithBaseNode(nullptr), nullptr);
}

TEST_F(SwipeToolTest, ReportsTheDirectionOnRelease)
{
    struct Case {
        const char* name;
        eng::Vec2 from, to;
        std::vector<int> ended;
    };
    const Case cases[] = {
        {"up", {150, 150}, {150, 250}, {QVTouchDirectionTool::TouchDirectionUp}},
        {"left, off the node", {150, 150}, {20, 160}, {QVTouchDirectionTool::TouchDirectionLeft}},
        {"down", {150, 190}, {140, 110}, {QVTouchDirectionTool::TouchDirectionDown}},
        {"diagonal", {120, 120}, {180, 180}, {0}},
        {"2 mm", {150, 150}, {150, 162}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        begun = 0;
        ended.clear();
        swipe(c.from, c.to);
        EXPECT_EQ(begun, 1);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(tool->getTouchBeganLocation(), c.from);
    }
}

TEST_F(SwipeToolTest, TouchesOutsideTheNodeAreNotTaken)
{
    swipe(eng::Vec2(50, 50), eng::Vec2(50, 200));
    EXPECT_EQ(begun, 0);
    EXPECT_TRUE(ended.empty());
    tool->setTouchEnabled(false);
    swipe(eng::Vec2(150, 150), eng::Vec2(150, 250));
    EXPECT_EQ(begun, 0);
}

TEST_F(SwipeToolTest, ViewScaleAndDensityMeasureTheSwipe)
{
    eng::GLView* view = eng::GLView::create("toolkit");
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
    eng::Director::getInstance()->setOpenGLView(view);
    eng::Screen::setDPI(320);
    swipe(eng::Vec2(150, 150), eng::Vec2(170, 150));  // 40 pixels: 1/8 inch
    EXPECT_EQ(ended, (std::vector<int>{QVTouchDirectionTool::TouchDirectionRight}));
    ended.clear();
    eng::Screen::setDPI(0);  // unknown density: no division by zero
    swipe(eng::Vec2(150, 150), eng::Vec2(150, 130));
    EXPECT_EQ(ended, (std::vector<int>{QVTouchDirectionTool::TouchDirectionDown}));
    eng::Director::getInstance()->setOpenGLView(nullptr);
}

}  // namespace
