// The car-repairing checkpoint played as a player plays it on the packaged sample assets: the
// bonnet tapped open, four screws out, the battery swapped, the screws back in, both wires,
// water through the funnel, the fuel flap opened with the key, the cap tapped off and on, and
// the win. Also the order rules: screws one by one, red before blue, funnel before bucket,
// and a tap beside an arrow keeps it waiting.
#include <algorithm>

#include "Game/Checkpoint/CarRepairing/CarRepairingLayer.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "support/checkpoint_env.h"

namespace {

// Drives level 1019 with simulated touches and then reads the layer's state and the scene nodes.
// Two kinds of input cover the play: a tap on the arrow that waits, and a tool dragged from the
// tray onto its targets. playToTheEnd() alternates them by itself, while the order tests call them
// one at a time to try a wrong target first. Each test has to open the level and leave the intro
// before any input, and waits after each act so that its animation ends before the next one.
class CarRepairing : public checkpoint_test::CheckpointEnv {
protected:
    // Looked up again at each call, so no pointer is kept between acts. The result is null when no
    // checkpoint is open or its layer is of another type.
    qv::CarRepairingLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::CarRepairingLayer*>(cp->getLevelLayer()) : nullptr;
    }
    // An ASSERT that fails in here leaves only this helper, not the calling test.
    void startPlay()
    {
        ASSERT_NE(open(1019), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
        wait(0.2f);
    }
    // Drags the tool over its targets until one takes it.
    void use(QVDragToRectToolHelper* tool, std::vector<eng::Node*> targets = {})
    {
        // Without explicit targets the tool's own end nodes are used, in their order; the order
        // tests pass a list to aim at a chosen node.
        if (targets.empty()) targets = tool->getEndRectNodes();
        eng::Vec2 at = worldPosition(tool->getBaseNode());
        eng::input::touchBegan(1, at);
        for (eng::Node* target : targets) {
            const auto& done = level()->getDoneNodes();
            // Nodes already served are passed over, so the second use of the pliers goes to the
            // wire still open. The release happens at the last point reached, or where the tool
            // was picked up if nothing was left to visit.
            if (target == nullptr || std::find(done.begin(), done.end(), target) != done.end()) continue;
            at = worldCentre(target);
            eng::input::touchMoved(1, at);
        }
        eng::input::touchEnded(1, at);
        wait(0.5f);
    }
    // The result tells only that a visible arrow was there and got a tap, not that the level acted
    // on it.
    bool tapArrow()
    {
        eng::Node* arrow = level()->getTapArrow();
        if (arrow == nullptr || !arrow->isVisible()) return false;
        eng::input::tap(worldCentre(arrow));
        return true;
    }
    // Plays until the result screen shows; what was done, in order ("tap" or a tool id).
    std::vector<std::string> playToTheEnd()
    {
        std::vector<std::string> acts;
        // The guard ends the loop when the level gets stuck. A pass takes 3 s at most (0.5 s in
        // use() plus 2.5 s), so 200 passes are at most 600 s of game time for the 20 acts a full
        // play needs.
        for (int guard = 0; guard < 200 && !congratulationShown(); ++guard) {
            // A waiting arrow goes before any tool, which keeps the recorded order the same from
            // run to run.
            if (tapArrow()) {
                acts.push_back("tap");
                wait(2.5f);
                continue;
            }
            if (QVDragToRectToolHelper* tool = usableTool()) {
                acts.push_back(std::to_string(tool->getNo()));
                use(tool);
                wait(2.5f);
                continue;
            }
            // Neither an arrow nor a tool is ready, so an animation is still running.
            wait(0.5f);
        }
        return acts;
    }
};

TEST_F(CarRepairing, WholeLevelFromTheBonnetToTheWin)
{
    qv::CheckpointBase* cp = nullptr;
    ASSERT_NE(cp = open(1019), nullptr);
    eng::ui::Button* more = cp->commonUILayer->getMoreButton();
    // Read before the intro is left, because leaving it moves the button up by 75 scaled units.
    const float moreY = more->getPositionY();
    leaveIntro();
    wait(0.2f);
    EXPECT_FLOAT_EQ(more->getPositionY(), moreY + 75 * qv::scale);
    ASSERT_NE(level()->getTapArrow(), nullptr);
    EXPECT_EQ(level()->getTapArrow()->getName(), "jiantou_kai");
    EXPECT_TRUE(cp->toolsBarLayer->getTools().empty()) << "no tools before the bonnet opens";

    const std::vector<std::string> acts = playToTheEnd();
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(1019));
    EXPECT_TRUE(level()->isEnded());
    // The four screws out, the battery, the four screws in, two wires, then funnel and bucket with
    // one tool. The tap after 705 takes the cap off and the last tap puts it back on.
    const std::vector<std::string> expected = {"tap", "701", "701", "701", "701", "702", "701", "701", "701", "701",
                                               "703", "703", "704", "704", "tap", "705", "tap", "706", "707", "tap"};
    EXPECT_EQ(acts, expected);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(find("luosi" + std::to_string(k))->isVisible()) << k;
    EXPECT_TRUE(find("xindianchi")->isVisible());
    EXPECT_FALSE(find("jiudianchi")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("lanxian"))->getTextureFileName(),
              "Images/ui/xiuqy/tool/xiu_dh_dianxianlan4.png");
    EXPECT_TRUE(find("chegai_close")->isVisible()) << "the flap closed again";
    EXPECT_FALSE(find("YouXiangPanel")->isVisible());
    EXPECT_EQ(effects("sound/crowd_happy.mp3"), 1u);

    // Ended: a late drop changes nothing and no arrow waits.
    const std::size_t done = level()->getDoneNodes().size();
    // Calls the match directly, without a touch, so the refusal must come from the layer itself
    // and not from a disabled tool.
    level()->toolMatch(701, find("luosi1"));
    EXPECT_EQ(level()->getDoneNodes().size(), done);
    EXPECT_EQ(level()->getTapArrow(), nullptr);
}

