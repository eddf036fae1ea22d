// The template's tutorial hints driven by frame ticks: the tap hint's finger pulsing over its
// point, the drag hint's finger tilting, sliding from start to end and coming back, hints kept
// by name, hidden and shown again from the start.
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "support/foundation_env.h"
#include "support/template_screen_env.h"
#include "template/screens/GameGuideLayer.h"
#include "template/ui/QVCSLoader.h"

namespace {

class GameGuide : public template_test::ScreenEnv {
protected:
    // The guides join the scene before its first frame.
    void SetUp() override
    {
        GameEnv::SetUp();
        useSamples();
        showScene();
        guides = GameGuideLayer::create();
        // Moved off the origin, so a hint's world points differ from its local ones.
        guides->setPosition(eng::Vec2(40, 30));
        scene->addChild(guides);
        step();
    }
    eng::Vec2 worldOf(eng::Node* finger) const
    {
        return finger->getParent()->convertToWorldSpace(finger->getPosition());
    }
    static void expectNear(const eng::Vec2& a, const eng::Vec2& b)
    {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
    }

    GameGuideLayer* guides = nullptr;
};

// The tap hint: the finger sits over the world point at scale 0.5, shrinks to 0.3 in half a
// second and grows back, forever; hidden it stops at 0.5, invisible.
TEST_F(GameGuide, TapHintPulsesOverItsPointUntilHidden)
{
    guides->showClickGuide(eng::Vec2(200, 300), "tap");
    GameGuideNode* guide = guides->getGuide("tap");
    ASSERT_NE(guide, nullptr);
    eng::Node* finger = guide->getFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->isVisible());
    expectNear(worldOf(finger), eng::Vec2(200, 300));
    EXPECT_FLOAT_EQ(finger->getScale(), 0.5f);
    step(30);
    EXPECT_NEAR(finger->getScale(), 0.3f, 1e-4f);
    step(30);
    EXPECT_NEAR(finger->getScale(), 0.5f, 1e-4f);
    step(15);
    EXPECT_NEAR(finger->getScale(), 0.4f, 1e-3f);  // the second pulse under way
    guides->hideGuide("tap");
    EXPECT_FALSE(finger->isVisible());
    EXPECT_FLOAT_EQ(finger->getScale(), 0.5f);
    step(30);
    EXPECT_FLOAT_EQ(finger->getScale(), 0.5f);
}

