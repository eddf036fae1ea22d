// The story tables (checkpoints, drama steps, missions, task intros) and the language table.
#include <gtest/gtest.h>

#include "Game/DataTable/CheckpointDataTable.h"
#include "Game/DataTable/DramaDataTable.h"
#include "Game/DataTable/LanguageDataTable.h"
#include "Game/DataTable/MissionDataTable.h"
#include "Game/DataTable/TaskIntroDataTable.h"
#include "support/foundation_env.h"

namespace {

// Feeds small CSV texts to the story tables and checks how cells become values. The language table
// is loaded first, because the other tables turn their text keys into the chosen language while
// they load. Each test then writes one file, loads its table and looks rows up by id, with null as
// the answer for an unknown id. The samples hold the awkward cases on purpose: a repeated key,
// quoted commas, empty cells, lists of the wrong length and rows out of order.
const char* const kLanguage =
    "LanguageKey,languageType0,languageType1,languageType9\n"
    "Cp_Name,Tent,帐篷,テント\n"
    "Cp_Desc,\"Build it, fast\",快,早く\n"
    "DramaScene_Content_12,Good night,晚安,おやすみ\n"
    "DramaScene_RoleName,Ranger,护林员,レンジャー\n"
    "Mission_MissionName_4,Fishing day,钓鱼,釣り\n"
    "Cp_Name,Second text,,\n";

class StoryTables : public foundation_test::GameEnv {
protected:
    // The device language is set before the load, because loading picks the column that later
    // lookups answer from.
    void loadLanguage(eng::LanguageType language)
    {
        app.setCurrentLanguage(language);
        asset("GameData/Language.csv", kLanguage);
        qv::LanguageDataTable::getInstance()->loadData();
    }
    // Stands in for the application that reports the device language.
    toolkit_test::TestApp app;
};

TEST_F(StoryTables, LanguageColumnFollowsTheDeviceLanguage)
{
    struct Case {
        eng::LanguageType language;
        const char* text;
    };
    const Case cases[] = {
        {eng::LanguageType::ENGLISH, "Tent"},    {eng::LanguageType::CHINESE, "帐篷"},
        {eng::LanguageType::JAPANESE, "テント"}, {eng::LanguageType::FRENCH, "Tent"},
        {eng::LanguageType::KOREAN, "Tent"},
    };
    for (const Case& c : cases) {
        // The table is a singleton and keeps the first text of a key, so without clearing it the
        // text of the round before would remain.
        qv::LanguageDataTable::getInstance()->clear();
        loadLanguage(c.language);
        EXPECT_EQ(qv::LanguageDataTable::getInstance()->GetLanguage(std::string("Cp_Name")), c.text)
            << static_cast<int>(c.language);
    }
}

TEST_F(StoryTables, LanguageKeepsTheFirstTextOfAKeyAndAnswersEmptyForAbsentKeys)
{
    loadLanguage(eng::LanguageType::ENGLISH);
    auto* language = qv::LanguageDataTable::getInstance();
    // The sample lists this key twice; the later row, "Second text", must not replace the first.
    EXPECT_EQ(language->GetLanguage(std::string("Cp_Name")), "Tent");
    std::string absent = "No_Such_Key";
    EXPECT_EQ(language->GetLanguage(absent), "");
    // The three parts are joined with underscores. The same pattern gives the default keys that
    // the drama and mission tables use for empty cells.
    EXPECT_EQ(qv::LanguageDataTable::FormatLanguageKey("DramaScene", "Content", 12), "DramaScene_Content_12");
}

TEST_F(StoryTables, CheckpointRowsTranslateAndTheFirstOfAnIdWins)
{
    loadLanguage(eng::LanguageType::ENGLISH);
    asset("GameData/Checkpoint.csv",
          "ID,GoToDramaID,PreviewDramaID,LevelID,StartLayer,TaskName,TaskBewrite,SpineName\n"
          "1004,5,4,2,1,Cp_Name,Cp_Desc,buildtent\n"
          ",9,9,9,9,Cp_Name,,skipped\n"
          "1004,6,6,6,0,,Unknown_Key,second\n"
          "2008,20,0,18,0,,,stargazing\n");
    qv::CheckpointDataTable table;
    table.loadData();
    // Four rows are written and three are kept. Since the skipped one is not stored under 0
    // either, the lookup of id 0 below finds nothing.
    ASSERT_EQ(table.getRows().size(), 3u);  // the row without an id is skipped
    const qv::CheckpointData* row = table.getCheckpointData(1004);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNextDramaID(), 5);
    // The value 2 comes from the first row of 1004; the second row has 6 here.
    EXPECT_EQ(row->getLevelID(), 2);
    EXPECT_EQ(row->getOpenStartLayer(), 1);
    EXPECT_EQ(row->getTaskName(), "Tent");
    // The comma sits inside a quoted cell of the language file and so does not split it.
    EXPECT_EQ(row->getTaskBewrite(), "Build it, fast");
    EXPECT_EQ(row->getSpineName(), "buildtent");
    // The second row of 1004 is kept but never found; its unknown key reads empty, not the key.
    EXPECT_EQ(table.getRows()[1]->getTaskBewrite(), "");
    EXPECT_EQ(table.getCheckpointData(2008)->getLevelID(), 18);
    EXPECT_EQ(table.getCheckpointData(0), nullptr);
    EXPECT_EQ(table.getCheckpointData(1005), nullptr);
}