TEST_F(CarRepairing, ScrewsWiresAndWaterGoInTheirOrder)
{
    startPlay();
    ASSERT_TRUE(tapArrow());
    wait(2.5f);
    EXPECT_EQ(level()->getStatus(), 1);
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    QVDragToRectToolHelper* gun = tray->getDragNode(701);
    ASSERT_TRUE(gun->getBEnable());
    // The drag passes over screws 3 and 2 and is released on 2; neither may count while screw 1 is
    // still in.
    use(gun, {find("luosi3"), find("luosi2")});
    EXPECT_TRUE(level()->getDoneNodes().empty()) << "screw 1 first";
    use(gun, {find("luosi1")});
    wait(2.0f);
    EXPECT_EQ(level()->getScrewIndex(), 2);
    EXPECT_FALSE(find("luosi1")->isVisible());
    for (int k = 2; k <= 4; ++k) {
        use(gun, {find("luosi" + std::to_string(k))});
        wait(2.0f);
    }
    wait(2.0f);
    // The done list has to be empty again between stages. use() skips nodes on that list, so a
    // leftover screw would be passed over when it is time to put it back.
    EXPECT_TRUE(level()->getDoneNodes().empty());
    EXPECT_TRUE(tray->getDragNode(702)->getBEnable());
    use(tray->getDragNode(702));
    wait(1.5f);
    EXPECT_TRUE(level()->getIsScrewingIn());
    // The same four nodes and the same tool serve again for the way in, so the index starts over
    // at 1.
    EXPECT_EQ(level()->getScrewIndex(), 1);
    EXPECT_TRUE(find("luosi_in1")->isVisible());
    for (int k = 1; k <= 4; ++k) {
        use(gun, {find("luosi" + std::to_string(k))});
        wait(2.0f);
    }
    QVDragToRectToolHelper* pliers = tray->getDragNode(703);
    ASSERT_TRUE(pliers->getBEnable());
    use(pliers, {find("lanxian")});
    EXPECT_TRUE(level()->getDoneNodes().empty()) << "red before blue";
    use(pliers, {find("hongxian")});
    wait(1.5f);
    use(pliers, {find("lanxian")});
    wait(1.5f);
    QVDragToRectToolHelper* funnel = tray->getDragNode(704);
    ASSERT_TRUE(funnel->getBEnable());
    use(funnel, {find("shuitong")});
    EXPECT_TRUE(level()->getDoneNodes().empty()) << "the funnel before the bucket";
    use(funnel, {find("loudou")});
    wait(2.0f);
    // One entry, the funnel: this stage still waits for the bucket, so the fuel phase must not
    // have begun.
    EXPECT_EQ(level()->getDoneNodes().size(), 1u);
    EXPECT_FALSE(level()->getIsFuelPhase());
}

