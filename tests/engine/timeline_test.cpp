/*
 * Plays timelines built from JSON text and checks frames, node properties and callbacks at exact
 * instants. The fixture puts the loaded layout in a running scene and runs its timeline as an
 * action on the layout's root; a test then picks a frame range and moves time on with steps. Frame
 * events are gathered as "name@frame" strings, so the vector shows both what fired and in which
 * order. Two tests parse their own data to reach extreme frame numbers and rates, and the last
 * calls the parser without the engine fixture.
 */
#include <limits>
#include "EngineFixture.h"

using namespace eng;
using engtest::EngineTest;

namespace {

// At 10 fps a step of 0.1 s is one frame, which the tests rely on. Two events share frame 2 so
// that their order is checked too. The opacity track names no node and therefore acts on the node
// that runs the timeline, here the root.
const char* kLayout = R"({
  "root": {"name": "root", "children": [{"name": "arrow"}]},
  "fps": 10,
  "animations": [{"name": "intro", "start": 0, "end": 4}, {"name": "idle", "start": 5, "end": 7, "loop": true}],
  "events": [{"frame": 0, "name": "begin"}, {"frame": 2, "name": "hit"}, {"frame": 2, "name": "hit2"},
             {"frame": 4, "name": "done"}, {"frame": 5, "name": "idleStart"}],
  "tracks": [
    {"node": "arrow", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 4, "value": [40, 80]}]},
    {"node": "arrow", "property": "visible", "keys": [{"frame": 0, "value": true}, {"frame": 3, "value": false}]},
    {"property": "opacity", "keys": [{"frame": 5, "value": 0}, {"frame": 7, "value": 255}]}
  ]
})";

class TimelineTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        asset("Ccs/Anim.csb", kLayout);
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        steps(1);
        root = LayoutLoader::createNode("Ccs/Anim.csb");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use root
        // and tl without a null check.
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        tl = createTimeline("Ccs/Anim.csb");
        ASSERT_NE(tl, nullptr);
        root->runAction(tl);
        // Has to be set before a test calls play, because play fires the events of the start frame
        // at once.
        tl->setFrameEventCallback(
            [this](const std::string& name, int frame) { events.push_back(name + "@" + std::to_string(frame)); });
    }
    Scene* scene = nullptr;
    Node* root = nullptr;
    ActionTimeline* tl = nullptr;
    std::vector<std::string> events;
};

using Names = std::vector<std::string>;

TEST_F(TimelineTest, PlaysOnceFiringFrameEventsAndTheEndCallbacks)
{
    int ends = 0, last = 0;
    tl->setAnimationEndCallFunc("intro", [&] { ++ends; });
    tl->setLastFrameCallFunc([&] { ++last; });
    ASSERT_TRUE(tl->play("intro", false));
    EXPECT_EQ(events, (Names{"begin@0"}));
    steps(2, 0.1f);  // 10 frames per second: frame 2
    EXPECT_EQ(events, (Names{"begin@0", "hit@2", "hit2@2"}));
    Node* arrow = root->getChildByName("arrow");
    // Frame 2 is half way between the keys at 0 and 4, so (40, 80) gives (20, 40).
    EXPECT_EQ(arrow->getPosition(), Vec2(20, 40));
    EXPECT_TRUE(arrow->isVisible());
    steps(1, 0.1f);
    EXPECT_FALSE(arrow->isVisible()) << "visibility holds until the next key";
    steps(1, 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(last, 1);
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(arrow->getPosition(), Vec2(40, 80));
    steps(5, 0.1f);
    EXPECT_EQ(tl->getCurrentFrame(), 4) << "stays on its last frame";
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, LoopingRepeatsAndCompletesEachRun)
{
    int ends = 0;
    tl->setAnimationEndCallFunc("idle", [&] { ++ends; });
    ASSERT_TRUE(tl->play("idle", true));
    EXPECT_EQ(root->getOpacity(), 0);
    steps(1, 0.1f);
    // Frame 6 is half way from 0 to 255. The 127.5 is expected as 128, so it is rounded, not cut
    // off.
    EXPECT_EQ(root->getOpacity(), 128);
    steps(1, 0.1f);  // frame 7 is frame 5 of the next run
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tl->getCurrentFrame(), 5);
    steps(1, 0.5f);  // two and a half runs in one step
    // A run spans two frames, 5 to 7. Five frames on from frame 5 complete two runs and leave one
    // frame over: ends goes from 1 to 3 and the frame is 6.
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(tl->getCurrentFrame(), 6);
    // One event comes from play itself and one from each of the three wraps.
    EXPECT_EQ(std::count(events.begin(), events.end(), "idleStart@5"), 4);
    EXPECT_TRUE(tl->isPlaying());
}

