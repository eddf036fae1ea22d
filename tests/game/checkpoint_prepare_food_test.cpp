// The prepare-food checkpoint played as a player plays it on the packaged sample assets: each
// family member comes to the box and asks for two foods, one or two pieces each, the asked
// food is dragged into the box, the second set of foods comes for the last two members, and
// the box closes for the win; a seeded round replays; and the drops the level refuses.
#include <algorithm>
#include <cstdlib>

#include "Game/Checkpoint/PrepareFood/PrepareFoodLayer.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/WidgetsMore.h"
#include "platform/AndroidLog.h"
#include "support/checkpoint_env.h"
#include "template/RandomSeed.h"
#include "template/ui/QVSkeletonAnimation.h"

namespace {

const int kCheckpoint = 1009;

class PrepareFood : public checkpoint_test::CheckpointEnv {
protected:
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        // Two generators are seeded, the game's run seed and the C library's drand48 family. Both
        // must be set before a level opens, or the members, foods and piece counts would differ
        // from run to run.
        qv::RandomSeed::setRunSeed(1000);
        srand48(3);
    }
    void TearDown() override
    {
        // The run seed is static state, so it is cleared here to keep later tests from playing a
        // seeded round.
        qv::RandomSeed::clearRunSeed();
        CheckpointEnv::TearDown();
    }
    static qv::PrepareFoodLayer* level() { return levelAs<qv::PrepareFoodLayer>(); }
    static QVDragToRectToolHelper* tool(int id) { return trayTool(id); }
    void startPlay()
    {
        ASSERT_NE(open(kCheckpoint), nullptr);
        ASSERT_NE(level(), nullptr);
        leaveIntro();
    }
    // Waits until a member asks for a food whose tool can be dragged; its id, or 0.
    int asked()
    {
        // Polls for at most 60 waits of 0.1 seconds, about 6 seconds. An ended level and a timeout
        // both give 0, so the loops built on this stop in either case and the checks after them
        // have to tell a win from a stuck round.
        for (int i = 0; i < 60; ++i) {
            qv::PrepareFoodLayer* l = level();
            if (l->isEnded()) return 0;
            // The member asks for the first entry of the offered set. A drag makes sense when
            // pieces are still wanted, no food is flying, and the tool in the tray is enabled, not
            // locked and visible, so all of these are tested together.
            if (!l->getOfferedFoods().empty() && l->getRemainingCount() > 0 && !l->isBusy()) {
                QVDragToRectToolHelper* t = tool(l->getOfferedFoods().front());
                if (t != nullptr && t->getBEnable() && !t->bBusy && t->getBaseNode()->isVisible()) {
                    return l->getOfferedFoods().front();
                }
            }
            wait(0.1f);
        }
        return 0;
    }
};

