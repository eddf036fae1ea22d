// The drag helper over a tool icon: which drags match a target, what a delegate's lock does
// to the rest of the drag, and how the glide home restores the tool's enabled state; and
// the older twin tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "extension/utils/DragToRectTool.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "support/foundation_env.h"

namespace {

// Turns delegate calls into short texts so that a test can compare a whole drag with one list. It
// can also lock the helper from inside a match, as a level would do to keep a tool at its target.
struct Recorder : DragToRectToolDelegateHelper {
    std::vector<std::string> calls;
    bool lockOnMatch = false;
    QVDragToRectToolHelper* helper = nullptr;
    void pickTool(int no) override { calls.push_back("pick " + std::to_string(no)); }
    void toolMatch(int no, eng::Node* end) override
    {
        // The end node is null when the match came from a plain rectangle, hence the word "null"
        // in its place.
        calls.push_back("match " + std::to_string(no) + " " + (end ? end->getName() : std::string("null")));
        // Set during the callback, while the helper is still going through its targets, so the
        // lock takes effect in the middle of one move.
        if (lockOnMatch && helper) helper->bBusy = true;
    }
    // Moves are left out of the list, which keeps the expected lists down to pick, match and
    // reset.
    void toolMove(int) override {}
    void resetTool(int no, float d) override
    {
        // The time is written in whole tenths, cut off and not rounded: 0.3 becomes "reset 7 3"
        // for tool 7.
        calls.push_back("reset " + std::to_string(no) + " " + std::to_string(static_cast<int>(d * 10)));
    }
    int count(const std::string& prefix) const
    {
        int n = 0;
        // Searching backwards from position 0 can only find the prefix at the very start. So
        // "match" counts hits on both targets, while "match 7 A" counts those on A alone.
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

// One 20 x 20 icon at (30, 30) and two targets on the same square from 200 to 250 on both axes, so
// a single drag can reach both targets at once.
class DragHelper : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        auto* director = eng::Director::getInstance();
        director->setOpenGLView(eng::GLView::createWithRect("test", eng::Rect(0, 0, 320, 480)));
        scene = eng::Scene::create();
        director->runWithScene(scene);
        icon = eng::Sprite::create();
        icon->setContentSize(eng::Size(20, 20));
        // This is the home point. The helper glides back here even after a test moves the icon
        // with setPosition(), so the icon is placed before the helper is made.
        icon->setPosition(eng::Vec2(30, 30));
        scene->addChild(icon);
        helper = QVDragToRectToolHelper::createWithBaseNode(icon);
        helper->setDelegate(&recorder);
        helper->setNo(7);
        recorder.helper = helper;
        for (const char* name : {"A", "B"}) {
            eng::Node* target = eng::Node::create();
            target->setName(name);
            target->setContentSize(eng::Size(50, 50));
            target->setPosition(eng::Vec2(200, 200));  // lower-left corner: anchor (0, 0)
            scene->addChild(target);
            targets.push_back(target);
        }
        step();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    static void step(int frames = 1)
    {
        // Thirty frames make half a second, which the tests use to let a glide home finish.
        for (int i = 0; i < frames; ++i) eng::Director::getInstance()->step(1.0f / 60);
    }
    // Picks the icon at its centre and moves the finger so that the icon's centre lands on `to`.
    void dragTo(const eng::Vec2& to, bool lift = true)
    {
        // Starting the touch exactly on the icon's position leaves no offset between finger and
        // icon, so the icon ends up at the point passed in.
        const eng::Vec2 from = icon->getPosition();
        eng::input::touchBegan(1, from);
        // A single move event, so the targets are tested at one place only and the counts do not
        // depend on the path.
        eng::input::touchMoved(1, to);
        // With lift false the finger stays down, and the caller has to end touch 1 before the next
        // drag.
        if (lift) eng::input::touchEnded(1, to);
    }

    eng::Scene* scene = nullptr;
    eng::Sprite* icon = nullptr;
    QVDragToRectToolHelper* helper = nullptr;
    std::vector<eng::Node*> targets;
    // Given to the helper by address. As a fixture member it outlives TearDown(), where the
    // director is reset.
    Recorder recorder;
};

TEST_F(DragHelper, EndNodeMatchRules)
{
    struct Case {
        const char* what;
        bool matchRect;
        eng::Vec2 to;
        bool matches;
    };
    // The target covers 200 to 250. At (195, 195) the icon's box spans 185 to 205 and overlaps it
    // although the centre is outside, so only the overlap rule matches. At (200, 200) the centre
    // lies on the border, which counts as inside.
    const Case cases[] = {
        {"anchor inside", false, {225, 225}, true},
        {"anchor on the edge", false, {200, 200}, true},
        {"boxes overlap only, overlap off", false, {195, 195}, false},
        {"boxes overlap only, overlap on", true, {195, 195}, true},
        {"far away, overlap on", true, {100, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.calls.clear();
        helper->setMatchRect(c.matchRect);
        helper->setEndRectNode({targets[0]});
        dragTo(c.to);
        EXPECT_EQ(recorder.count("match 7 A"), c.matches ? 1 : 0);
        // The next case picks the icon up where it lies, so it has to be home again first.
        step(30);  // glide home
        EXPECT_EQ(icon->getPosition(), eng::Vec2(30, 30));
    }
}

TEST_F(DragHelper, EndRectangleMatchReportsNoNode)
{
    helper->setEndRect(eng::Rect(200, 200, 50, 50));
    // Setting a rectangle leaves the newer match mode off; the match then carries no node.
    EXPECT_FALSE(helper->getNewMatchMode());
    dragTo({220, 220});
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pick 7", "match 7 null", "reset 7 3"}));
}

TEST_F(DragHelper, SeveralTargetsMatchInOneMoveUnlessTheDelegateLocks)
{
    helper->setEndRectNode({nullptr, targets[0], targets[1]});  // a name not found in the layout
    dragTo({220, 220}, false);
    EXPECT_EQ(recorder.count("match"), 2);
    // Ends the drag left open above, so that the icon can glide home before the locked run.
    eng::input::touchEnded(1, {220, 220});

    step(30);
    recorder.calls.clear();
    recorder.lockOnMatch = true;
    dragTo({220, 220});
    // Locked at the first target: the second is not tested, and the release neither reports
    // a reset nor glides the icon home.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pick 7", "match 7 A"}));
    step(30);
    EXPECT_EQ(icon->getPosition(), eng::Vec2(220, 220));
    // The lock also marks the drag as stopped, which is why the icon stays at the target.
    EXPECT_TRUE(helper->bMoveStopped);
}

TEST_F(DragHelper, TouchesRefusedWhileBusyOrDisabled)
{
    // Variant 0 is busy but enabled, variant 1 is free but disabled: either state alone must
    // refuse the touch, before a pick is even reported.
    for (int variant = 0; variant < 2; ++variant) {
        recorder.calls.clear();
        helper->bBusy = variant == 0;
        helper->setBEnable(variant != 0 ? false : true);
        dragTo({100, 100});
        EXPECT_TRUE(recorder.calls.empty()) << variant;
        EXPECT_EQ(icon->getPosition(), eng::Vec2(30, 30));
    }
}

TEST_F(DragHelper, GlideHomeRestoresTheEnabledStateOfItsStart)
{
    icon->setPosition(eng::Vec2(90, 90));
    helper->backToOrigin();
    // The glide switches the tool off while it runs, so that it cannot be picked up on the way.
    EXPECT_FALSE(helper->getBEnable());
    step(30);
    EXPECT_TRUE(helper->getBEnable());
    EXPECT_EQ(icon->getPosition(), eng::Vec2(30, 30));

    // Disabled before the glide begins, so the end of the glide must put back "disabled" and not
    // simply switch the tool on.
    helper->setBEnable(false);
    icon->setPosition(eng::Vec2(90, 90));
    helper->backToOrigin();
    step(30);
    EXPECT_FALSE(helper->getBEnable());
}

TEST_F(DragHelper, ReleaseWithoutGlideWhenAskedToStay)
{
    helper->bBackOnRelease = false;
    dragTo({100, 100});
    step(30);
    EXPECT_EQ(icon->getPosition(), eng::Vec2(100, 100));
    // The reset is reported even without a glide, unlike after a lock, where the release reports
    // nothing.
    EXPECT_EQ(recorder.count("reset"), 1);
}

// The older twin: end-rectangle matching by the anchor point only, always home on release.
struct TwinRecorder : DragToRectToolDelegate {
    // This delegate receives only the tool's number, with no end node and no time. Moves are
    // recorded here as well, since the tests send one move per drag.
    std::vector<std::string> calls;
    void pickTool(int no) override { calls.push_back("pick " + std::to_string(no)); }
    void toolMatch(int no) override { calls.push_back("match " + std::to_string(no)); }
    void toolMove(int no) override { calls.push_back("move " + std::to_string(no)); }
    void resetTool(int no) override { calls.push_back("reset " + std::to_string(no)); }
};

TEST_F(DragHelper, OlderTwinMatchesTheAnchorInItsRectangleAndAlwaysGlidesHome)
{
    eng::Sprite* old = eng::Sprite::create();
    old->setContentSize(eng::Size(20, 20));
    // Well away from the fixture's icon at (30, 30), so a touch on one does not pick up the other.
    old->setPosition(eng::Vec2(30, 300));
    scene->addChild(old);
    DragToRectTool* tool = DragToRectTool::createWithBaseNode(old);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(DragToRectTool::createWithBaseNode(nullptr), nullptr);
    TwinRecorder twin;
    tool->setDelegate(&twin);
    tool->setNo(3);
    tool->setEndRect(eng::Rect(200, 200, 50, 50));

    struct Case {
        const char* what;
        eng::Vec2 to;
        std::vector<std::string> calls;
    };
    // Both drags overlap the rectangle, but (195, 195) keeps the centre outside 200 to 250, so
    // "match" is missing from the second list while the reset still comes.
    const Case cases[] = {
        {"anchor inside", {225, 225}, {"pick 3", "move 3", "match 3", "reset 3"}},
        {"boxes overlap only", {195, 195}, {"pick 3", "move 3", "reset 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        twin.calls.clear();
        eng::input::touchBegan(2, old->getPosition());
        eng::input::touchMoved(2, c.to);
        EXPECT_EQ(old->getPosition(), c.to);
        eng::input::touchEnded(2, c.to);
        EXPECT_EQ(twin.calls, c.calls);
        // Checked before any frame has passed: the release itself switches the tool off.
        EXPECT_FALSE(tool->getBEnable()) << "no touches during the glide";
        step(30);
        EXPECT_EQ(old->getPosition(), eng::Vec2(30, 300));
        EXPECT_TRUE(tool->getBEnable());
    }

    tool->setBAutoMatch(false);
    twin.calls.clear();
    eng::input::touchBegan(2, old->getPosition());
    eng::input::touchMoved(2, {225, 225});
    eng::input::touchEnded(2, {225, 225});
    EXPECT_EQ(twin.calls, (std::vector<std::string>{"pick 3", "move 3", "reset 3"})) << "auto-match off";
    // The glide changes the enabled flag itself, so it is waited out before the flag is set by
    // hand below.
    step(30);

    tool->setBEnable(false);
    twin.calls.clear();
    eng::input::touchBegan(2, old->getPosition());
    eng::input::touchMoved(2, {225, 225});
    eng::input::touchEnded(2, {225, 225});
    EXPECT_TRUE(twin.calls.empty()) << "a disabled tool takes no touch";
    EXPECT_EQ(old->getPosition(), eng::Vec2(30, 300));
}

}  // namespace