TEST_F(TimelineTest, UnknownNamesPlayNothingAndCallbacksReplay)
{
    EXPECT_FALSE(tl->play("nope", true));
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_TRUE(logContains("no animation named nope"));
    EXPECT_TRUE(tl->isAnimationInfoExists("idle"));
    EXPECT_EQ(tl->getAnimationInfo("idle").endIndex, 7);
    EXPECT_TRUE(tl->getAnimationInfo("idle").loop);
    // The end of the intro starts the idle loop.
    tl->setAnimationEndCallFunc("intro", [&] { tl->play("idle", true); });
    tl->play("intro", false);
    steps(4, 0.1f);
    // play was called inside the end callback of the intro, so finishing the intro must not stop
    // or rename the animation that has just begun.
    EXPECT_EQ(tl->getPlayingName(), "idle");
    EXPECT_TRUE(tl->isPlaying());
    EXPECT_EQ(tl->getCurrentFrame(), 5);
}

// Spans and offsets between frames near the int limits overflowed in 32 bits.
TEST_F(TimelineTest, FramesAtTheIntLimitsPlayAndInterpolate)
{
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    auto data = std::make_shared<TimelineData>();
    std::string err;
    ASSERT_TRUE(parseTimeline(R"({"fps": 10, "tracks": [{"node": "arrow", "property": "position", "keys": [
        {"frame": -2147483648, "value": [0, 0]}, {"frame": 2147483647, "value": [100, 200]}]}]})",
                              data.get(), &err))
        << err;
    auto* edge = ActionTimeline::create(data);
    Node* arrow = root->getChildByName("arrow");
    // The track names "arrow" and the action runs on arrow itself, so the name has to match the
    // target and not just nodes below it.
    arrow->runAction(edge);
    edge->gotoFrameAndPlay(0, 0, false);  // frame 0 is applied at once
    // Frame 0 lies 2^31 of 2^32 - 1 frames into the span, a hair over one half, hence the
    // tolerance.
    EXPECT_NEAR(arrow->getPosition().x, 50, 0.01);
    EXPECT_NEAR(arrow->getPosition().y, 100, 0.01);
    edge->gotoFrameAndPlay(lo, hi, true);
    steps(3, 0.1f);
    EXPECT_EQ(edge->getCurrentFrame(), lo + 3);
    EXPECT_TRUE(edge->isPlaying());
    // Two steps reach hi. The other three must leave the frame there, as one more would not fit an
    // int.
    edge->gotoFrameAndPlay(hi - 2, hi, false);
    steps(5, 0.1f);
    EXPECT_EQ(edge->getCurrentFrame(), hi);
    EXPECT_FALSE(edge->isPlaying());
}

// A damaged fps made one step walk two billion frames one by one.
TEST_F(TimelineTest, AHugeJumpFiresItsEventsInOrderAndEndsAtOnce)
{
    auto data = std::make_shared<TimelineData>();
    std::string err;
    ASSERT_TRUE(parseTimeline(R"({"fps": 1e30, "events": [{"frame": 1000000000, "name": "late"},
        {"frame": 5, "name": "early"}], "tracks": [{"node": "arrow", "property": "rotation", "keys": [
        {"frame": 0, "value": 0}, {"frame": 2147483647, "value": 90}]}]})",
                              data.get(), &err))
        << err;
    auto* jump = ActionTimeline::create(data);
    Node* arrow = root->getChildByName("arrow");
    arrow->runAction(jump);
    std::vector<std::string> fired;
    jump->setFrameEventCallback([&](const std::string& name, int frame) {
        fired.push_back(name + "@" + std::to_string(frame));
        // Properties are applied up to the event's frame before its callback runs: the rotation
        // here is about 41.91, not yet the final 90.
        if (name == "late") {
            EXPECT_NEAR(arrow->getRotation(), 90 * (1e9 / 2147483647.0), 0.01);
        }
    });
    jump->gotoFrameAndPlay(0, std::numeric_limits<int>::max(), false);
    steps(1);
    // The text lists "late" first, so the firing order comes from the frame numbers.
    EXPECT_EQ(fired, (Names{"early@5", "late@1000000000"}));
    EXPECT_EQ(jump->getCurrentFrame(), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90);
    EXPECT_FALSE(jump->isPlaying());
}

TEST(TimelineParse, BrokenTimelinesAreRefused)
{
    TimelineData d;
    std::string err;
    EXPECT_FALSE(parseTimeline("[]", &d, &err));
    EXPECT_FALSE(parseTimeline(R"({"animations": [{"name": "x", "start": 5, "end": 2}]})", &d, &err));
    // d has been through two refused parses by now, and must still come out with no animations and
    // the default rate.
    EXPECT_TRUE(parseTimeline(R"({"root": {}})", &d, &err)) << "a layout without timelines has an empty one";
    EXPECT_TRUE(d.animations.empty());
    EXPECT_EQ(d.fps, 60);
}

}  // namespace
