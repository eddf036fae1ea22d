// The player's progress in the settings store, across restarts of the store.
#include <gtest/gtest.h>

#include "Game/DataTable/UserInfo.h"
#include "support/foundation_env.h"

namespace {

// Checks that UserInfo writes progress to the settings store and finds it again. The usual path is
// to change one UserInfo, let it go out of scope, call restartStore() and build a second one, so
// that only stored values can reach it. Id lists are kept as text with a comma before each id,
// such as ",3,5", and stored() shows that raw text.
class Progress : public foundation_test::GameEnv {
protected:
    std::string stored(const char* key) { return eng::UserDefault::getInstance()->getStringForKey(key, "<none>"); }
};

TEST_F(Progress, FreshInstallStartsAtTheBeginning)
{
    qv::UserInfo info;
    EXPECT_EQ(info.getSavedDramaID(), 1);
    EXPECT_TRUE(info.getShowRatingLayer());
    EXPECT_EQ(info.getLastPassCheckpointID(), -1);
    EXPECT_FALSE(info.isPassedCheckpointID(1003));
    EXPECT_TRUE(info.getFinishMissionIDList().empty());
    EXPECT_EQ(info.getRoleType(), qv::UserInfo::kRoleNone);
    EXPECT_FALSE(info.getInStory());
    EXPECT_EQ(info.getCurrentLevel(), 0);
    EXPECT_EQ(info.getCurrentMissionID(), 0);
}

TEST_F(Progress, PassedCheckpointsAreStoredOnceAndSurviveARestart)
{
    {
        qv::UserInfo info;
        info.passCheckpoint(3);
        info.passCheckpoint(5);
        info.passCheckpoint(3);
        EXPECT_EQ(stored("FinishedCheckpoint"), ",3,5");
        EXPECT_EQ(info.getPassCount(3), 2);
        // Passing 3 again raises its count to 2 but adds no text and does not make 3 the last
        // checkpoint.
        EXPECT_EQ(info.getLastPassCheckpointID(), 5);
    }
    restartStore();
    qv::UserInfo again;
    EXPECT_TRUE(again.isPassedCheckpointID(3));
    EXPECT_TRUE(again.isPassedCheckpointID(5));
    // The text holds ids and no counts, so the 2 of the first run comes back as 1.
    EXPECT_EQ(again.getPassCount(3), 1);
    EXPECT_EQ(again.getPassCount(5), 1);
    EXPECT_EQ(again.getPassedCheckpointCount(), 2);
    // Passing a checkpoint read back from the store appends nothing new.
    again.passCheckpoint(5);
    EXPECT_EQ(stored("FinishedCheckpoint"), ",3,5");
}

TEST_F(Progress, SavedDramaIdOnlyMovesForward)
{
    {
        qv::UserInfo info;
        info.saveDramaID(6);
        // A lower id is ignored: after 6, saving 4 changes nothing.
        info.saveDramaID(4);
        EXPECT_EQ(info.getSavedDramaID(), 6);
        // The in-memory setter restarts the story without touching the store.
        info.setSavedDramaID(1);
        EXPECT_EQ(info.getSavedDramaID(), 1);
    }
    restartStore();
    qv::UserInfo again;
    // The store still has 6; the 1 set in memory went with the first object.
    EXPECT_EQ(again.getSavedDramaID(), 6);
}

TEST_F(Progress, RatingSwitchSurvivesARestart)
{
    {
        qv::UserInfo info;
        info.setShowRatingLayer(false);
    }
    restartStore();
    qv::UserInfo again;
    EXPECT_FALSE(again.getShowRatingLayer());
}

TEST_F(Progress, StoredListsSkipEmptyItems)
{
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {",3,5", {3, 5}}, {"3,5,", {3, 5}}, {",,4,,", {4}}, {"", {}}, {",", {}}, {"12", {12}},
    };
    for (const Case& c : cases) {
        auto* store = eng::UserDefault::getInstance();
        // The store is filled before the UserInfo is made, so the object starts from this text;
        // both lists get the same one.
        store->setStringForKey("FinishedMission", c.text);
        store->setStringForKey("FinishedCheckpoint", c.text);
        qv::UserInfo info;
        EXPECT_EQ(info.getFinishMissionIDList(), c.ids) << '"' << c.text << '"';
        EXPECT_EQ(info.getPassedCheckpointCount(), static_cast<int>(c.ids.size())) << '"' << c.text << '"';
        // An empty item read as a number would turn up as id 0, which this rules out.
        EXPECT_FALSE(info.isPassedCheckpointID(0)) << '"' << c.text << '"';
    }
}

TEST_F(Progress, FinishedMissionsAreStoredLikeCheckpoints)
{
    {
        qv::UserInfo info;
        info.setFinishMission(7);
        info.setFinishMission(2);
        info.setFinishMission(7);
        EXPECT_EQ(stored("FinishedMission"), ",7,2");
    }
    restartStore();
    qv::UserInfo again;
    // The ids come back in ascending order, although the text keeps the order of finishing, 7 then
    // 2.
    EXPECT_EQ(again.getFinishMissionIDList(), (std::vector<int>{2, 7}));
}

}  // namespace