TEST_F(PrepareFood, EveryMemberIsServedAndTheBoxClosesForTheWin)
{
    startPlay();
    qv::PrepareFoodLayer* l = level();
    int deliveries = 0, doubles = 0;
    std::vector<int> foods;
    while (int id = asked()) {
        // A second piece of the same food does not add an entry: two pieces of 401 followed by one
        // of 402 give the list 401, 402. The list therefore counts requests, while deliveries
        // counts pieces.
        if (foods.empty() || foods.back() != id) foods.push_back(id);
        // Read before the drag, because the checks below depend on how many pieces were wanted
        // beforehand: with 1 the tool locks at once, with 2 it stays usable for the second piece.
        const int before = l->getRemainingCount();
        EXPECT_TRUE(find("SpriteRedBG")->isVisible());
        EXPECT_EQ(dynamic_cast<eng::ui::TextAtlas*>(find("AtlasLabelNumber"))->getString(), std::to_string(before));
        QVDragToRectToolHelper* t = tool(id);
        drag(t, find("SpriteBoxBG"));
        EXPECT_TRUE(l->isBusy()) << "the food flies to the box";
        EXPECT_EQ(t->bBusy, before == 1) << "the last piece locks its tool";
        // Slightly more than a second lets the food reach the box. The count and the visibility of
        // the tool are checked after the flight.
        wait(1.05f);
        ++deliveries;
        if (before == 2) {
            ++doubles;
            EXPECT_TRUE(t->getBaseNode()->isVisible()) << "a second piece to come";
            EXPECT_EQ(l->getRemainingCount(), 1);
        }
        // Four members with two foods of at most two pieces make 16 deliveries, so 20 is reached
        // only when the round fails to move on.
        ASSERT_LT(deliveries, 20);
    }
    wait(1.0f);
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
    EXPECT_TRUE(find("SpriteBoxCover")->isVisible());
    EXPECT_FALSE(find("SpriteBoxBG")->isVisible());
    std::vector<std::int32_t> members = l->getServedMembers();
    // The members come in a drawn order, so the copy is sorted before it is compared with 1 to 4.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<std::int32_t>{1, 2, 3, 4})) << "each member comes once";
    ASSERT_EQ(foods.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        // Two members with two foods each use up entries 0 to 3, which must have ids below 405.
        // Entries 4 to 7 belong to the last two members and must be 405 or higher.
        EXPECT_EQ(foods[k] >= 405, k >= 4) << "the first two members from the first set, then the second";
    }
    EXPECT_GT(doubles, 0) << "this seed asks for two pieces at least once";
    EXPECT_EQ(deliveries, 8 + doubles);

    eng::clearCapturedLog();
    // All four members have been served, so asking for another draw must leave the list at four
    // and write a line instead.
    l->refreshFunctionID(2);
    EXPECT_EQ(l->getServedMembers().size(), 4u) << "no fifth member is drawn";
    EXPECT_TRUE(eng::logContains("every family member has come"));
}

TEST_F(PrepareFood, ASeededRoundReplays)
{
    startPlay();
    wait(1.5f);
    // These are copies, not references, because the second open below replaces the level they were
    // read from.
    const std::vector<std::int32_t> foods = level()->getOfferedFoods();
    const std::vector<std::int32_t> members = level()->getServedMembers();
    const std::string prefix = level()->getMemberPrefix();
    ASSERT_EQ(foods.size(), 4u);
    EXPECT_EQ(level()->getTalker()->getCurrent(0)->animationName(), prefix + "_right_in");
    // Both seeds are set again before the checkpoint is reopened. SetUp's values have been partly
    // used up by the first round, so reopening without this would continue the sequences rather
    // than repeat them.
    qv::RandomSeed::setRunSeed(1000);
    srand48(3);
    ASSERT_NE(open(kCheckpoint), nullptr);
    leaveIntro();
    wait(1.5f);
    EXPECT_EQ(level()->getOfferedFoods(), foods);
    EXPECT_EQ(level()->getServedMembers(), members);
    EXPECT_EQ(level()->getMemberPrefix(), prefix);
}

TEST_F(PrepareFood, DropsWhileAFoodFliesOrOfOtherToolsAreIgnored)
{
    startPlay();
    const int id = asked();
    ASSERT_NE(id, 0);
    qv::PrepareFoodLayer* l = level();
    drag(tool(id), find("SpriteBoxBG"));
    const int left = l->getRemainingCount();
    // The same food is dropped again while the first piece is still in the air. The count was read
    // after the drag, so a second piece being counted would show up here.
    l->toolMatch(id, find("SpriteBoxBG"));
    EXPECT_EQ(l->getRemainingCount(), left) << "a food is flying";
    wait(1.05f);
    const std::size_t offered = l->getOfferedFoods().size();
    const int count = l->getRemainingCount();
    l->toolMatch(id, nullptr);
    // After the flight two other drops are refused: one with no target, and one of tool 300, which
    // is not among the foods on offer.
    l->toolMatch(300, find("SpriteBoxBG"));
    EXPECT_FALSE(l->isBusy());
    EXPECT_EQ(l->getOfferedFoods().size(), offered);
    EXPECT_EQ(l->getRemainingCount(), count);
}

