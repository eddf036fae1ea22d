// The make-hammock checkpoint played as a player plays it on the packaged sample assets: the
// forest pans, ten plants are found by tapping, the tent place pans, ten more things are
// found, the ground is cleared of its small items in two statuses, the ropes are cut, both
// hooks fixed, the hammock tied and hung, and the last "next" wins. Also the finding rules
// (once each, none while a find plays, frogs jump back), the picture drag that never shows
// an edge, the hook order, and the table data the level checks before use.
#include <algorithm>

#include "Game/Checkpoint/MakeHammock/MakeHammockLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "Game/UICommon/TopBarLayer/NewCommonUILayer.h"
#include "engine/Log.h"
#include "platform/AndroidLog.h"
#include "support/checkpoint_env.h"

namespace {

const char* const kPlants[] = {"vine_1", "vine_2", "vine_3",   "vine_4",   "vine_5",
                               "vine_6", "vine_7", "flower_1", "flower_2", "flower_3"};
const char* const kTentThings[] = {"fish", "zp_1", "zp_2", "zp_3", "zp_4", "zp_5", "zp_6", "zp_7", "zp_8", "zp_9"};

class MakeHammock : public checkpoint_test::CheckpointEnv {
protected:
    qv::MakeHammockLayer* level() const
    {
        qv::CheckpointBase* cp = checkpoint();
        return cp != nullptr ? dynamic_cast<qv::MakeHammockLayer*>(cp->getLevelLayer()) : nullptr;
    }
    // The level has a "NextButton" of its own: the task intro's is tapped under the intro.
    void leaveTheIntro()
    {
        auto* intro = dynamic_cast<eng::Node*>(checkpoint()->getTaskIntroLayer());
        ASSERT_NE(intro, nullptr);
        eng::Node* next = intro->findDescendantByName("NextButton");
        ASSERT_NE(next, nullptr);
        eng::input::tap(worldCentre(next));
        wait(0.7f);
    }
    void startPlay()
    {
        ASSERT_NE(open(1006), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveTheIntro();
        wait(4.8f);  // the forest pans
    }
    void tapThing(const char* name)
    {
        eng::input::tap(worldPosition(find(name)));
        wait(1.2f);
    }
    void findAll()
    {
        for (const char* plant : kPlants) tapThing(plant);
        wait(1.5f + 2.1f + 4.2f);  // the tent place fades in and pans
        for (const char* thing : kTentThings) tapThing(thing);
        wait(1.5f + 2.1f + 1.2f);  // the clearing fades in, its tools slide in
    }
    // One stroke of the tool over every target it has not yet had.
    void sweep(QVDragToRectToolHelper* tool)
    {
        eng::Vec2 at = worldPosition(tool->getBaseNode());
        eng::input::touchBegan(1, at);
        for (eng::Node* target : tool->getEndRectNodes()) {
            const auto& done = level()->getClearedItems();
            if (target == nullptr || std::find(done.begin(), done.end(), target) != done.end()) continue;
            at = worldCentre(target);
            eng::input::touchMoved(1, at);
        }
        eng::input::touchEnded(1, at);
    }
    // Plays the tool part until the result shows: each "next" tapped, each marked tool used.
    std::vector<int> playTools()
    {
        std::vector<int> statuses;
        for (int guard = 0; guard < 120 && !congratulationShown(); ++guard) {
            if (statuses.empty() || statuses.back() != level()->getStatus()) statuses.push_back(level()->getStatus());
            eng::Node* next = find("NextButton");
            if (next != nullptr && next->isVisible() && next->getScale() == 1.0f) {
                eng::input::tap(worldPosition(next));
                wait(2.6f);
                continue;
            }
            if (QVDragToRectToolHelper* tool = usableTool()) {
                sweep(tool);
                wait(2.0f);
                continue;
            }
            wait(0.5f);
        }
        return statuses;
    }
};

TEST_F(MakeHammock, WholeLevelFromTheForestToTheHangingHammock)
{
    qv::CheckpointBase* cp = open(1006);
    ASSERT_NE(cp, nullptr);
    EXPECT_FALSE(cp->commonUILayer->getMoreButton()->isVisible());
    leaveTheIntro();
    eng::Node* forest = find("Bg_1");
    const float x = eng::Director::getInstance()->getWinSize().width / 2;  // fitted: centred
    wait(1.0f);
    EXPECT_GT(forest->getPositionX(), x) << "the forest pans";
    wait(4.0f);
    EXPECT_FLOAT_EQ(forest->getPositionX(), x);
    EXPECT_EQ(level()->getTouchPhase(), 1);
    EXPECT_EQ(level()->getInfoRowId("rabbit"), 1);
    EXPECT_EQ(level()->getInfoRowId("vine_1"), 7);

    for (const char* plant : kPlants) tapThing(plant);
    EXPECT_EQ(level()->getFoundCount(), 10);
    EXPECT_FALSE(find("vine_1")->isVisible());
    wait(1.5f + 2.1f + 4.2f);
    EXPECT_FALSE(forest->isVisible());
    EXPECT_TRUE(find("Bg_2")->isVisible());
    EXPECT_EQ(level()->getTouchPhase(), 2);
    EXPECT_EQ(level()->getInfoRowId("frog_zp"), 27);
    EXPECT_EQ(level()->getInfoRowId("zp_9"), 37);
    for (const char* thing : kTentThings) tapThing(thing);
    EXPECT_EQ(level()->getFoundCount(), 20);
    wait(1.5f + 2.1f + 1.2f);
    EXPECT_EQ(level()->getStatus(), 1);
    EXPECT_TRUE(find("ClearPanel")->isVisible());

    const std::vector<int> statuses = playTools();
    ASSERT_TRUE(congratulationShown());
    EXPECT_EQ(statuses, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 11}));
    EXPECT_TRUE(progress()->isPassedCheckpointID(1006));
    EXPECT_TRUE(level()->isEnded());
    EXPECT_EQ(level()->itemsLeft(1), 0) << "the first group was cleared while its status ran";
    for (int k = 1; k <= 181; ++k) EXPECT_EQ(find("ci" + std::to_string(k))->getOpacity(), 0) << k;
    for (int k = 4; k <= 9; ++k) {
        EXPECT_EQ(dynamic_cast<eng::Sprite*>(find("tm_" + std::to_string(k)))->getTextureFileName(),
                  "Images/ui/dc/tool/tm_" + std::to_string(k - 3) + "_3.png");
    }
    for (const char* tied : {"dc_t308_q", "dc_t309_q", "dc_t310_q", "dc_sz_1", "dc_sz_2"}) {
        EXPECT_TRUE(find(tied)->isVisible()) << tied;
    }
    EXPECT_FALSE(checkpoint()->toolsBarLayer->isVisible());
}

