/*
 * Fills the step tables and the two information tables from their CSV files, one heap row per
 * accepted record. Two macros write the loadData() bodies of the step tables, while the
 * information tables have hand-written loaders because their columns differ. Each row goes to
 * addRow(), which takes ownership and indexes it by id. Loading appends to what a table already
 * holds, so a loader is meant to run once per table object.
 */
#include "Game/DataTable/StepDataTables.h"

namespace qv {

// Step tables take every row, an id of 0 included.
#define QV_TWO_COLUMN_STEP_LOAD(Name)                                             \
    void Name##DataTable::loadData()                                              \
    {                                                                             \
        using namespace table;                                                    \
        for (const auto& record : readRecords("GameData/" #Name ".csv", "ID")) {  \
            auto* row = new Name##Data();                                         \
            const int id = cellInt(record, "ID");                                 \
            row->set##Name##ID(id);                                               \
            row->functionList = splitList(cellText(record, "functionList"), ','); \
            addRow(id, row);                                                      \
        }                                                                         \
    }

// The column names differ from the setter names here: "sceneBackground" fills SceneBG and
// "barBackground" fills ToolsBarBG. Both lists split at '/', not at the ',' of the two-column
// tables, so a cell "3/5/8" gives the three texts "3", "5" and "8".
#define QV_SEVEN_COLUMN_STEP_LOAD(Name)                                           \
    void Name##DataTable::loadData()                                              \
    {                                                                             \
        using namespace table;                                                    \
        for (const auto& record : readRecords("GameData/" #Name ".csv", "ID")) {  \
            auto* row = new Name##Data();                                         \
            const int id = cellInt(record, "ID");                                 \
            row->set##Name##ID(id);                                               \
            row->setSceneBG(cellText(record, "sceneBackground"));                 \
            row->setToolsBarBG(cellText(record, "barBackground"));                \
            row->setToolsEnterType(cellInt(record, "toolsEnterType"));            \
            row->setToolsLevelType(cellInt(record, "toolsLevelType"));            \
            row->functionList = splitList(cellText(record, "functionList"), '/'); \
            row->screenList = splitList(cellText(record, "screenList"), '/');     \
            addRow(id, row);                                                      \
        }                                                                         \
    }

// The argument becomes both the file name and the class prefix: BBQ reads "GameData/BBQ.csv" into
// BBQData rows through setBBQID(). Renaming a table therefore means renaming its CSV file too.
QV_TWO_COLUMN_STEP_LOAD(BBQ)
QV_TWO_COLUMN_STEP_LOAD(BuildTent)
QV_TWO_COLUMN_STEP_LOAD(PrepareFishing)
QV_TWO_COLUMN_STEP_LOAD(PrepareFood)
QV_TWO_COLUMN_STEP_LOAD(TakeTheStove)
QV_TWO_COLUMN_STEP_LOAD(WashBucket)

QV_SEVEN_COLUMN_STEP_LOAD(CarRepairing)
QV_SEVEN_COLUMN_STEP_LOAD(MakeHammock)
QV_SEVEN_COLUMN_STEP_LOAD(Stargazing)
QV_SEVEN_COLUMN_STEP_LOAD(WashCar)

void MakeHammockInfoDataTable::loadData()
{
    using namespace table;
    for (const auto& record : readRecords("GameData/MakeHammockInfo.csv", "ID")) {
        const int id = cellInt(record, "ID");
        // Unlike the step tables, 0 means "no id" here, which is also what a missing "ID" cell
        // reads as. The test comes before the allocation, so a skipped record leaves nothing to
        // free.
        if (id == 0) {
            continue;
        }
        auto* row = new MakeHammockInfoData();
        row->setMakeHammockInfoID(id);
        row->setSpritePath_1(cellText(record, "spritePath_1"));
        row->setActionPath_1(cellText(record, "actionPath_1"));
        row->setCount_1(cellInt(record, "count_1"));
        row->setSpritePath_2(cellText(record, "spritePath_2"));
        row->setActionPath_2(cellText(record, "actionPath_2"));
        row->setCount_2(cellInt(record, "count_2"));
        // From here the table owns the row and deletes it in its destructor. If the id is
        // repeated, the row is kept but findRow() goes on returning the earlier one.
        addRow(id, row);
    }
}

void StargazingInfoDataTable::loadData()
{
    using namespace table;
    for (const auto& record : readRecords("GameData/StargazingInfo.csv", "ID")) {
        const int id = cellInt(record, "ID");
        // Same rule as in the hammock loader: a record without a usable id creates no row.
        if (id == 0) {
            continue;
        }
        auto* row = new StargazingInfoData();
        row->setStargazingInfoID(id);
        row->setPathInfo_1(cellText(record, "PathInfo_1"));
        row->setPathInfo_2(cellText(record, "PathInfo_2"));
        row->setPathInfo_3(cellText(record, "PathInfo_3"));
        row->setPathInfo_4(cellText(record, "PathInfo_4"));
        addRow(id, row);
    }
}

}  // namespace qv