TEST_F(PrepareFood, AnotherOfferedFoodCountsAPieceAndLeavesTheSetWhenItsCountRunsOut)
{
    startPlay();
    const int askedId = asked();
    ASSERT_NE(askedId, 0);
    qv::PrepareFoodLayer* l = level();
    const std::vector<std::int32_t> before = l->getOfferedFoods();
    // The front entry is the one being asked for, so the second entry is a food that is on offer
    // but not requested.
    const int other = before[1];
    const int count = l->getRemainingCount();
    // The other tool is switched on by hand, since the level has marked the requested one. Without
    // this the drag below would not pick it up.
    checkpoint()->toolsBarLayer->setFunctionHeartBeat(other, nullptr, true);
    drag(tool(other), find("SpriteBoxBG"));
    wait(1.05f);
    // The seed decides whether one or two pieces are wanted. With 2, the first piece leaves the
    // set untouched and a second drag uses up the count; with 1, the first drag has already done
    // so. Both ways lead to the same checks below.
    if (count == 2) {
        EXPECT_EQ(l->getRemainingCount(), 1) << "a piece counted";
        EXPECT_EQ(l->getOfferedFoods(), before);
        drag(tool(other), find("SpriteBoxBG"));
        wait(1.05f);
    }
    const std::vector<std::int32_t> after = l->getOfferedFoods();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(std::count(after.begin(), after.end(), other), 0) << "the delivered food left the set";
    EXPECT_EQ(after.front(), askedId) << "the member asks for the first entry again";
    EXPECT_GT(l->getRemainingCount(), 0);
    EXPECT_TRUE(tool(other)->bBusy) << "its last piece locked it";
}

TEST_F(PrepareFood, AFoodThatNoToolCanBringIsSkippedAndTheRoundIsWon)
{
    // The tool table lacks food 403: asked for, it would keep the member waiting for ever.
    std::string table;
    ASSERT_TRUE(eng::FileUtils::getInstance()->getContents("GameData/Function.csv", &table));
    std::string without;
    for (std::size_t at = 0; at < table.size();) {
        // If the last line has no newline, find returns npos and the minimum falls back to the
        // last index, so the end is the table's size. For a table of 10 characters with its last
        // line starting at 6, end is 10 and the line is kept whole.
        const std::size_t end = std::min(table.find('\n', at), table.size() - 1) + 1;
        // The comma is part of the comparison, so an id that merely begins with 403 would not be
        // dropped, and 403 further along a row does not match.
        if (table.compare(at, 4, "403,") != 0) without += table.substr(at, end - at);
        at = end;
    }
    asset("GameData/Function.csv", without);
    // The folder has to be on the search path before the tables are loaded again. The assert below
    // confirms that the table in use is the one without row 403.
    eng::FileUtils::getInstance()->addSearchPath(assets.path(), true);
    qv::DataManager::getInstance()->init();
    qv::DataManager::getInstance()->loadDataTable();
    ASSERT_EQ(qv::DataManager::getInstance()->getFunciontDataTable()->getFunctionData(403), nullptr);

    startPlay();
    std::vector<int> brought;
    while (int id = asked()) {
        brought.push_back(id);
        drag(tool(id), find("SpriteBoxBG"));
        wait(1.05f);
        ASSERT_LT(brought.size(), 20u);
    }
    wait(1.0f);
    EXPECT_TRUE(platform::androidLogContains(eng::kAssertLogTag, "PrepareFoodLayer function:memberAsks"));
    EXPECT_EQ(std::count(brought.begin(), brought.end(), 403), 0);
    EXPECT_TRUE(level()->getOfferedFoods().empty());
    EXPECT_EQ(level()->getServedMembers().size(), 4u) << "every member still came";
    EXPECT_TRUE(congratulationShown());
    EXPECT_TRUE(progress()->isPassedCheckpointID(kCheckpoint));
}

}  // namespace
