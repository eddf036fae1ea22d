// The prepare-fishing checkpoint played as a player plays it on the packaged sample assets:
// three parts placed, the rod panel opened by picking up its tool, two parts on the rod, the
// line traced point by point with a finger, the last part, and the bait button, to the win;
// and the tracing rules.
#include "Game/Checkpoint/PrepareFishing/PrepareFishingLayer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "platform/AndroidLog.h"
#include "support/checkpoint_env.h"

namespace {

const int kCheckpoint = 1012;

class PrepareFishing : public checkpoint_test::CheckpointEnv {
protected:
    void TearDown() override
    {
        // The opener is set through a static call, so it does not end with the fixture. The last
        // test installs one for 12, and without this reset it would still be in place for whatever
        // opens that level next. Passing nullptr where none was installed is the normal case for
        // the other tests.
        qv::CheckpointBase::setLevelOpener(12, nullptr);
        CheckpointEnv::TearDown();
    }
    static qv::PrepareFishingLayer* level() { return levelAs<qv::PrepareFishingLayer>(); }
    static QVDragToRectToolHelper* tool(int id) { return trayTool(id); }
    void startPlay()
    {
        ASSERT_NE(open(kCheckpoint), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(1.0f);
    }
    // Picks the tool up and puts it back without dropping it anywhere.
    void pickOnly(int id)
    {
        ASSERT_NE(tool(id), nullptr) << id;
        // The position is read once and used for both touches, so the finger goes down and up on
        // the same point and no drop target comes into play.
        const eng::Vec2 at = worldPosition(tool(id)->getBaseNode());
        eng::input::touchBegan(1, at);
        eng::input::touchEnded(1, at);
    }
    void placeFirstParts()
    {
        // Tool ids and part nodes share their number, so tool 220 goes onto SpritePart220. The
        // enabled check sits inside the loop because a tool must be marked before its own drag,
        // and the wait after each drop gives the level time to mark the next.
        for (int id = 220; id <= 222; ++id) {
            ASSERT_NE(tool(id), nullptr) << id;
            EXPECT_TRUE(tool(id)->getBEnable()) << id;
            drag(tool(id), find("SpritePart" + std::to_string(id)));
            wait(0.4f);
        }
        // Tool 223 is not dragged to a part: picking it up is what opens the rod panel. The longer
        // wait lets the panel finish opening, since parts 224 and 225 are dropped on it next.
        pickOnly(223);
        wait(1.5f);
        drag(tool(224), find("SpritePart224"));
        wait(0.4f);
        drag(tool(225), find("SpritePart225"));
        wait(0.4f);
    }
    // One finger from `from` to `to` (world points of the two nodes).
    static void trace(eng::Node* from, eng::Node* to)
    {
        eng::input::touchBegan(2, worldPosition(from));
        // The finger jumps to the target in a single move. The move is what reaches a point, not
        // the lift, so the end touch at the same place merely lets go.
        eng::input::touchMoved(2, worldPosition(to));
        eng::input::touchEnded(2, worldPosition(to));
    }
    void traceLine()
    {
        // The line starts on the reel and each stretch begins where the one before ended: reel to
        // ButtonLine1, ButtonLine1 to ButtonLine2, and so on. Starting all four from the reel
        // would stop after the first, because a touch is claimed at the point reached last.
        eng::Node* at = find("SpriteYGControl");
        for (int k = 1; k <= 4; ++k) {
            eng::Node* next = find("ButtonLine" + std::to_string(k));
            trace(at, next);
            at = next;
            wait(0.1f);
        }
        wait(0.5f);
    }
};

TEST_F(PrepareFishing, WholeCheckpointToTheWin)
{
    startPlay();
    qv::PrepareFishingLayer* l = level();
    EXPECT_EQ(l->getStepId(), 1);
    EXPECT_FALSE(find("SpriteFishingRod")->isVisible());
    placeFirstParts();
    EXPECT_EQ(l->getStepId(), 2) << "picking up the panel's tool opened it";
    EXPECT_TRUE(find("SpriteFishingRod")->isVisible());
    EXPECT_FLOAT_EQ(find("SpriteFishingRod")->getScale(), 1.0f);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("SpritePart221"))->getTextureFileName(),
              "Images/ui/diaoyu/1zhunbei/zb_piece_221_on.png");
    EXPECT_EQ(l->getLineStart(), find("SpriteYGControl"));
    EXPECT_EQ(l->getLineTarget(), find("ButtonLine1"));
    EXPECT_TRUE(find("SpriteMoveHint")->isVisible()) << "the finger shows the way";