TEST_F(MakeHammock, FindingRulesAndTheAnimals)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    eng::input::tap(worldPosition(find("vine_3")));
    EXPECT_TRUE(l->getBusy());
    eng::input::tap(worldPosition(find("vine_4")));  // while the find plays: ignored
    wait(1.2f);
    EXPECT_EQ(l->getFoundCount(), 1);
    EXPECT_FALSE(find("vine_3")->isVisible());
    EXPECT_TRUE(find("vine_4")->isVisible());
    tapThing("vine_3");  // hidden: cannot be found twice
    EXPECT_EQ(l->getFoundCount(), 1);

    eng::Node* frog = find("frog_1");
    eng::input::tap(worldPosition(frog));
    EXPECT_TRUE(l->isToggled("frog_1"));
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(frog)->getTextureFileName(), "Images/ui/dc/tool/dc_tool_sl_dh_qw1_act_1.png");
    wait(0.5f);
    eng::input::tap(worldPosition(frog));  // the second tap within 2 s: back at once
    EXPECT_FALSE(l->isToggled("frog_1"));
    wait(2.0f);
    EXPECT_FALSE(l->isToggled("frog_1")) << "the pending jump-back changes nothing";
    eng::input::tap(worldPosition(frog));
    wait(2.1f);
    EXPECT_FALSE(l->isToggled("frog_1")) << "jumps back by itself";

    tapThing("owl_1");
    EXPECT_TRUE(l->isToggled("owl_1"));
    tapThing("rabbit");
    EXPECT_FALSE(find("rabbit")->isVisible()) << "the rabbit runs off";
    EXPECT_EQ(l->getFoundCount(), 1) << "animals are not things to find";
}

