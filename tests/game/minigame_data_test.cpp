// The mini-game tables: the shell's CSV reader and cell readings, and the catalogue built
// from "GameData/MiniGameInfo.csv".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/DataTable/TableBase.h"
#include "MiniGames/Shell/MiniGameCSV.h"
#include "support/minigame_env.h"

namespace {

using minigame_test::MiniGameEnv;

// Writes the given text as an asset and reads it back through the static parser, so that a test
// states a whole table in one string.
class MiniGameCsv : public MiniGameEnv {
protected:
    // A further call within a test replaces the text under the same path, which is why the failure
    // messages expected below all name GameData/t.csv.
    std::vector<MiniGame::CSV::Record> parse(const std::string& text)
    {
        asset("GameData/t.csv", text);
        return MiniGame::CSV::parser("GameData/t.csv");
    }
};

struct SplitCase {
    std::string line;
    std::vector<std::string> fields;
};

TEST_F(MiniGameCsv, SplitsFieldsWithQuotesAndTrailingSeparators)
{
    // A comma inside quotes belongs to the field, and a doubled quote stands for one quote. Text
    // after a closing quote is joined on, so "ab" followed by cd gives abcd. A trailing comma
    // opens one more empty field, blanks are kept, an empty line has no fields at all, and an
    // unclosed quote runs to the end of the line.
    const SplitCase cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"ab\"cd,e", {"abcd", "e"}},
        {"a,b,", {"a", "b", ""}},
        {" a , b", {" a ", " b"}},
        {"", {}},
        {",", {"", ""}},
        {"\"open", {"open"}},
    };
    MiniGame::CSV reader("unused");
    for (const SplitCase& c : cases) {
        // A fresh vector for each case, so the result does not depend on whether split empties its
        // target first.
        std::vector<std::string> fields;
        reader.split(fields, c.line);
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

TEST_F(MiniGameCsv, RecordsCarryEveryHeaderColumnAndTheLaterOfTwoNames)
{
    // One text mixes both line endings, blank lines, a one-cell line and a last line without a
    // line feed. The blank lines give no records, which leaves three: "1,2,3", "4" and "last,row".
    // As x heads two columns, the first record holds 3 under it and not 1.
    auto records = parse("x,y,x\r\n1,2,3\r\n\n\n4\r\nlast,row");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].at("x").asString(), "3");
    EXPECT_EQ(records[0].at("y").asString(), "2");
    // The 4 stands in the first x column. The second x column has no cell on this line, and its
    // empty reading replaces the 4.
    EXPECT_EQ(records[1].at("x").asString(), "");  // short line: empty cells
    EXPECT_EQ(records[1].at("y").asInt(), 0);
    EXPECT_EQ(records[2].at("y").asString(), "row");  // no line feed at the end
    // The carriage return must be cut from the header as well, or its last column would be filed
    // under "x\r" and no lookup of x would find that cell.
    EXPECT_EQ(records[0].count("x\r"), 0u);
}

TEST_F(MiniGameCsv, AMissingFileGivesNoRecordsAndGetDataStaysInside)
{
    EXPECT_TRUE(MiniGame::CSV::parser("GameData/none.csv").empty());
    asset("GameData/t.csv", "a,b\n1\n");
    MiniGame::CSV reader("GameData/t.csv");
    ASSERT_TRUE(reader.openFile("GameData/t.csv"));
    // Row 0 is the header line, so row 1 is the first line of data.
    EXPECT_EQ(reader.getData(1, 0), "1");
    // The header has two columns but this line has one cell. The missing cell reads as empty text,
    // as do negative and too large positions.
    EXPECT_EQ(reader.getData(1, 1), "");
    EXPECT_EQ(reader.getData(-1, 0), "");
    EXPECT_EQ(reader.getData(5, 0), "");
    EXPECT_EQ(reader.getData(0, -2), "");
    EXPECT_EQ(reader.getColumnCount(), 2);
}

// The shell's tables loaded empty or short without a word, so the menu just listed fewer games.
TEST_F(MiniGameCsv, EmptyAndShortTablesAreNamed)
{
    // Rows are counted from 1 without the header. In the last table row 1 is whole, while "4,5"
    // and "6" are short, so the message counts two rows and describes row 2. Short rows are
    // reported but still kept, hence three records.
    const struct {
        const char* text;
        const char* reason;
        size_t records;
    } cases[] = {
        {"", "GameData/t.csv (empty)", 0},
        {"a,b,c\n", "GameData/t.csv (a header and no rows)", 0},
        {"a,b,c\n1,2,3\n4,5\n6\n", "GameData/t.csv (2 row(s) cut short, the first row 2 with 2 of 3 cells)", 3},
    };
    for (const auto& c : cases) {
        // Taking the failures also empties the list. This call drops whatever was reported
        // earlier, so the comparison below sees just this table's message.
        qv::table::takeLoadFailures();
        EXPECT_EQ(parse(c.text).size(), c.records) << c.reason;
        EXPECT_EQ(qv::table::takeLoadFailures(), std::vector<std::string>{c.reason});
    }
    // A blank line between rows is neither a record nor a row cut short, and a missing last line
    // feed is no failure either. The && makes sure the table is parsed before the list is taken.
    EXPECT_TRUE(parse("a,b\n1,2\n\n3,4").size() == 2 && qv::table::takeLoadFailures().empty());
    MiniGame::CSV::parser("GameData/none.csv");
    EXPECT_EQ(qv::table::takeLoadFailures(), std::vector<std::string>{"GameData/none.csv (not found)"});
}