    traceLine();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(find("SpriteLine" + std::to_string(k))->isVisible()) << k;
        EXPECT_EQ(find("SpriteLine" + std::to_string(k))->getOpacity(), 255) << k;
    }
    // A null start is how the level reports that the line is finished. The hint finger goes with
    // it and tool 226 is marked.
    EXPECT_EQ(l->getLineStart(), nullptr);
    EXPECT_FALSE(find("SpriteMoveHint")->isVisible());
    EXPECT_TRUE(tool(226)->getBEnable()) << "the last part is marked";
    drag(tool(226), find("SpritePart226"));
    wait(0.6f);
    // The panel has shrunk to scale 0 by now, but the step is checked after a further second,
    // because step 3 is expected once the closing has run its course.
    EXPECT_FLOAT_EQ(find("SpriteFishingRod")->getScale(), 0.0f);
    EXPECT_FALSE(find("SpriteFrameBG")->isVisible());
    wait(1.0f);
    EXPECT_EQ(l->getStepId(), 3);
    pickOnly(227);
    wait(0.6f);
    EXPECT_FLOAT_EQ(find("SpriteFishingRod")->getScale(), 1.0f);
    EXPECT_TRUE(checkpoint()->toolsBarLayer->getTools().empty()) << "the tray empties";
    ASSERT_TRUE(eng::input::tapNode("ButtonBait"));
    EXPECT_TRUE(find("SpriteBait")->isVisible());
    EXPECT_FALSE(find("ButtonBait")->isVisible());
    wait(0.5f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    // The two opening sounds and the single closing one match the panel's course in this test:
    // opened by tool 223, closed after part 226, opened again by tool 227.
    EXPECT_EQ(effects("sound/full_game_in.mp3"), 2u);
    EXPECT_EQ(effects("sound/full_game_out.mp3"), 1u);
}

TEST_F(PrepareFishing, TracingStartsOnThePointReachedLastAndSurvivesLiftingTheFinger)
{
    startPlay();
    placeFirstParts();
    qv::PrepareFishingLayer* l = level();
    eng::Node* rod = find("SpriteFishingRod");
    eng::Node* reel = find("SpriteYGControl");
    eng::Node* first = find("ButtonLine1");
    const struct {
        eng::Vec2 offset;  // from the reel, in the rod's points
        bool claimed;
    } starts[] = {{{0, 0}, true}, {{19, 0}, true}, {{0, -19.5f}, true}, {{20, 0}, false}, {{15, 15}, false}};
    for (const auto& s : starts) {
        // The offset is added in the rod's own space and then converted, so the distances hold
        // whatever the position or scale of the panel on the screen.
        const eng::Vec2 at = rod->convertToWorldSpace(reel->getPosition() + s.offset);
        eng::input::touchBegan(2, at);
        EXPECT_EQ(l->isTracing(), s.claimed) << s.offset.x << "," << s.offset.y;
        eng::input::touchEnded(2, at);
        EXPECT_FALSE(l->isTracing());
    }
    eng::input::touchBegan(2, worldPosition(reel));
    // The move stops 25 points beside ButtonLine1, outside the reach, and the finger is then
    // lifted exactly on it. The target must stay the same, which shows that lifting on a point
    // does not count as reaching it.
    eng::input::touchMoved(2, rod->convertToWorldSpace(first->getPosition() + eng::Vec2(25, 0)));
    eng::input::touchEnded(2, worldPosition(first));
    EXPECT_EQ(l->getLineTarget(), first) << "not reached yet";
    trace(reel, first);
    EXPECT_EQ(l->getLineStart(), first);
    wait(1.0f);  // the finger is lifted for a while
    trace(reel, find("ButtonLine2"));
    EXPECT_FALSE(find("SpriteLine2")->isVisible()) << "the next touch must start at the point reached last";
    trace(first, find("ButtonLine2"));
    EXPECT_TRUE(find("SpriteLine2")->isVisible());
    EXPECT_EQ(l->getLineTarget(), find("ButtonLine3"));
}

TEST_F(PrepareFishing, DropsWithoutATargetDoNothingAndAMissingSegmentIsPassedOver)
{
    qv::CheckpointBase::setLevelOpener(12, [](qv::CheckpointBase* cp) -> eng::Node* {
        qv::PrepareFishingLayer* layer = qv::PrepareFishingLayer::layerWithCSLoader();
        // The segment is taken out after the layer has been loaded and before initAndOpen, so the
        // level starts up without it. The opener has to be installed before startPlay, which opens
        // the checkpoint.
        layer->findDescendantByName("SpriteLine4")->removeFromParent();
        cp->addChild(layer);
        layer->initAndOpen(cp);
        return layer;
    });
    startPlay();
    qv::PrepareFishingLayer* l = level();
    // A null target stands for a drop that hit nothing. The part stays hidden and the tool stays
    // enabled, so placeFirstParts can still place it from the beginning.
    l->toolMatch(220, nullptr);
    EXPECT_FALSE(find("SpritePart220")->isVisible());
    EXPECT_TRUE(tool(220)->getBEnable());
    placeFirstParts();
    // Clearing here ties the first log check to the call that follows. The log is not cleared
    // again before the second check, which is told apart by the function name it looks for.
    platform::clearAndroidLog();
    l->onClickButtonLine(4);
    EXPECT_TRUE(platform::androidLogContains(eng::kAssertLogTag, "function:onClickButtonLine"))
        << "a point beyond the line";
    traceLine();
    EXPECT_TRUE(find("SpriteLine3")->isVisible());
    EXPECT_TRUE(platform::androidLogContains(eng::kAssertLogTag, "function:TouchMoved"))
        << "the fourth point has no segment";
    EXPECT_EQ(l->getLineStart(), nullptr) << "the line is done";
    ASSERT_TRUE(tool(226)->getBEnable()) << "its stretch is passed over: the last part is marked";
    drag(tool(226), find("SpritePart226"));
    // This is the 0.6 and 1.0 seconds of the full playthrough in one wait: the panel must close
    // and the step must change before tool 227 can open it again.
    wait(1.6f);
    pickOnly(227);
    wait(0.6f);
    ASSERT_TRUE(eng::input::tapNode("ButtonBait"));
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint)) << "and the level can be won";
}

}  // namespace
