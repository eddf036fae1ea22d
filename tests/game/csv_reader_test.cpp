// The table format of the GameData CSV files: cells, quotes, line ends and records.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "support/toolkit_env.h"
#include "template/ui/HCSVFile.h"

namespace {

// Reads the grid back through getRowCount, getColumnCount and getData(r, c). Every row comes out
// as wide as the widest one, with missing cells as empty text, so comparing two results can't tell
// a missing cell from an empty one.
std::vector<std::vector<std::string>> cellsOf(const std::string& text)
{
    qv::HCSVFile file(",");
    file.getNetCSVString(text);
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < file.getRowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < file.getColumnCount(); ++c) {
            row.push_back(file.getData(r, c));
        }
        rows.push_back(row);
    }
    return rows;
}

// The name becomes the test's suffix through the generator lambda below, so googletest needs it
// unique and made of letters, digits or underscores.
struct CellCase {
    const char* name;
    std::string line;
    std::vector<std::string> cells;
};

class CsvLine : public ::testing::TestWithParam<CellCase> {};

// Calls split directly, without the padding of cellsOf, so the number of cells counts too: an
// empty line gives none, while a lone separator gives two.
TEST_P(CsvLine, SplitsIntoCells)
{
    qv::HCSVFile file(",");
    std::vector<std::string> cells;
    file.split(cells, GetParam().line);
    EXPECT_EQ(cells, GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvLine,
    ::testing::Values(CellCase{"QuotedCommaStaysInCell", "a,\"b,c\",d", {"a", "b,c", "d"}},
                      CellCase{"DoubledQuoteIsOneQuote", "\"he said \"\"hi\"\"\"", {"he said \"hi\""}},
                      CellCase{"TextAfterClosingQuoteJoinsCell", "\"ab\"cd,e", {"abcd", "e"}},
                      CellCase{"TrailingSeparatorAddsEmptyCell", "x,y,", {"x", "y", ""}},
                      CellCase{"DoubledSeparatorGivesEmptyMiddle", "x,,y", {"x", "", "y"}},
                      CellCase{"UnclosedQuoteRunsToLineEnd", "\"abc,def", {"abc,def"}},
                      CellCase{"BlanksAreKept", " a , b ", {" a ", " b "}}, CellCase{"LoneSeparator", ",", {"", ""}},
                      CellCase{"EmptyQuotedCell", "\"\",z", {"", "z"}},
                      CellCase{"Utf8PassesThrough", "任务,ミッション", {"任务", "ミッション"}},
                      CellCase{"EmptyLineHasNoCells", "", {}}),
    [](const ::testing::TestParamInfo<CellCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(CsvText, CarriageReturnLineEndsReadLikePlainNewlines)
{
    // A carriage return left in place would show up in the last cell of each row, as "Name\r"
    // instead of "Name".
    EXPECT_EQ(cellsOf("ID,Name\r\n1,a\r\n2,b\r\n"), cellsOf("ID,Name\n1,a\n2,b\n"));
    // The last line needs no line end.
    EXPECT_EQ(cellsOf("ID,Name\r\n1,a\r\n2,b"), cellsOf("ID,Name\n1,a\n2,b\n"));
}

// Leading newlines matter most here: an empty first row would take the header's place at row 0.
TEST(CsvText, RunsOfNewlinesMakeNoRows)
{
    EXPECT_EQ(cellsOf("\n\nID,Name\n\n\n1,a\n\n"), cellsOf("ID,Name\n1,a\n"));
}

// A line is dropped only if nothing at all stands before its newline. Here "b\r\r" loses one
// carriage return and keeps the other, while the line holding just "\r" becomes empty text and
// still stays in the list.
TEST(CsvText, LineSplitDropsEmptyLinesAndOneCarriageReturn)
{
    qv::HCSVFile file(",");
    std::vector<std::string> lines;
    file.StringSplit("a\r\n\nb\r\r\n\r\nc", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b\r", "", "c"}));
}

TEST(CsvText, OnlyOneCarriageReturnIsDropped)
{
    const auto rows = cellsOf("a\r\r\nb");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "a\r");
}

// The column count is that of the widest row, so (1, 1) lies inside the grid although row 1 has a
// single cell. Negative indexes and those past the end give empty text as well.
TEST(CsvText, CellOutsideTheGridIsEmpty)
{
    qv::HCSVFile file(",");
    file.getNetCSVString("a,b\nc");
    EXPECT_EQ(file.getColumnCount(), 2);
    EXPECT_EQ(file.getData(1, 0), "c");
    EXPECT_EQ(file.getData(1, 1), "");
    EXPECT_EQ(file.getData(-1, 0), "");
    EXPECT_EQ(file.getData(0, -1), "");
    EXPECT_EQ(file.getData(2, 0), "");
    EXPECT_EQ(file.getData(0, 5), "");
}

// The first row supplies the keys, so four lines give three records.
TEST(CsvRecords, MapHeaderNamesToCells)
{
    qv::HCSVFile file(",");
    file.getNetCSVString("ID,Name,Count\n7,tent,3\n8,\"stove, small\"\n9,x,1,extra\n");
    const auto records = file.getData();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].at("ID").asInt(), 7);
    EXPECT_EQ(records[0].at("Name").asString(), "tent");
    // A short row maps the missing column to empty text (0 as a number).
    EXPECT_EQ(records[1].at("Name").asString(), "stove, small");
    EXPECT_EQ(records[1].at("Count").asString(), "");
    EXPECT_EQ(records[1].at("Count").asInt(), 0);
    // A long row puts its extra cell under the empty column name.
    EXPECT_EQ(records[2].at("").asString(), "extra");
    // Record 0 has the empty name too, though its own line has three cells: the last line makes
    // the grid four columns wide.
    EXPECT_EQ(records[0].at("").asString(), "");
}

TEST(CsvRecords, LaterColumnOfTheSameNameWins)
{
    qv::HCSVFile file(",");
    file.getNetCSVString("x,y,x\n1,2,3\n");
    const auto records = file.getData();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("x").asInt(), 3);
    EXPECT_EQ(records[0].at("y").asInt(), 2);
}