TEST_F(StoryTables, DramaRowsReadListsDefaultKeysAndOtherAppNames)
{
    loadLanguage(eng::LanguageType::ENGLISH);
    asset("GameData/DramaScene.csv",
          "DramaID,DramaGroupID,SpineFileName,AnimationShowTextKeyName,OpenChooseUserLayer,NextDramaID,"
          "NextGoTaskIntroID,RoleName,Content,otherAppName,NeedFadeIn,AnimationBeforeShowText,"
          "AnimationAfterShowText\n"
          "12,3,animation_talk,loop,0,-1,4,DramaScene_RoleName,,\"ios.app,android.app\",1,\"in,left,\",out\n"
          "13,3,animation_talk,,0,-3,0,,Cp_Name,single.app,0,,\n");
    qv::DramaDataTable table;
    table.loadData();
    const qv::DramaData* a = table.getDramaData(12);
    ASSERT_NE(a, nullptr);
    // The key is built from the row's own id, 12, and then translated. Row 13 names its key
    // itself.
    EXPECT_EQ(a->getContent(), "Good night");  // empty cell: DramaScene_Content_12
    EXPECT_EQ(a->getRoleName(), "Ranger");
    EXPECT_EQ(a->getNextDramaID(), -1);
    EXPECT_EQ(a->getNextTaskIntroID(), 4);
    EXPECT_EQ(a->getNeedFadeIn(), 1);
    // The cell holds two names in a fixed order, the iOS one first and the Android one second.
    EXPECT_EQ(a->getOtherAppNameIOS(), "ios.app");
    EXPECT_EQ(a->getOtherAppNameAndroid(), "android.app");
    // The cell reads "in,left," and its trailing comma must not add an empty third item.
    EXPECT_EQ(a->animationBeforeShowText, (std::vector<std::string>{"in", "left"}));
    EXPECT_EQ(a->animationAfterShowText, (std::vector<std::string>{"out"}));

    const qv::DramaData* b = table.getDramaData(13);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->animationBeforeShowText.empty());
    // One other-app item is a broken cell: logged, both names empty.
    EXPECT_EQ(b->getOtherAppNameIOS(), "");
    EXPECT_EQ(b->getOtherAppNameAndroid(), "");
    // The last argument is the line of the assertion in the table's source, so it has to be
    // changed when that line moves.
    EXPECT_TRUE(assertLogged("jni/../../../Classes/Game/DataTable/DramaDataTable", "loadData", 78));
    // Only the broken cell was reported; the two-item and empty cells are fine.
    EXPECT_EQ(platform::capturedAndroidLog().size(), 1u);
}

