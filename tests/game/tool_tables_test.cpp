// The tool table and the level step tables: list separators, id rules and look-ups.
#include <gtest/gtest.h>

#include "Game/DataTable/FunctionDataTable.h"
#include "Game/DataTable/StepDataTables.h"
#include "support/foundation_env.h"

namespace {

using Strings = std::vector<std::string>;

// Writes small CSV files as assets, loads them into the table classes and looks the rows up by id.
// Each test makes its own table objects, and its files must be in place before loadData is called.
// The checks pin down how a cell becomes a list, which ids are kept, and what a look-up answers
// for a repeated id or an absent file.
class ToolTables : public foundation_test::GameEnv {};

TEST_F(ToolTables, FunctionListSeparatorDependsOnTheTableShape)
{
    // Both shapes hold the same two lists, one with commas and one with slashes. The quotes keep
    // 401,402 in a single cell; without them the comma would end the cell.
    const char* rows = "\n1,\"401,402\"\n2,401/402\n";
    asset("GameData/BBQ.csv", std::string("ID,functionList") + rows);
    asset("GameData/WashCar.csv",
          "ID,sceneBackground,barBackground,toolsEnterType,toolsLevelType,functionList,screenList\n"
          "1,bg.png,bar.png,1,2,\"401,402\",s1/s2\n"
          "2,bg.png,bar.png,0,0,401/402,\n");
    qv::BBQDataTable twoColumns;
    twoColumns.loadData();
    qv::WashCarDataTable sevenColumns;
    sevenColumns.loadData();

    // The two-column table splits at commas and the seven-column table at slashes. The other
    // separator stays in the text, so 401/402 is one entry here and two entries in the wider
    // table.
    EXPECT_EQ(twoColumns.getBBQData(1)->functionList, (Strings{"401", "402"}));
    EXPECT_EQ(twoColumns.getBBQData(2)->functionList, (Strings{"401/402"}));
    EXPECT_EQ(sevenColumns.getWashCarData(1)->functionList, (Strings{"401,402"}));
    EXPECT_EQ(sevenColumns.getWashCarData(2)->functionList, (Strings{"401", "402"}));

    const qv::WashCarData* step = sevenColumns.getWashCarData(1);
    EXPECT_EQ(step->getSceneBG(), "bg.png");
    EXPECT_EQ(step->getToolsBarBG(), "bar.png");
    EXPECT_EQ(step->getToolsEnterType(), 1);
    EXPECT_EQ(step->getToolsLevelType(), 2);
    EXPECT_EQ(step->screenList, (Strings{"s1", "s2"}));
    // An empty cell gives an empty list, not a list holding one empty name.
    EXPECT_TRUE(sevenColumns.getWashCarData(2)->screenList.empty());
}

TEST_F(ToolTables, ToolRowsReadEveryColumn)
{
    // Row 401 fills every column, while 402 leaves many cells empty and uses 0 and 2 in the
    // matchType and isDynamicRoot columns to reach the other outcomes.
    asset("GameData/Function.csv",
          "ID,iconBG,normalIcon,touchedIcon,disableIcon,matchType,isDynamicRoot,endNodeRoot,endNode,arrowList,"
          "arrowNode,arrowScale,soundPath,actionType,extraParam,extraParam1\n"
          "401,bg.png,n.png,t.png,d.png,1,1,Targets,a//b,x/,arrow,0.8,s.mp3,drag,p.png,7\n"
          "402,,n2.png,,,0,2,Targets,c/,,,1.5,,,,0\n");
    qv::FunctionDataTable table;
    table.loadData();
    const qv::FunctionData* tool = table.getFunctionData(401);
    // A look-up can answer null, so the test stops here instead of reading through the pointer
    // below.
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->getIconBG(), "bg.png");
    EXPECT_EQ(tool->getNormalIcon(), "n.png");
    EXPECT_EQ(tool->getTouchedIcon(), "t.png");
    EXPECT_EQ(tool->getDisableIcon(), "d.png");
    EXPECT_EQ(tool->getMatchType(), qv::FunctionData::kMatchAnchorInside);
    EXPECT_TRUE(tool->getIsDynamicRoot());
    EXPECT_EQ(tool->getEndNodeRoot(), "Targets");
    EXPECT_EQ(tool->endNode, (Strings{"a", "", "b"}));  // a doubled slash keeps the empty name
    EXPECT_EQ(tool->arrowList, (Strings{"x"}));         // a trailing slash adds none
    EXPECT_EQ(tool->getArrowNode(), "arrow");
    EXPECT_FLOAT_EQ(tool->getArrowScale(), 0.8f);
    EXPECT_EQ(tool->getSoundPath(), "s.mp3");
    EXPECT_EQ(tool->getActionType(), "drag");
    EXPECT_EQ(tool->getExtraParam(), "p.png");
    EXPECT_EQ(tool->getExtraParam1(), 7);

