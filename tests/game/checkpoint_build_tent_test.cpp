// The build-tent checkpoint played as a player plays it, on the packaged sample assets: the
// task intro, the fading start layer, every step of the tent (tools dragged onto their
// targets, pegs hammered, stones tapped away, the tent raised), the win, the stored
// progress, the congratulation and rating screens and the way back to the mission screen.
#include <algorithm>

#include "Game/Checkpoint/BuildTent/BuildTentLayer.h"
#include "Game/Checkpoint/LevelSupport.h"
#include "Game/GameDefine.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Sprite.h"
#include "support/checkpoint_env.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/QVSkeletonAnimation.h"

namespace {

// Plays the tent level through touches and checks the steps, the sprites, the stored progress and
// the screens that follow the win. playToTheEnd does not know the order of the steps: on each pass
// it drags a usable tool onto a target not yet done, or else taps a visible stone, or else the
// centre button, and notes the step ids it meets. The other tests reach a single step, often
// through changeStep, and check one rule there. The level is looked up anew each time because a
// replay replaces it.
class BuildTent : public checkpoint_test::CheckpointEnv {
protected:
    qv::BuildTentLayer* level() const
    {
        // Gives null when no checkpoint is open or its level is of another type, and playToTheEnd
        // allows for that while it notes steps.
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::BuildTentLayer*>(cp->getLevelLayer()) : nullptr;
    }
    void startPlay()
    {
        ASSERT_NE(open(1004), nullptr);
        leaveIntro();
        wait(2.6f);  // the start layer's fade
        wait(1.0f);  // the first tools slide in
    }
    // Plays until the result screen shows; the step ids in the order they were reached.
    std::vector<int> playToTheEnd()
    {
        std::vector<int> steps;
        // Adds an id when it differs from the last one noted, so a step that spans many passes
        // appears once. 0 means that no step has begun and is left out.
        auto note = [&] {
            qv::BuildTentLayer* l = level();
            const int id = l != nullptr ? l->getStepId() : 0;
            if (id != 0 && (steps.empty() || steps.back() != id)) steps.push_back(id);
        };
        // The limit of 600 passes ends the loop when the level gets stuck, and the caller's checks
        // then fail instead of the test hanging.
        for (int guard = 0; guard < 600 && !congratulationShown(); ++guard) {
            note();
            if (QVDragToRectToolHelper* tool = usableTool()) {
                const auto& done = level()->getDoneNodes();
                eng::Node* target = nullptr;
                // Takes the first target that is neither null nor already done; a peg struck
                // before would refuse the hammer and the loop would make no headway.
                for (eng::Node* n : tool->getEndRectNodes()) {
                    if (n != nullptr && std::find(done.begin(), done.end(), n) == done.end()) {
                        target = n;
                        break;
                    }
                }
                // A usable tool with no target left cannot move the level on, so play stops here.
                if (target == nullptr) break;
                drag(tool, target);
                // Long enough for a hammer stroke to end, so the next pass finds the level ready
                // again.
                wait(1.5f);
                continue;
            }
            bool tapped = false;
            // At most one stone per pass, because a tap made while another stone is moving is
            // ignored.
            for (int k = 1; k <= 4 && !tapped; ++k) {
                eng::Node* stone = find("ButtonStone" + std::to_string(k));
                // The parent is checked too: a node keeps its own visible flag when its parent is
                // hidden, though it cannot be seen.
                if (stone != nullptr && stone->isVisible() && stone->getParent()->isVisible()) {
                    eng::input::tap(worldCentre(stone));
                    wait(0.4f);
                    tapped = true;
                }
            }
            eng::Node* centre = find("ButtonCenter");
            // Left for a later pass if a stone was tapped in this one.
            if (!tapped && centre != nullptr && centre->isVisible()) {
                eng::input::tap(worldCentre(centre));
            }
            wait(0.2f);
        }
        // Catches a step reached during the last pass, after that pass had made its note.
        note();
        return steps;
    }
};

TEST_F(BuildTent, ToolIdTextConversion)
{
    // Hexadecimal needs a lower-case "0x", while its digits may be in either case: "0x1A" is 1 *
    // 16 + 10 = 26, but "0X1A" gives 0. Leading spaces and a closing carriage return do no harm.
    // Text without a number gives 0, the same as a real zero, and "0xffffffff" fills 32 bits and
    // reads as -1.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0x10", 16}, {"0x1a", 26},   {"0x1A", 26}, {"0X1A", 0}, {"12", 12},  {"12\r", 12},       {"", 0},
        {"0x", 0},    {"0x1F\r", 31}, {"  7", 7},   {"-3", -3},  {"tent", 0}, {"0xffffffff", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qv::convertStringToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST_F(BuildTent, WholeCheckpointFromIntroToTheMissionScreen)
{
    rating(true);
    progress()->setInStory(true);
    // This 2 comes back in the names of the mission reports at the end of the test.
    KRAnalytics::setLevelGetter([] { return 2; });
    qv::CheckpointBase* cp = open(1004);
    ASSERT_NE(cp, nullptr);
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(find("LabelTask")->isVisible());
    EXPECT_FALSE(cp->commonUILayer->isVisible());
    EXPECT_FALSE(cp->getStartGameLayer()->isVisible());

    leaveIntro();
    EXPECT_FALSE(find("LabelTask")->isVisible());
    EXPECT_TRUE(cp->commonUILayer->isVisible());
    EXPECT_TRUE(cp->getStartGameLayer()->isVisible()) << "this checkpoint fades its start layer";
    // Stops short of the 2.6 second fade, to show that the start event waits for its end; the next
    // 0.3 seconds reach it.
    wait(2.3f);
    EXPECT_EQ(eventCount("GameStartEvent"), 0u);
    wait(0.3f);
    EXPECT_EQ(eventCount("GameStartEvent"), 1u);
    EXPECT_FALSE(cp->getStartGameLayer()->isVisible());
    wait(1.0f);
    ASSERT_NE(cp->toolsBarLayer->getDragNode(1), nullptr);
    EXPECT_TRUE(cp->toolsBarLayer->getDragNode(1)->getBEnable());

    const std::vector<int> steps = playToTheEnd();
    // The ids are not in playing order: 9 comes between 5 and 6, and it is the step that the
    // centre button leads to.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 9, 6, 7, 8, 10, 11, 12}));
    ASSERT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(1004));
    EXPECT_FALSE(cp->toolsBarLayer->isVisible());
    EXPECT_FALSE(cp->commonUILayer->isVisible());
    EXPECT_EQ(effects("sound/crowd_happy.mp3"), 1u);
    EXPECT_EQ(effects("sound/nail.mp3"), 7u) << "four pegs, then three";

    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    qv::CongratulationLayer* result = cp->getCongratulationLayer();
    ASSERT_NE(result->getSpine(), nullptr);
    EXPECT_EQ(result->getSpine()->getCurrent(0)->animationName(), "win_buildtent_in");
    EXPECT_TRUE(result->getNextButton()->isVisible());
    ASSERT_TRUE(eng::input::tapNode("spineNext"));
    // One frame is enough for the rating screen to appear.
    step();
    ASSERT_NE(layerOf<qv::RatingLayer>(), nullptr);
    ASSERT_TRUE(eng::input::tapNode("ButtonStar5"));
    ASSERT_TRUE(eng::input::tapNode("ButtonClose"));
    // Five stars followed by the close button send the player to the store page, once.
    EXPECT_EQ(javaCalls("gotoRateApp"), 1u);
    wait(0.5f);
    EXPECT_EQ(running()->getDescription(), "StartScene");
    EXPECT_NE(find("MissionLayer"), nullptr) << "back with the mission screen open";

    const std::string n = "GamePlay-Level-D_IN-2-";
    // The order matters as well: the intro is done before the start begins, and the display report
    // begins before the start report is done.
    EXPECT_EQ(missionReports(),
              (std::vector<std::string>{"begin " + n + "intro", "done " + n + "intro", "begin " + n + "start",
                                        "begin " + n + "display", "done " + n + "start", "done " + n + "display"}));
}

TEST_F(BuildTent, WrongDropsGoBackAndLeaveTheStepAlone)
{
    startPlay();
    qv::CheckpointBase* cp = checkpoint();
    QVDragToRectToolHelper* cloth = cp->toolsBarLayer->getDragNode(1);
    ASSERT_NE(cloth, nullptr);
    // Where the tool must return after a wrong drop.
    const eng::Vec2 home = cloth->getBaseNode()->getPosition();
    eng::Node* tent = find("SpriteTent");
    eng::Node* wrong = find("SpriteStone1");

    // The drag is done by hand here, so that the target can be looked at while the tool is still
    // held.
    eng::input::touchBegan(1, worldPosition(cloth->getBaseNode()));
    EXPECT_TRUE(tent->isVisible()) << "the silhouette of the target while the tool is held";
    // About half of the full 255, so the target shows through as a hint.
    EXPECT_EQ(tent->getOpacity(), 128);
    eng::input::touchMoved(1, worldCentre(wrong));
    eng::input::touchEnded(1, worldCentre(wrong));
    // Time for the tool to travel home, after which it can be used again.
    wait(0.5f);
    EXPECT_EQ(cloth->getBaseNode()->getPosition(), home);
    EXPECT_TRUE(cloth->getBEnable());
    EXPECT_FALSE(tent->isVisible());
    EXPECT_EQ(level()->getStepId(), 1);

    drag(cloth, tent);
    // A right drop takes the tool out of play at once, while the step changes later, when the
    // animation is over.
    EXPECT_TRUE(cloth->bBusy);
    EXPECT_FALSE(cloth->getBaseNode()->isVisible());
    wait(3.5f);
    EXPECT_EQ(level()->getStepId(), 2);
}

TEST_F(BuildTent, HammeringAPegTwiceIsRefusedAndTheHammerGoesHome)
{
    startPlay();
    qv::BuildTentLayer* l = level();
    // Step 5 puts the hammer, tool 21, in the tray, which saves playing the steps before it.
    l->changeStep(5);
    wait(1.0f);
    QVDragToRectToolHelper* hammer = checkpoint()->toolsBarLayer->getDragNode(21);
    ASSERT_NE(hammer, nullptr);
    const eng::Vec2 home = hammer->getBaseNode()->getPosition();
    eng::Node* peg = find("SpriteNail1");
    drag(hammer, peg);
    EXPECT_TRUE(l->getIsBusy());
    wait(1.5f);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(peg)->getTextureFileName(), "Images/ui/dzp/tool/dingzi/dzp_tool_dz2_2.png");
    EXPECT_EQ(hammer->getBaseNode()->getPosition(), home);

    // The peg is already among the done nodes, so this drop starts no stroke and the hammer only
    // goes home.
    drag(hammer, peg);
    EXPECT_FALSE(l->getIsBusy()) << "no second stroke";
    wait(0.5f);
    EXPECT_EQ(hammer->getBaseNode()->getPosition(), home);
    EXPECT_EQ(l->getDoneNodes().size(), 1u);
}

TEST_F(BuildTent, StonesGoInTapOrderOneAtATimeAndOnlyThenTheCentre)
{
    startPlay();
    qv::BuildTentLayer* l = level();
    // The test stays at the first step, where the stones are not yet offered, so it shows them
    // itself.
    for (int k = 1; k <= 4; ++k) find("ButtonStone" + std::to_string(k))->setVisible(true);
    eng::Node* centre = find("ButtonCenter");
    EXPECT_FALSE(centre->isVisible());

    eng::input::tap(worldCentre(find("ButtonStone3")));
    eng::input::tap(worldCentre(find("ButtonStone1")));  // while the third moves: ignored
    EXPECT_EQ(l->getDoneNodes().size(), 1u);
    wait(0.4f);
    // The third stone was tapped first, so it fills the first place at the back.
    EXPECT_TRUE(find("SpriteStoneBack1")->isVisible()) << "back sprites follow the tap order";
    EXPECT_FALSE(find("SpriteStone3")->isVisible());
    for (int k : {1, 2, 4}) {
        // Checked before each of the remaining taps: the centre must stay hidden until the fourth
        // stone is away.
        EXPECT_FALSE(centre->isVisible());
        eng::input::tap(worldCentre(find("ButtonStone" + std::to_string(k))));
        wait(0.4f);
    }
    EXPECT_TRUE(find("SpriteStoneBack4")->isVisible());
    EXPECT_TRUE(centre->isVisible());
    eng::input::tap(worldCentre(centre));
    EXPECT_FALSE(centre->isVisible());
    EXPECT_EQ(l->getStepId(), 9);
}

TEST_F(BuildTent, ReplayBuildsAFreshLevelFromTheFirstStep)
{
    ASSERT_NE(open(1004), nullptr);
    qv::CheckpointBase* cp = checkpoint();
    eng::ui::Button* mini = cp->commonUILayer->getMiniGameButton();
    const float miniY = mini->getPositionY();
    leaveIntro();
    wait(3.6f);
    // The button moves up by 30 scaled units from where it stood before the intro ended.
    EXPECT_FLOAT_EQ(mini->getPositionY(), miniY + 30 * qv::scale) << "room for the level at game start";
    level()->changeStep(3);
    wait(1.0f);
    // Marks the old layout. A fresh one starts with the tent hidden, so the check after the retry
    // can tell them apart.
    find("SpriteTent")->setVisible(true);
    cp->finishGame(true);
    wait(1.1f);
    ASSERT_TRUE(eng::input::tapNode("Button_next"));
    wait(2.5f);
    ASSERT_TRUE(eng::input::tapNode("spineRetry"));
    ASSERT_NE(level(), nullptr);
    // The new level waits at step 0 with an empty tray until its own intro and fade have passed.
    EXPECT_EQ(level()->getStepId(), 0);
    EXPECT_TRUE(cp->toolsBarLayer->getTools().empty());
    EXPECT_FALSE(find("SpriteTent")->isVisible()) << "the new layout, not the played one";
    // The second round must get through intro and fade like the first and offer its first tool
    // again.
    leaveIntro();
    wait(3.6f);
    EXPECT_EQ(level()->getStepId(), 1);
    ASSERT_NE(cp->toolsBarLayer->getDragNode(1), nullptr);
    EXPECT_TRUE(cp->toolsBarLayer->getDragNode(1)->getBEnable());
}

TEST_F(BuildTent, PegPicturesByName)
{
    // The number in the picture is not the number of the peg: peg 1 gets picture 2 and peg 2 gets
    // picture 1. The tool matters too, since 26 has pictures 5, 7 and 6 of its own. "Nail12" holds
    // both digits and gets the picture of peg 1.
    const struct {
        int tool;
        const char* name;
        const char* image;
    } cases[] = {
        {21, "SpriteNail1", "dzp_tool_dz2_2.png"},    {21, "SpriteNail2", "dzp_tool_dz1_2.png"},
        {21, "SpriteNail3", "dzp_tool_dz3_2.png"},    {21, "SpriteNail4", "dzp_tool_dz4_2.png"},
        {21, "Nail12", "dzp_tool_dz2_2.png"},         {26, "SpriteNailOut1", "dzp_tool_dz5_2.png"},
        {26, "SpriteNailOut2", "dzp_tool_dz7_2.png"}, {26, "SpriteNailOut3", "dzp_tool_dz6_2.png"},
    };
    for (const auto& c : cases) {
        // Called on the class itself, so the choice depends on the tool and the name and needs no
        // open level.
        EXPECT_EQ(qv::BuildTentLayer::hammeredPeg(c.tool, c.name), std::string("Images/ui/dzp/tool/dingzi/") + c.image)
            << c.tool << " " << c.name;
    }
}

}  // namespace