TEST_F(StoryTables, MissionRowsUseTheDefaultNameKeyAndListIdsAscending)
{
    loadLanguage(eng::LanguageType::ENGLISH);
    asset("GameData/Mission.csv",
          "ID,IconBG,Icon,RoleName,MissionName,LinkTaskID,LinkParam,OtherAppName\n"
          "9,bg.png,i9.png,,Cp_Name,1103,0,\n"
          "4,bg.png,i4.png,Cp_Name,,1005,7,\n"
          "5,bg.png,i5.png,,,2,0,\"a,b,c\"\n");
    qv::MissionDataTable table;
    table.loadData();
    // The rows are written as 9, 4, 5, so the order of the list comes from the ids and not from
    // the file.
    EXPECT_EQ(table.getAllMissionIDList(), (std::vector<int>{4, 5, 9}));
    const qv::MissionData* m = table.getMissionData(4);
    ASSERT_NE(m, nullptr);
    // The name cell is empty, so the key Mission_MissionName_4 is used.
    EXPECT_EQ(m->getMissionName(), "Fishing day");
    EXPECT_EQ(m->getRoleName(), "Tent");
    EXPECT_EQ(m->getLinkTaskID(), 1005);
    EXPECT_EQ(m->getLinkParam(), 7);
    // An empty role name stays empty: unlike the mission name, it has no default key.
    EXPECT_EQ(table.getMissionData(9)->getRoleName(), "");
    EXPECT_EQ(table.getMissionData(5)->getMissionName(), "");  // its default key is absent
    // Three items are as wrong as one: the name is left empty and the assertion below is logged.
    EXPECT_EQ(table.getMissionData(5)->getOtherAppNameAndroid(), "");
    EXPECT_TRUE(assertLogged("jni/../../../Classes/Game/DataTable/MissionDataTable", "loadData", 61));
}

// Uses Japanese to show that translation follows the chosen column here too. The file lists id 2
// before 1, and the id list comes out ascending.
TEST_F(StoryTables, TaskIntroRowsNameTheirCheckpoint)
{
    loadLanguage(eng::LanguageType::JAPANESE);
    asset("GameData/TaskIntro.csv",
          "ID,RoleImage,TaskImage,RoleName,TaskName,CheckpointID\n"
          "2,role.png,task.png,,Cp_Name,1004\n"
          "1,role.png,task.png,DramaScene_RoleName,Cp_Desc,1003\n");
    qv::TaskIntroDataTable table;
    table.loadData();
    EXPECT_EQ(table.getAllTaskIntroIDList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.getTaskIntroData(2)->getCheckpointID(), 1004);
    EXPECT_EQ(table.getTaskIntroData(2)->getTaskName(), "テント");
    EXPECT_EQ(table.getTaskIntroData(1)->getRoleName(), "レンジャー");
    EXPECT_EQ(table.getTaskIntroData(3), nullptr);
}

// Nothing is written before the loads, so each table has to accept a missing file. Lookups then
// answer null and the lists and the language table stay empty.
TEST_F(StoryTables, MissingFilesLeaveEveryTableEmpty)
{
    qv::CheckpointDataTable checkpoints;
    qv::DramaDataTable drama;
    qv::MissionDataTable missions;
    qv::TaskIntroDataTable intros;
    checkpoints.loadData();
    drama.loadData();
    missions.loadData();
    intros.loadData();
    qv::LanguageDataTable::getInstance()->loadData();
    EXPECT_EQ(checkpoints.getCheckpointData(1003), nullptr);
    EXPECT_EQ(drama.getDramaData(1), nullptr);
    EXPECT_TRUE(missions.getAllMissionIDList().empty());
    EXPECT_TRUE(intros.getAllTaskIntroIDList().empty());
    EXPECT_EQ(qv::LanguageDataTable::getInstance()->size(), 0u);
}

}  // namespace