TEST_F(MakeHammock, DraggingThePictureNeverShowsAnEdge)
{
    startPlay();
    eng::Node* forest = find("Bg_1");
    const float half = forest->getContentSize().width * forest->getScaleX() / 2;
    const float visible = eng::Director::getInstance()->getVisibleSize().width;
    const eng::Vec2 start(150, 460);  // on the picture, away from every animal and plant
    const float cases[] = {400, -400, 30, -30};
    for (float dx : cases) {
        eng::input::touchBegan(1, start);
        eng::input::touchMoved(1, start + eng::Vec2(dx, 0));
        eng::input::touchEnded(1, start + eng::Vec2(dx, 0));
        EXPECT_LT(forest->getPositionX() - half, 0.0f + 1e-3f) << dx;
        EXPECT_GT(forest->getPositionX() + half, visible - 1e-3f) << dx;
    }
    eng::input::touchBegan(1, start);
    eng::input::touchMoved(1, start + eng::Vec2(500, 0));
    EXPECT_FLOAT_EQ(forest->getPositionX(), half) << "left edge held at the window's edge";
    eng::input::touchMoved(1, start - eng::Vec2(500, 0));
    EXPECT_FLOAT_EQ(forest->getPositionX(), visible - half);
    eng::input::touchEnded(1, start);
}

TEST_F(MakeHammock, HooksGoFirstThenSecondAndAMissingInfoRowIsSkipped)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    find("Bg_4")->setVisible(true);
    l->refreshMakeHammockData(4);
    wait(1.2f);
    QVDragToRectToolHelper* hook = checkpoint()->toolsBarLayer->getDragNode(304);
    ASSERT_NE(hook, nullptr);
    sweep(hook);  // passes "dc_sz_1" first: taken
    wait(1.5f);
    EXPECT_EQ(l->getClearedItems().size(), 1u);
    EXPECT_EQ(l->getStatus(), 4);
    l->toolMatch(304, find("dc_sz_1"));
    EXPECT_EQ(l->getClearedItems().size(), 1u) << "a hook already fixed";
    sweep(hook);
    wait(1.5f);
    EXPECT_EQ(l->getStatus(), 5);

    // A thing whose info row is missing: the assertion line, nothing found, nothing busy.
    eng::Node* flower = find("flower_2");
    flower->setName("flower_unknown");
    eng::input::tap(worldPosition(flower));
    EXPECT_FALSE(l->getBusy());
    EXPECT_TRUE(platform::androidLogContains(eng::kAssertLogTag, "MakeHammockLayer function:animalClick"));
}

TEST_F(MakeHammock, AnAnimationOfNoFramesNeverLeavesTheLevelBusy)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    qv::MakeHammockInfoData* row =
        qv::DataManager::getInstance()->getMakeHammockInfoDataTable()->getMakeHammockInfoData(
            l->getInfoRowId("vine_5"));
    ASSERT_NE(row, nullptr);
    row->setCount_2(0);
    eng::input::tap(worldPosition(find("vine_5")));
    wait(0.2f);  // the tap picture, then no frames to wait for
    EXPECT_FALSE(l->getBusy());
    EXPECT_EQ(l->getFoundCount(), 1);
    EXPECT_FALSE(find("vine_5")->isVisible());
    tapThing("vine_6");
    EXPECT_EQ(l->getFoundCount(), 2) << "the next find works as usual";
}

// The clearing ends at the 105th item of status 1 and the 76th of status 2, one short it goes
// on; the layout holds more items than that, so a higher count would be seen waiting.
TEST_F(MakeHammock, EachClearingEndsAtItsCountOneShortItGoesOn)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    const struct {
        int status;
        int tool;
        int count;
    } cases[] = {{1, 301, 105}, {2, 302, 76}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        l->refreshMakeHammockData(c.status);
        wait(1.2f);
        QVDragToRectToolHelper* tool = checkpoint()->toolsBarLayer->getDragNode(c.tool);
        ASSERT_NE(tool, nullptr);
        const std::vector<eng::Node*> targets = tool->getEndRectNodes();
        ASSERT_GT(static_cast<int>(targets.size()), c.count) << "more items than the count";
        for (int k = 0; k < c.count - 1; ++k) l->toolMatch(c.tool, targets[static_cast<std::size_t>(k)]);
        l->toolMatch(c.tool, targets.front());  // an item counts once
        EXPECT_EQ(static_cast<int>(l->getClearedItems().size()), c.count - 1);
        EXPECT_FALSE(find("NextButton")->isVisible()) << "one item short";
        l->toolMatch(c.tool, targets[static_cast<std::size_t>(c.count - 1)]);
        EXPECT_TRUE(find("NextButton")->isVisible()) << "the last item counted shows next";
        EXPECT_TRUE(tool->bBusy);
        EXPECT_FALSE(checkpoint()->toolsBarLayer->isVisible());
        find("NextButton")->setVisible(false);
    }
}