TEST_F(CarRepairing, ATapBesideTheArrowKeepsItWaiting)
{
    startPlay();
    eng::Node* arrow = level()->getTapArrow();
    ASSERT_NE(arrow, nullptr);
    // 60 units off the centre in both directions is meant to miss the arrow.
    eng::input::tap(worldCentre(arrow) + eng::Vec2(60, 60));
    wait(1.0f);
    EXPECT_EQ(level()->getTapArrow(), arrow);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_TRUE(find("CheTouPanel")->isVisible());
    EXPECT_EQ(level()->getStatus(), 0);
    ASSERT_TRUE(tapArrow());
    // The arrow and the bonnet panel go at the tap itself, before any wait; the status follows
    // within the next second.
    EXPECT_EQ(level()->getTapArrow(), nullptr);
    EXPECT_FALSE(find("CheTouPanel")->isVisible());
    wait(1.0f);
    EXPECT_EQ(level()->getStatus(), 1);
}

// The fuel part in seconds: the key reaches (417, 437) in 0.8 s and opens the flap 0.7 s
// later; tapped off, the cap turns anticlockwise (to -720, the engine's shorter way: one turn)
// for 2 s, tapped on it turns clockwise for 2 s; the tank panel shrinks for 1 s before the win.
TEST_F(CarRepairing, TheFuelCapTurnsOffAndOnInTwoSecondsEach)
{
    startPlay();
    // Stops with true at the named arrow or at the key, tool 705, whichever comes first, and taps
    // or drags everything else on the way. The name "none" fits no arrow, so the first call can
    // end well only at the key.
    auto playUntil = [this](const std::string& arrow) {
        for (int guard = 0; guard < 200; ++guard) {
            eng::Node* waiting = level()->getTapArrow();
            if (waiting != nullptr && waiting->getName() == arrow) return true;
            if (tapArrow()) {
                wait(2.5f);
            } else if (QVDragToRectToolHelper* tool = usableTool()) {
                if (tool->getNo() == 705) return true;
                use(tool);
                wait(2.5f);
            } else {
                wait(0.5f);
            }
        }
        return false;
    };
    ASSERT_TRUE(playUntil("none"));  // stops at the key
    QVDragToRectToolHelper* key = checkpoint()->toolsBarLayer->getDragNode(705);
    ASSERT_NE(key, nullptr);
    eng::Node* keyNode = find("key");
    // Dragged by hand, because use() would wait 0.5 s after the release and the times below count
    // from the release.
    eng::input::touchBegan(1, worldPosition(key->getBaseNode()));
    eng::input::touchMoved(1, worldCentre(find("yougai_close")));
    eng::input::touchEnded(1, worldCentre(find("yougai_close")));
    wait(0.4f);
    EXPECT_NE(keyNode->getPosition(), eng::Vec2(417, 437) * qv::scale) << "on its way for 0.8 s";
    // 0.4 + 0.45 = 0.85 s, just past the 0.8 s flight; the 0.7 s wait below then ends at 1.55 s,
    // just past the 1.5 s at which the flap opens.
    wait(0.45f);
    EXPECT_EQ(keyNode->getPosition(), eng::Vec2(417, 437) * qv::scale);
    EXPECT_EQ(level()->getTapArrow(), nullptr);
    wait(0.7f);
    ASSERT_NE(level()->getTapArrow(), nullptr);
    EXPECT_EQ(level()->getTapArrow()->getName(), "jiantou_yougai");
    EXPECT_FALSE(keyNode->isVisible());

    eng::Node* cap = find("yougai_close");
    ASSERT_TRUE(tapArrow());
    wait(1.0f);
    // One turn in 2 s is 180 degrees a second, so the tolerance of 1 degree allows less than 6 ms
    // of drift.
    EXPECT_NEAR(cap->getRotation(), -180, 1.0f) << "half way round, anticlockwise, after 1 s";
    wait(1.05f);
    EXPECT_FALSE(cap->isVisible()) << "off after 2 s";
    EXPECT_TRUE(find("yougai_open")->isVisible());
    EXPECT_NEAR(cap->getRotation(), -360, 0.01f);
    ASSERT_TRUE(playUntil("jiantou_yougai_kai"));
    ASSERT_TRUE(tapArrow());
    EXPECT_TRUE(cap->isVisible());
    wait(1.0f);
    // 180 after one second and 360 after two fit a turn counted from 0, not from the -360 at which
    // the opening turn ended.
    EXPECT_NEAR(cap->getRotation(), 180, 1.0f) << "half way round, clockwise, after 1 s";
    wait(1.05f);
    EXPECT_NEAR(cap->getRotation(), 360, 0.01f);
    EXPECT_FALSE(congratulationShown()) << "the tank panel shrinks first";
    // 2.05 + 1.1 = 3.15 s after the tap, past the 2 s turn and the 1 s shrink.
    wait(1.1f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(checkpoint()->getCongratulationLayer()->getSpineShow()) << "won";
    EXPECT_TRUE(progress()->isPassedCheckpointID(1019));
}

}  // namespace