// The drag hint from (100, 100) to (300, 100): tilt -10 (to the right), 0.5 s of scale and
// turn, then 0.5 s of slide (200 points at 400 per second), a fade, a pause, and back at
// the start upright at scale 0.9 for the next round.
TEST_F(GameGuide, DragHintSlidesFromStartToEndAndStartsAgain)
{
    const eng::Vec2 start(100, 100), end(300, 100);
    guides->showMoveGuide(start, end, "drag");
    auto* guide = dynamic_cast<GameMoveGuideNode*>(guides->getGuide("drag"));
    ASSERT_NE(guide, nullptr);
    eng::Node* finger = guide->getFinger();
    ASSERT_NE(finger, nullptr);
    EXPECT_FLOAT_EQ(guide->getSpeed(), 400.0f);
    EXPECT_FLOAT_EQ(guide->getTilt(), -10.0f);
    expectNear(worldOf(finger), start);
    step(12);
    EXPECT_NEAR(finger->getScale(), 0.6f, 1e-4f);
    step(18);
    EXPECT_NEAR(finger->getRotation(), -10.0f, 1e-3f);
    expectNear(worldOf(finger), start);
    step(15);
    const eng::Vec2 halfway = worldOf(finger);
    EXPECT_GT(halfway.x, 200.0f);  // eased out: past the middle at half time
    EXPECT_LT(halfway.x, 300.0f);
    step(15);
    expectNear(worldOf(finger), end);
    step(6);
    EXPECT_EQ(finger->getOpacity(), 0);
    step(30);  // the pause ends: back at the start, upright, scale 0.9, fading in
    expectNear(worldOf(finger), start);
    EXPECT_FLOAT_EQ(finger->getRotation(), 0.0f);
    step(6);
    EXPECT_EQ(finger->getOpacity(), 255);
    step(12);  // the next round's scale to 0.6 from 0.9
    EXPECT_NEAR(finger->getScale(), 0.6f, 1e-4f);
    step(60);

    guides->hideGuide("drag");
    EXPECT_FALSE(finger->isVisible());
    expectNear(worldOf(finger), start);
    EXPECT_FLOAT_EQ(finger->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(finger->getRotation(), 0.0f);
    EXPECT_EQ(finger->getOpacity(), 255);
    step(60);
    expectNear(worldOf(finger), start);  // stopped
}

// A hint shown again without hideGuide starts from the beginning: the drag hint faded out and
// turned at the end of its slide is upright, opaque and at its start, and runs its round; the
// tap hint caught small pulses from 0.5 again.
TEST_F(GameGuide, HintShownAgainWithoutHidingStartsFromTheBeginning)
{
    const eng::Vec2 start(100, 100), end(300, 100);
    guides->showMoveGuide(start, end, "drag");
    eng::Node* finger = guides->getGuide("drag")->getFinger();
    ASSERT_NE(finger, nullptr);
    step(66);  // slid, faded out
    ASSERT_EQ(finger->getOpacity(), 0);
    ASSERT_NEAR(finger->getRotation(), -10.0f, 1e-3f);
    guides->showMoveGuide(start, end, "drag");
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getOpacity(), 255);
    EXPECT_FLOAT_EQ(finger->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(finger->getScale(), 0.9f);
    expectNear(worldOf(finger), start);
    step(30);
    EXPECT_NEAR(finger->getRotation(), -10.0f, 1e-3f);
    EXPECT_EQ(finger->getOpacity(), 255);
    step(30);
    expectNear(worldOf(finger), end);
    EXPECT_EQ(finger->getOpacity(), 255) << "visible all through its slide";

    guides->showClickGuide(eng::Vec2(200, 300), "tap");
    eng::Node* tapFinger = guides->getGuide("tap")->getFinger();
    ASSERT_NE(tapFinger, nullptr);
    step(30);
    ASSERT_NEAR(tapFinger->getScale(), 0.3f, 1e-4f);
    guides->showClickGuide(eng::Vec2(200, 300), "tap");
    EXPECT_FLOAT_EQ(tapFinger->getScale(), 0.5f);
    step(30);
    EXPECT_NEAR(tapFinger->getScale(), 0.3f, 1e-4f);
    step(30);
    EXPECT_NEAR(tapFinger->getScale(), 0.5f, 1e-4f);
}

// Tilt by direction (left 10, right -10, none 0), and a drag hint that starts where it ends
// runs its round without moving.
TEST_F(GameGuide, DragHintTiltFollowsTheDirection)
{
    struct Case {
        const char* name;
        eng::Vec2 end;
        float tilt;
    };
    for (const Case& c : {Case{"left", {20, 300}, 10}, Case{"right", {220, 40}, -10}, Case{"still", {120, 150}, 0}}) {
        SCOPED_TRACE(c.name);
        guides->showMoveGuide(eng::Vec2(120, 150), c.end, c.name);
        auto* guide = dynamic_cast<GameMoveGuideNode*>(guides->getGuide(c.name));
        ASSERT_NE(guide, nullptr);
        EXPECT_FLOAT_EQ(guide->getTilt(), c.tilt);
    }
    eng::Node* still = guides->getGuide("still")->getFinger();
    for (int i = 0; i < 120; ++i) {
        step();
        expectNear(worldOf(still), eng::Vec2(120, 150));
    }
}

// A hint shown again under its name keeps its first positions and starts its animation over;
// an unknown name hides nothing; hideAll hides every hint.
TEST_F(GameGuide, HintsAreKeptByNameWithTheirFirstPositions)
{
    guides->showClickGuide(eng::Vec2(50, 60), "tap");
    guides->showMoveGuide(eng::Vec2(100, 100), eng::Vec2(100, 300), "drag");
    step(20);
    guides->hideGuide("nothing");
    eng::Node* tap = guides->getGuide("tap")->getFinger();
    eng::Node* drag = guides->getGuide("drag")->getFinger();
    EXPECT_TRUE(tap->isVisible());
    EXPECT_TRUE(drag->isVisible());

    guides->hideAll();
    EXPECT_FALSE(tap->isVisible());
    EXPECT_FALSE(drag->isVisible());
    guides->showClickGuide(eng::Vec2(250, 250), "tap");
    EXPECT_EQ(guides->getGuide("tap")->getFinger(), tap);
    EXPECT_TRUE(tap->isVisible());
    expectNear(worldOf(tap), eng::Vec2(50, 60));
    step(30);
    EXPECT_NEAR(tap->getScale(), 0.3f, 1e-4f);  // the pulse started over

    guides->showMoveGuide(eng::Vec2(0, 0), eng::Vec2(10, 10), "drag");
    auto* guide = dynamic_cast<GameMoveGuideNode*>(guides->getGuide("drag"));
    EXPECT_FLOAT_EQ(guide->getTilt(), 0.0f);  // still the first positions' straight-up drag
    expectNear(worldOf(drag), eng::Vec2(100, 100));
}

// A layout naming the layer gets a guide layer; without the finger's layout the hints show
// nothing and the file is logged.
TEST_F(GameGuide, LayoutsEmbedTheLayerAndAMissingFingerShowsNothing)
{
    asset("Guide.csb", R"({"type": "Layout", "version": 1, "root": {"type": "Node", "name": "root",
        "children": [{"type": "Layer", "customClass": "GameGuideLayerReader", "name": "guides"}]}})");
    eng::FileUtils::getInstance()->setResourceRoot(assets.path());
    eng::Node* root = qv::QVCSLoader::createNode("Guide.csb");
    ASSERT_NE(root, nullptr);
    auto* embedded = dynamic_cast<GameGuideLayer*>(root->getChildByName("guides"));
    ASSERT_NE(embedded, nullptr);
    scene->addChild(root);
    embedded->showClickGuide(eng::Vec2(10, 10), "tap");
    embedded->showMoveGuide(eng::Vec2(10, 10), eng::Vec2(90, 10), "drag");
    EXPECT_TRUE(
        eng::logContains(std::string("template: layout ") + GameGuideNode::kFingerFile + " could not be loaded"));
    EXPECT_EQ(embedded->getGuide("tap")->getFinger(), nullptr);
    EXPECT_EQ(embedded->getGuide("drag")->getFinger(), nullptr);
    step(60);
    embedded->hideAll();
}

}  // namespace