    const qv::FunctionData* other = table.getFunctionData(402);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getMatchType(), qv::FunctionData::kMatchOverlap);
    EXPECT_FALSE(other->getIsDynamicRoot());  // only a cell of 1 is true
    EXPECT_EQ(other->endNode, (Strings{"c"}));
    EXPECT_TRUE(other->arrowList.empty());
}

TEST_F(ToolTables, InformationTablesSkipIdZeroWhileStepTablesKeepIt)
{
    // The row with id 0 is filled like a real one, so only its id can be the reason it is dropped.
    asset("GameData/MakeHammockInfo.csv",
          "ID,spritePath_1,actionPath_1,count_1,spritePath_2,actionPath_2,count_2\n"
          "0,skip,skip,1,skip,skip,1\n"
          "1,rope_,tie,3,net_,spread,2\n");
    // The first row has an empty ID cell and is dropped just as id 0 is, which leaves the row with
    // id 2.
    asset("GameData/StargazingInfo.csv", "ID,PathInfo_1,PathInfo_2,PathInfo_3,PathInfo_4\n,a,b,c,d\n2,e,f,g,h\n");
    // In a step table 0 is an ordinary id: its row is kept and can be looked up.
    asset("GameData/BuildTent.csv", "ID,functionList\n0,401\n1,402\n");
    qv::MakeHammockInfoDataTable hammock;
    hammock.loadData();
    qv::StargazingInfoDataTable stars;
    stars.loadData();
    qv::BuildTentDataTable tent;
    tent.loadData();

    EXPECT_EQ(hammock.getRows().size(), 1u);
    EXPECT_EQ(hammock.getMakeHammockInfoData(0), nullptr);
    const qv::MakeHammockInfoData* info = hammock.getMakeHammockInfoData(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSpritePath_1(), "rope_");
    EXPECT_EQ(info->getActionPath_1(), "tie");
    EXPECT_EQ(info->getCount_1(), 3);
    EXPECT_EQ(info->getSpritePath_2(), "net_");
    EXPECT_EQ(info->getActionPath_2(), "spread");
    EXPECT_EQ(info->getCount_2(), 2);

    EXPECT_EQ(stars.getRows().size(), 1u);
    EXPECT_EQ(stars.getStargazingInfoData(2)->getPathInfo_4(), "h");

    ASSERT_NE(tent.getBuildTentData(0), nullptr);
    EXPECT_EQ(tent.getBuildTentData(0)->functionList, (Strings{"401"}));
}

TEST_F(ToolTables, RepeatedIdFindsTheFirstRowAndKeepsBoth)
{
    asset("GameData/PrepareFood.csv", "ID,functionList\n3,901\n3,902\n");
    qv::PrepareFoodDataTable table;
    table.loadData();
    // Loading does not merge or replace rows with the same id. The look-up stops at the first
    // match, so the row with 902 can be reached only through getRows.
    EXPECT_EQ(table.getRows().size(), 2u);
    EXPECT_EQ(table.getPrepareFoodData(3)->functionList, (Strings{"901"}));
}

TEST_F(ToolTables, MissingFilesGiveEmptyTables)
{
    // This test writes no files. Loading then leaves the tables empty, and the look-ups answer
    // null, which callers have to check before using a row.
    qv::FunctionDataTable tools;
    qv::StargazingDataTable stars;
    qv::TakeTheStoveDataTable stove;
    tools.loadData();
    stars.loadData();
    stove.loadData();
    EXPECT_EQ(tools.getFunctionData(401), nullptr);
    EXPECT_EQ(stars.getStargazingData(1), nullptr);
    EXPECT_TRUE(stove.getRows().empty());
}

}  // namespace