TEST(MiniGameValue, TextCellsReadAsIntegersAndFloats)
{
    // The number at the start of the text counts and the rest is ignored: "  -7x" gives -7, and
    // text without a number gives 0. Integers drop the fraction, so "12.9" gives 12. Too large a
    // number stops at the highest int, while the float keeps its size.
    struct {
        const char* text;
        int i;
        float f;
    } cases[] = {{"12", 12, 12.0f},    {"12.9", 12, 12.9f},
                 {"", 0, 0.0f},        {"abc", 0, 0.0f},
                 {"  -7x", -7, -7.0f}, {"0.123456789", 0, 0.1234567f},
                 {"1.5", 1, 1.5f},     {"99999999999", 2147483647, 1e11f}};
    for (const auto& c : cases) {
        MiniGame::Value v(std::string(c.text));
        EXPECT_EQ(v.asInt(), c.i) << c.text;
        EXPECT_FLOAT_EQ(v.asFloat(), c.f) << c.text;
    }
    EXPECT_EQ(MiniGame::Value(true).asFloat(), 1.0f);
    EXPECT_EQ(MiniGame::Value(3.9).asInt(), 3);
    EXPECT_EQ(MiniGame::Value::Null.asInt(), 0);
    EXPECT_TRUE(MiniGame::Value(1.0f) == MiniGame::Value(1.0f + 1e-8f));
    MiniGame::Value list(MiniGame::ValueVector{MiniGame::Value(1), MiniGame::Value("a")});
    MiniGame::Value copy = list;
    EXPECT_EQ(copy, list);
    // Moving must leave the source as a null value, not just in some unspecified state, so reading
    // copy afterwards is intended here.
    MiniGame::Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueVector().size(), 2u);
    EXPECT_TRUE(copy.isNull());
}

class MiniGameCatalogue : public MiniGameEnv {};

TEST_F(MiniGameCatalogue, RowsSortByOrderAndWriteTheirEntries)
{
    // Sorted by order the games are 2, 3, 4 and 99. Game 3 drops out of the list because its
    // visible cell is 2 and not 1, and 99 because there is no such game.
    loadCatalogue(
        "order,gameId,needLevel,maxDiamond,maxBonus,maxGold,firstRewardBonus,firstRewardTarget,visible,maxScore,"
        "dayFirstRewardDivided\n"
        "3,4,2,5,9,100,3,10,1,50,1.5\n"
        "1,2,1,5,,0,3,10,1,60,0.5\n"
        "2,3,1,5,7,0,3,10,2,60,\n"
        "4,99,1,5,7,0,3,10,1,60,\n");
    MiniGameData* data = MiniGameData::getInstance();
    EXPECT_EQ(data->getGameSortList(), (std::vector<int>{2, 4}));
    const MiniGameBean whack = data->getMiniGameByID(4);
    EXPECT_EQ(whack.getMaxDiamond(), 9);    // maxBonus wins
    EXPECT_EQ(whack.getTargetScore(), 10);  // no targetScore column
    EXPECT_EQ(whack.getNeedLevel(), 2);
    EXPECT_FLOAT_EQ(whack.getDayFirstRewardDivided(), 1.5f);
    EXPECT_STREQ(whack.getKey(), "GAME_FOUR_HIGHSCORE");
    EXPECT_STREQ(whack.getTrackName(), "PlayingHamster");
    const MiniGameBean cards = data->getMiniGameByID(2);
    // The maxBonus column wins even where its cell is empty, so the 5 under maxDiamond is not used
    // in its place.
    EXPECT_EQ(cards.getMaxDiamond(), 0);  // empty maxBonus cell reads 0
    // The cell holds 0.5 but the entry gives 1.0, whereas the 1.5 of game 4 comes through
    // unchanged.
    EXPECT_FLOAT_EQ(cards.getDayFirstRewardDivided(), 1.0f);
    EXPECT_FALSE(data->getMiniGameByID(3).getVisible());
    EXPECT_EQ(data->getMiniGameByID(5).getTargetScore(), 0);  // never mentioned
    EXPECT_EQ(whack.getMaxMoney(), 9);                        // diamonds, although maxGold is larger
    // The setting also works on a catalogue that is already loaded: with calculationType 2 the
    // same game reports its maxGold of 100.
    MiniGameSetting gold;
    gold.calculationType = 2;
    data->setSetting(gold);
    EXPECT_EQ(data->getMiniGameByID(4).getMaxMoney(), 100);
}