// The rabbit does not run while a find plays; the finds move on 1.5 s after the tenth, and the
// tent place shows once the 2 s fade of the begin panel is over.
TEST_F(MakeHammock, TheRabbitWaitsForAFindAndTheTentPlaceFollowsOnTime)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    eng::input::tap(worldPosition(find("vine_1")));
    ASSERT_TRUE(l->getBusy());
    eng::input::tap(worldPosition(find("rabbit")));
    wait(1.2f);
    EXPECT_TRUE(find("rabbit")->isVisible()) << "busy: the rabbit stayed";
    for (const char* plant : kPlants) {
        if (std::string(plant) != "vine_1" && std::string(plant) != "flower_3") tapThing(plant);
    }
    eng::input::tap(worldPosition(find("flower_3")));
    for (int frames = 0; frames < 120 && l->getFoundCount() < 10; ++frames) step();
    ASSERT_EQ(l->getFoundCount(), 10);
    wait(1.45f);
    EXPECT_TRUE(find("Bg_1")->isVisible()) << "the forest stays 1.5 s after the tenth find";
    wait(0.1f);
    EXPECT_FALSE(find("Bg_1")->isVisible());
    EXPECT_TRUE(find("Bg_2")->isVisible());
    EXPECT_TRUE(find("BeginPanel")->isVisible());
    wait(1.9f);
    EXPECT_TRUE(find("BeginPanel")->isVisible()) << "fading for 2 s";
    wait(0.2f);
    EXPECT_FALSE(find("BeginPanel")->isVisible());
    EXPECT_EQ(l->getTouchPhase(), 1) << "the tent place pans first";
}

// Each jumping frog comes back 2 s after its own jump, also when the other one jumps in
// between.
TEST_F(MakeHammock, TwoFrogsJumpingAtOnceEachComeBackOnTime)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    eng::input::tap(worldPosition(find("frog_1")));
    wait(0.5f);
    eng::input::tap(worldPosition(find("frog_2")));
    EXPECT_TRUE(l->isToggled("frog_1"));
    EXPECT_TRUE(l->isToggled("frog_2"));
    wait(1.6f);
    EXPECT_FALSE(l->isToggled("frog_1")) << "2 s after its jump";
    EXPECT_TRUE(l->isToggled("frog_2"));
    wait(0.5f);
    EXPECT_FALSE(l->isToggled("frog_2"));
}

// A tool dropped just before "next" glides on while the tray takes it away: its landing must
// not act in the status that follows (it once showed "next" in status 11 and won the level).
TEST_F(MakeHammock, ALandingAfterTheStatusMovedOnChangesNothing)
{
    startPlay();
    qv::MakeHammockLayer* l = level();
    find("Bg_4")->setVisible(true);
    l->refreshMakeHammockData(9);
    wait(1.2f);
    qv::ToolsBarLayer* tray = checkpoint()->toolsBarLayer;
    ASSERT_NE(tray->getDragNode(314), nullptr);
    sweep(tray->getDragNode(314));
    wait(1.5f);
    eng::Node* next = find("NextButton");
    ASSERT_TRUE(next->isVisible()) << "the first hanging tool shows next";
    sweep(tray->getDragNode(315));  // glides for 1 s
    wait(0.8f);
    eng::input::tap(worldPosition(next));
    EXPECT_EQ(l->getStatus(), 11);
    wait(2.0f);
    EXPECT_FALSE(next->isVisible()) << "no next before a status-11 tool was used";
    EXPECT_TRUE(find("dc_t315")->isVisible()) << "the late part stays where it landed";
    EXPECT_FALSE(checkpoint()->isFinished());
    EXPECT_FALSE(progress()->isPassedCheckpointID(1006));
    ASSERT_NE(tray->getDragNode(316), nullptr);
    EXPECT_TRUE(tray->getDragNode(316)->getBEnable()) << "the status-11 tools are in the tray";
}

}  // namespace