TEST(CsvRecords, HeaderOnlyGivesNoRecords)
{
    qv::HCSVFile file(",");
    file.getNetCSVString("ID,Name\n");
    EXPECT_TRUE(file.getData().empty());
    qv::HCSVFile nothing(",");
    nothing.getNetCSVString("");
    EXPECT_TRUE(nothing.getData().empty());
}

// The line is not empty until its carriage return is removed, so it keeps its row, unlike a bare
// newline. The record with ID 5 therefore sits at index 1.
TEST(CsvRecords, LineOfOnlyCarriageReturnIsARecordOfEmptyColumns)
{
    qv::HCSVFile file(",");
    file.getNetCSVString("ID,Name\n\r\n5,a\n");
    const auto records = file.getData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].at("ID").asInt(), 0);
    EXPECT_EQ(records[0].at("Name").asString(), "");
    EXPECT_EQ(records[1].at("ID").asInt(), 5);
}

// Leading blanks are skipped, a sign is accepted and reading stops at the first character that is
// no digit: "  42x" gives 42, and "abc" gives 0.
TEST(CsvRecords, IntegerCellsFollowTheTextToIntegerRule)
{
    qv::HCSVFile file(",");
    file.getNetCSVString("a,b,c,d\n  42x,-7,abc,+3\n");
    const auto r = file.getData().at(0);
    EXPECT_EQ(r.at("a").asInt(), 42);
    EXPECT_EQ(r.at("b").asInt(), -7);
    EXPECT_EQ(r.at("c").asInt(), 0);
    EXPECT_EQ(r.at("d").asInt(), 3);
}