// With a "targetScore" column each row's entry takes its cell (an empty one reads 0); without
// it every row's entry gets 10; entries of no row keep 0.
TEST_F(MiniGameCatalogue, TheTargetScoreColumnSetsEachRowsTarget)
{
    loadCatalogue("order,gameId,targetScore,visible\n1,2,35,1\n2,3,,1\n");
    MiniGameData* data = MiniGameData::getInstance();
    EXPECT_EQ(data->getMiniGameByID(2).getTargetScore(), 35);
    EXPECT_EQ(data->getMiniGameByID(3).getTargetScore(), 0);
    EXPECT_EQ(data->getMiniGameByID(4).getTargetScore(), 0);
    // Nothing of the first load may linger. The 35 of game 2 gives way to 10, and game 3, now in
    // no row, stays at 0.
    loadCatalogue("order,gameId,visible\n1,2,1\n");
    EXPECT_EQ(data->getMiniGameByID(2).getTargetScore(), 10);
    EXPECT_EQ(data->getMiniGameByID(3).getTargetScore(), 0);
}

TEST_F(MiniGameCatalogue, UnknownIdsGiveDefaultsAndALaterLoadStartsAfresh)
{
    loadCatalogue("order,gameId,visible\n1,2,1\n");
    // The same table is loaded twice on purpose. If a load added to the old list, the result would
    // be 2, 2.
    loadCatalogue("order,gameId,visible\n1,2,1\n");
    EXPECT_EQ(MiniGameData::getInstance()->getGameSortList(), std::vector<int>{2});
    // An id without an entry still gives a usable bean with a key text, level 1 and a divisor of
    // 1, so callers need no check for a missing game.
    const MiniGameBean none = MiniGameData::getInstance()->getMiniGameByID(99);
    EXPECT_STREQ(none.getKey(), "mini_game_undefined_key");
    EXPECT_EQ(none.getNeedLevel(), 1);
    EXPECT_FLOAT_EQ(none.getDayFirstRewardDivided(), 1.0f);
}

// A truncated or garbled catalogue listed 0 to 8 games and said nothing.
TEST_F(MiniGameCatalogue, RowsItDropsAndAnEmptyListAreNamed)
{
    qv::table::takeLoadFailures();
    // Row 2 has an id that is no number and row 4 an unknown one. Row 4 is named although it is
    // hidden, and the good rows 2 and 9 are still listed.
    loadCatalogue("order,gameId,visible\n1,2,1\n2,x7,1\n3,9,1\n4,99,0\n");
    std::vector<std::string> failed = qv::table::takeLoadFailures();
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_NE(failed[0].find("(row 2: gameId \"x7\" is no game; the row is dropped)"), std::string::npos) << failed[0];
    EXPECT_NE(failed[1].find("(row 4: gameId \"99\" is no game; the row is dropped)"), std::string::npos) << failed[1];
    EXPECT_EQ(MiniGameData::getInstance()->getGameSortList(), (std::vector<int>{2, 9}));

    // This header line has no gameId column. That message may stand anywhere among the failures,
    // but the one about the empty list must come last.
    loadCatalogue("\x1f\x8b\x08,\x01\n\x03,\x04\n");
    failed = qv::table::takeLoadFailures();
    EXPECT_NE(std::find_if(failed.begin(), failed.end(),
                           [](const std::string& f) { return f.find("(no column gameId)") != std::string::npos; }),
              failed.end());
    EXPECT_NE(failed.back().find("(no row lists a visible game)"), std::string::npos) << failed.back();
    EXPECT_TRUE(MiniGameData::getInstance()->getGameSortList().empty());

    // A good table after a bad one must load without any message left over.
    loadCatalogue("order,gameId,visible\n1,2,1\n");
    EXPECT_TRUE(qv::table::takeLoadFailures().empty());
}

TEST_F(MiniGameCatalogue, TheCurrentLevelIsStoredAndFlushed)
{
    EXPECT_EQ(MiniGameData::getInstance()->getCurrentLevel(), 1);
    MiniGameData::getInstance()->setCurrentLevel(25);
    // The test asks for no save itself. Setting the level must already have written it, or the 25
    // would be lost when the store restarts.
    restartStore();
    EXPECT_EQ(MiniGameData::getInstance()->getCurrentLevel(), 25);
}

}  // namespace
