// The data manager: one load per process, the progress record from the start, look-ups of
// absent rows, and the packaged sample tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "Game/DataTable/CheckpointDataTable.h"
#include "Game/DataTable/DataManager.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/DataTable/TableBase.h"
#include "Game/Scenes/StartScene.h"
#include "engine/Director.h"
#include "support/foundation_env.h"
#include "template/services/KRAnalytics.h"

namespace {

// Tool ids in step tables: decimal, or hexadecimal after a lower-case "0x".
int toolId(const std::string& text)
{
    // A prefix test picks the base: "0x1F" drops two characters and reads as 31, while "12" reads
    // as 12. "0X1F" takes the decimal branch, where std::stoi stops at the X and returns 0. Text
    // without a leading number makes std::stoi throw, which fails the test that called this.
    return text.rfind("0x", 0) == 0 ? std::stoi(text.substr(2), nullptr, 16) : std::stoi(text);
}

class DataManagerTest : public foundation_test::GameEnv {
protected:
    // Tests that look at real rows call this before they load a DataManager. The reset comes first
    // so that the language table is then read from the sample assets.
    void useSampleAssets()
    {
        resetAll(foundation_test::sampleAssets());
        qv::LanguageDataTable::getInstance()->loadData();
    }
};

TEST_F(DataManagerTest, ProgressExistsBeforeTheTablesLoad)
{
    // A local manager rather than getInstance(), so no earlier load can have filled it.
    qv::DataManager data;
    EXPECT_NE(data.getUserInfo(), nullptr);
    EXPECT_FALSE(data.isLoaded());
    EXPECT_EQ(data.getFunciontDataTable(), nullptr);
    EXPECT_EQ(data.getCheckpointDataTable(), nullptr);
    EXPECT_EQ(data.getBBQDataTable(), nullptr);
    // Without a checkpoint table the look-up returns null instead of dereferencing it. The last
    // three arguments describe the caller, and the logged assertion must repeat them.
    EXPECT_EQ(data.findCheckpoint(1003, "file", "scene", 66), nullptr);
    EXPECT_TRUE(assertLogged("file", "scene", 66));
}

TEST_F(DataManagerTest, SecondLoadKeepsTheSameTables)
{
    useSampleAssets();
    qv::DataManager data;
    data.loadDataTable();
    ASSERT_TRUE(data.isLoaded());
    // The getters return different pointer types, so the addresses are kept as const void*. This
    // list and the one after the second load must name the getters in the same order, because they
    // are compared index by index.
    const void* before[] = {data.getFunciontDataTable(),
                            data.getDramaDataTable(),
                            data.getMissionDataTable(),
                            data.getTaskIntroDataTable(),
                            data.getCheckpointDataTable(),
                            data.getStargazingInfoDataTable(),
                            data.getStargazingDataTable(),
                            data.getBuildTentDataTable(),
                            data.getWashBucketDataTable(),
                            data.getMakeHammockInfoDataTable(),
                            data.getPrepareFishingDataTable(),
                            data.getMakeHammockDataTable(),
                            data.getPrepareFoodDataTable(),
                            data.getWashCarDataTable(),
                            data.getTakeTheStoveDataTable(),
                            data.getCarRepairingDataTable(),
                            data.getBBQDataTable()};
    // Without this check a table that was never created would pass the comparison below, null
    // being equal to null.
    for (const void* table : before) {
        EXPECT_NE(table, nullptr);
    }
    data.loadDataTable();
    const void* after[] = {data.getFunciontDataTable(),
                           data.getDramaDataTable(),
                           data.getMissionDataTable(),
                           data.getTaskIntroDataTable(),
                           data.getCheckpointDataTable(),
                           data.getStargazingInfoDataTable(),
                           data.getStargazingDataTable(),
                           data.getBuildTentDataTable(),
                           data.getWashBucketDataTable(),
                           data.getMakeHammockInfoDataTable(),
                           data.getPrepareFishingDataTable(),
                           data.getMakeHammockDataTable(),
                           data.getPrepareFoodDataTable(),
                           data.getWashCarDataTable(),
                           data.getTakeTheStoveDataTable(),
                           data.getCarRepairingDataTable(),
                           data.getBBQDataTable()};
    // The element count comes from the array itself, so a getter added to both lists is covered.
    // On a failure the printed index gives the position of the table in the list.
    for (size_t i = 0; i < sizeof before / sizeof before[0]; ++i) {
        EXPECT_EQ(before[i], after[i]) << i;
    }
}

// Start-up said only "tables loaded yes: 0 checkpoints ..." when a table was missing.
TEST_F(DataManagerTest, TablesThatFailToLoadAreNamedWithTheReason)
{
    asset("GameData/Function.csv", "ID,normalIcon\n1,a.png\n");
    asset("GameData/Mission.csv/inner.txt", "x");  // a folder in the table's place
    // Taking the failures also empties the list, which is kept outside any DataManager. This drops
    // whatever an earlier load left there.
    qv::table::takeLoadFailures();
    qv::DataManager data;
    data.loadDataTable();
    // isLoaded() says that the load has run, not that each table was found: here most of them are
    // missing.
    EXPECT_TRUE(data.isLoaded());
    EXPECT_TRUE(eng::logContains("error: table GameData/Checkpoint.csv not loaded: not found"));
    EXPECT_TRUE(eng::logContains("error: table GameData/Mission.csv not loaded: a folder is in its place"));
    // The text stops before any reason, so a complaint of any kind about the one good table would
    // fail this.
    EXPECT_FALSE(eng::logContains("table GameData/Function.csv"));
    const auto failed = qv::table::takeLoadFailures();
    // The same failure has two forms: the list holds "path (reason)", while the log line reads
    // "error: table path not loaded: reason".
    EXPECT_NE(std::find(failed.begin(), failed.end(), "GameData/DramaScene.csv (not found)"), failed.end());
    EXPECT_NE(std::find(failed.begin(), failed.end(), "GameData/Mission.csv (a folder is in its place)"), failed.end());
    EXPECT_EQ(std::find(failed.begin(), failed.end(), "GameData/Function.csv (not found)"), failed.end());
    EXPECT_TRUE(qv::table::takeLoadFailures().empty());
}

// An empty, truncated or garbled table loaded silently as fewer rows (or none).
TEST_F(DataManagerTest, DamagedTablesAreNamedWithWhatWasWrong)
{
    // One file content with what must come of it: reason is the whole entry expected in the
    // failure list, and rows is the number of rows the table keeps.
    struct Case {
        const char* text;
        const char* reason;  // empty: nothing to report
        size_t rows;
    };
    // Damage does not always cost rows. In the fourth case the header has three cells, "1004,2"
    // has two and "1005" has one, so two rows are short. Rows are counted from 1 after the header,
    // which makes row 2 the first short one, and all four are still kept. A header without an ID
    // column keeps none.
    const Case cases[] = {
        {"", "GameData/Checkpoint.csv (empty)", 0},
        {"ID,LevelID\n", "GameData/Checkpoint.csv (a header and no rows)", 0},
        {"\x89PNG\x1a,\x01\n\x02,\x03\n", "GameData/Checkpoint.csv (no column ID in its header)", 0},
        {"ID,LevelID,TaskName\n1003,1,a\n1004,2\n1005\n1006,4,d\n",
         "GameData/Checkpoint.csv (2 row(s) cut short, the first row 2 with 2 of 3 cells)", 4},
        // A carriage-return-only line is a row of no cells, which the loaders skip.
        {"ID,LevelID\r\n1003,1\r\n\r\n1004,2\r\n", "", 2},
    };
    for (const Case& c : cases) {
        asset("GameData/Checkpoint.csv", c.text);
        // Both the failure list and the captured log are cleared for each case; otherwise a
        // message from the previous case could satisfy this one.
        qv::table::takeLoadFailures();
        eng::clearCapturedLog();
        qv::CheckpointDataTable table;
        table.loadData();
        const auto failed = qv::table::takeLoadFailures();
        EXPECT_EQ(table.getRows().size(), c.rows) << c.reason;
        if (*c.reason == '\0') {
            // The streamed failed.front() is evaluated only when the check fails, and then the
            // list has an entry.
            EXPECT_TRUE(failed.empty()) << failed.front();
            continue;
        }
        // ASSERT rather than EXPECT, because the next line reads failed[0].
        ASSERT_EQ(failed.size(), 1u) << c.reason;
        EXPECT_EQ(failed[0], c.reason);
        // Turns the list entry into the log's wording: "GameData/Checkpoint.csv (empty)" loses its
        // prefix here and its closing bracket below, leaving "empty". The log line for a damaged
        // table has no "not loaded", unlike the one for a missing file.
        const std::string reason = std::string(c.reason).substr(std::strlen("GameData/Checkpoint.csv ("));
        EXPECT_TRUE(eng::logContains("error: table GameData/Checkpoint.csv: " + reason.substr(0, reason.size() - 1)))
            << c.reason;
    }
}

TEST_F(DataManagerTest, AbsentRowsAreNullAndReported)
{
    useSampleAssets();
    qv::DataManager data;
    data.loadDataTable();
    EXPECT_EQ(data.getCheckpointDataTable()->getCheckpointData(1020), nullptr);
    EXPECT_EQ(data.getDramaDataTable()->getDramaData(999), nullptr);
    EXPECT_EQ(data.getMissionDataTable()->getMissionData(18), nullptr);
    EXPECT_EQ(data.getTaskIntroDataTable()->getTaskIntroData(0), nullptr);
    EXPECT_EQ(data.getFunciontDataTable()->getFunctionData(99999), nullptr);
    // The manager's look-up adds the report to the null result, and the path must reach the log
    // exactly as the caller gave it.
    EXPECT_EQ(data.findCheckpoint(1020, "jni/../../../Classes/Game/Checkpoint/CheckpointBase", "scene", 70), nullptr);
    EXPECT_TRUE(assertLogged("jni/../../../Classes/Game/Checkpoint/CheckpointBase", "scene", 70));
    EXPECT_NE(data.findCheckpoint(2008, "x", "y", 1), nullptr);
}

TEST_F(DataManagerTest, EachStartSceneReloadsTheLanguageButTheTablesOnlyOnce)
{
    resetAll(foundation_test::sampleAssets());
    // The singletons are used here because the start scene loads the shared manager and language
    // table, not a local one.
    auto* data = qv::DataManager::getInstance();
    auto* language = qv::LanguageDataTable::getInstance();
    ASSERT_NE(StartScene::scene(false), nullptr);
    ASSERT_TRUE(data->isLoaded());
    const qv::CheckpointDataTable* tables = data->getCheckpointDataTable();
    EXPECT_FALSE(language->GetLanguage(std::string("Checkpoint_TaskName_1003")).empty());
    // Analytics now reads the level from the player's progress.
    data->getUserInfo()->setCurrentLevel(7);
    // getLevelGetter() returns a callable, and the second pair of brackets runs it. It must read
    // the progress at that moment, so the 7 set just above comes back.
    EXPECT_EQ(KRAnalytics::getLevelGetter()(), 7);

    // Emptying the language table first means that text found after the second scene can only come
    // from a fresh load.
    language->clear();
    ASSERT_NE(StartScene::scene(true), nullptr);
    EXPECT_EQ(data->getCheckpointDataTable(), tables);
    EXPECT_FALSE(language->GetLanguage(std::string("Checkpoint_TaskName_1003")).empty());
    eng::Director::getInstance()->reset();
}

// The sample assets are what the host plays: every reference between their tables resolves.
TEST_F(DataManagerTest, SampleTablesReferToRowsThatExist)
{
    useSampleAssets();
    qv::DataManager data;
    data.loadDataTable();
    auto* checkpoints = data.getCheckpointDataTable();
    auto* drama = data.getDramaDataTable();
    auto* intros = data.getTaskIntroDataTable();
    auto* tools = data.getFunciontDataTable();

    std::set<int> levels;
    for (const qv::CheckpointData* row : checkpoints->getRows()) {
        // The last three digits are the level: 1003 gives 3 and 2008 gives 8. The set merges ids
        // that share a level.
        levels.insert(row->getCheckpointID() % 1000);
        EXPECT_FALSE(row->getTaskName().empty()) << row->getCheckpointID();
        EXPECT_NE(drama->getDramaData(row->getNextDramaID()), nullptr) << row->getCheckpointID();
    }
    // Seventeen distinct levels with 3 as the lowest and 19 as the highest leave no gap, since 19
    // - 3 + 1 = 17.
    EXPECT_EQ(levels.size(), 17u);
    EXPECT_EQ(*levels.begin(), 3);
    EXPECT_EQ(*levels.rbegin(), 19);
    EXPECT_NE(checkpoints->getCheckpointData(2008), nullptr);

    for (int id : intros->getAllTaskIntroIDList()) {
        EXPECT_NE(checkpoints->getCheckpointData(intros->getTaskIntroData(id)->getCheckpointID()), nullptr) << id;
    }
    for (int id : data.getMissionDataTable()->getAllMissionIDList()) {
        // The reduced number only chooses the table; the look-up uses the whole link. A link of
        // 102 gives 102 % 1000 = 102, then 2, so drama row 102 must exist. A link of 1003 gives 3,
        // so checkpoint row 1003 must exist.
        const int link = data.getMissionDataTable()->getMissionData(id)->getLinkTaskID();
        int scene = link % 1000;
        scene -= scene > 100 ? 100 : 0;
        if (scene == 2) {
            EXPECT_NE(drama->getDramaData(link), nullptr) << id;  // the story from that step
        } else {
            EXPECT_NE(checkpoints->getCheckpointData(link), nullptr) << id;
        }
        EXPECT_FALSE(data.getMissionDataTable()->getMissionData(id)->getMissionName().empty()) << id;
    }

    // The story chain from step 1 reaches its end, passing every task intro on the way.
    int steps = 0;
    bool offeredOtherApp = false;
    // A next ID that is not one of the negative codes names the following drama row. -1 goes
    // through a task intro to its checkpoint, which names the next drama; -3 offers another app
    // and goes on at the current ID plus one; -2 ends the story. The limit of 100 steps stops a
    // chain that loops back on itself.
    for (const qv::DramaData* row = drama->getDramaData(1); row != nullptr && steps < 100; ++steps) {
        int next = row->getNextDramaID();
        if (next == -1) {
            const auto* intro = intros->getTaskIntroData(row->getNextTaskIntroID());
            ASSERT_NE(intro, nullptr) << row->getDramaID();
            next = checkpoints->getCheckpointData(intro->getCheckpointID())->getNextDramaID();
        } else if (next == -3) {
            offeredOtherApp = true;
            EXPECT_FALSE(row->getOtherAppNameAndroid().empty());
            next = row->getDramaID() + 1;
        } else if (next == -2) {
            break;
        }
        row = drama->getDramaData(next);
        // A missing row would also end the loop, and the broken chain would look finished, so the
        // test stops here.
        ASSERT_NE(row, nullptr) << next;
    }
    EXPECT_TRUE(offeredOtherApp);
    // Leaving through the -2 break keeps steps below 100; reaching 100 means the end was not
    // found.
    EXPECT_LT(steps, 100);

    for (const qv::BuildTentData* step : data.getBuildTentDataTable()->getRows()) {
        // The steps hold tool ids as text, so each goes through toolId() before the look-up.
        for (const std::string& tool : step->functionList) {
            EXPECT_NE(tools->getFunctionData(toolId(tool)), nullptr) << tool;
        }
    }
    for (const qv::WashCarData* step : data.getWashCarDataTable()->getRows()) {
        for (const std::string& tool : step->functionList) {
            EXPECT_NE(tools->getFunctionData(toolId(tool)), nullptr) << tool;
        }
    }
    EXPECT_NE(data.getMakeHammockInfoDataTable()->getMakeHammockInfoData(1), nullptr);
    EXPECT_NE(data.getStargazingInfoDataTable()->getStargazingInfoData(1), nullptr);
}

}  // namespace