// The reader splits rows in place; its rows must be what the line and cell steps give.
TEST(CsvText, RowsMatchTheLineAndCellStepsOnRandomText)
{
    // The quote is listed twice, so it is drawn 2 times in 11. The last two bytes form one UTF-8
    // character but are drawn separately, so broken sequences occur as well.
    const char alphabet[] = {'a', 'b', ',', ';', '"', '"', '\r', '\n', ' ', '\xc3', '\xa9'};
    // The fixed seed makes every run draw the same texts, so a failing round can be repeated.
    std::mt19937 random(15);
    for (const std::string separators : {",", ",;", ""}) {
        for (int round = 0; round < 400; ++round) {
            // One to three texts go into the same reader. Each call adds its rows after the
            // earlier ones, and the end of a text ends its line: "a" followed by "b" gives two
            // rows.
            std::vector<std::string> parts(1 + random() % 3);
            for (auto& part : parts)
                for (std::size_t n = random() % 60; n > 0; --n) part += alphabet[random() % sizeof alphabet];
            qv::HCSVFile file(separators);
            std::vector<std::vector<std::string>> expected;
            for (const auto& part : parts) {
                file.getNetCSVString(part);
                std::vector<std::string> lines;
                file.StringSplit(part, lines);
                for (const auto& line : lines) {
                    // The row is added before splitting, so a line without cells still counts as a
                    // row.
                    expected.emplace_back();
                    file.split(expected.back(), line);
                }
            }
            ASSERT_EQ(file.getRowCount(), static_cast<int>(expected.size()));
            std::size_t widest = 0;
            for (std::size_t r = 0; r < expected.size(); ++r) {
                widest = std::max(widest, expected[r].size());
                // Runs one index past the expected cells, where the reader must give empty text; a
                // surplus cell with content would fail here.
                for (std::size_t c = 0; c <= expected[r].size(); ++c) {
                    const std::string want = c < expected[r].size() ? expected[r][c] : "";
                    ASSERT_EQ(file.getData(static_cast<int>(r), static_cast<int>(c)), want)
                        << "separators '" << separators << "' row " << r << " cell " << c;
                }
            }
            EXPECT_EQ(file.getColumnCount(), static_cast<int>(widest));
        }
    }
}

class CsvFile : public ::testing::Test {
protected:
    void SetUp() override { toolkit_test::resetEngine(writable.path(), assets.path()); }
    toolkit_test::TempDir writable;
    toolkit_test::TempDir assets;
};

// The table lies under "sd", so the shorter name resolves only through the search path added here.
TEST_F(CsvFile, OpensThroughTheSearchPaths)
{
    assets.write("sd/GameData/T.csv", "ID,Name\r\n3,a\r\n");
    eng::FileUtils::getInstance()->addSearchPath("sd");
    qv::HCSVFile file(",");
    ASSERT_TRUE(file.openFile("GameData/T.csv"));
    const auto records = file.getData();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("Name").asString(), "a");
}

// An absent file, an empty name and a null pointer all end in false, and the reader can still be
// queried afterwards.
TEST_F(CsvFile, MissingFileReportsFalseAndKeepsNoRows)
{
    qv::HCSVFile file(",");
    EXPECT_FALSE(file.openFile("GameData/Missing.csv"));
    EXPECT_FALSE(file.openFile(""));
    EXPECT_FALSE(file.openFile(nullptr));
    EXPECT_EQ(file.getRowCount(), 0);
    EXPECT_TRUE(file.getData().empty());
}

TEST_F(CsvFile, FolderIsNotAReadableTable)
{
    // Writing a file below it makes Dir.csv a folder, so the path exists but openFile must still
    // refuse it.
    assets.write("GameData/Dir.csv/inner.txt", "x");
    qv::HCSVFile file(",");
    EXPECT_FALSE(file.openFile("GameData/Dir.csv"));
    EXPECT_TRUE(file.getData().empty());
}

}  // namespace
