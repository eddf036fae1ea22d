/*
 * Declares row and table classes for the level steps, mostly through two macros that differ in the
 * columns they carry. Each table derives from RowTable, which owns the rows and finds them by id,
 * and adds a loadData() and a typed getter. A table has to be loaded before its getter can find
 * anything. The lists stay as texts, so callers convert the items themselves.
 */
#pragma once
// The level step tables (which tools the tray offers in each step) and the two information
// tables of the hammock and stargazing levels.
#include <string>
#include <vector>

#include "Game/DataTable/RowProperty.h"
#include "Game/DataTable/TableBase.h"

// Two columns: "ID" and "functionList" (tool ids separated by ',').
#define QV_TWO_COLUMN_STEP_TABLE(Name)                                    \
    class Name##Data {                                                    \
    public:                                                               \
        virtual ~Name##Data() = default;                                  \
        QV_ROW_FIELD(int, Name##ID)                                       \
    public:                                                               \
        std::vector<std::string> functionList;                            \
    };                                                                    \
    class Name##DataTable : public RowTable<Name##Data> {                 \
    public:                                                               \
        void loadData();                                                  \
        Name##Data* get##Name##Data(int id) const { return findRow(id); } \
    };

// Seven columns: "ID", "sceneBackground", "barBackground", "toolsEnterType",
// "toolsLevelType", "functionList" and "screenList" (both lists separated by '/').
#define QV_SEVEN_COLUMN_STEP_TABLE(Name)                                  \
    class Name##Data {                                                    \
    public:                                                               \
        virtual ~Name##Data() = default;                                  \
        QV_ROW_FIELD(int, Name##ID)                                       \
        QV_ROW_TEXT(SceneBG)                                              \
        QV_ROW_TEXT(ToolsBarBG)                                           \
        QV_ROW_FIELD(int, ToolsEnterType)                                 \
        QV_ROW_FIELD(int, ToolsLevelType)                                 \
    public:                                                               \
        std::vector<std::string> functionList;                            \
        std::vector<std::string> screenList;                              \
    };                                                                    \
    class Name##DataTable : public RowTable<Name##Data> {                 \
    public:                                                               \
        void loadData();                                                  \
        Name##Data* get##Name##Data(int id) const { return findRow(id); } \
    };

namespace qv {

// BBQ declares BBQData, BBQDataTable and getBBQData(). The loadData() bodies come from the
// matching _LOAD macros in the source file, so a table added here needs a line of the same column
// kind there, or calls to its loader will not link.
QV_TWO_COLUMN_STEP_TABLE(BBQ)
QV_TWO_COLUMN_STEP_TABLE(BuildTent)
QV_TWO_COLUMN_STEP_TABLE(PrepareFishing)
QV_TWO_COLUMN_STEP_TABLE(PrepareFood)
QV_TWO_COLUMN_STEP_TABLE(TakeTheStove)
QV_TWO_COLUMN_STEP_TABLE(WashBucket)

QV_SEVEN_COLUMN_STEP_TABLE(CarRepairing)
QV_SEVEN_COLUMN_STEP_TABLE(MakeHammock)
QV_SEVEN_COLUMN_STEP_TABLE(Stargazing)
QV_SEVEN_COLUMN_STEP_TABLE(WashCar)

class MakeHammockInfoData {
public:
    virtual ~MakeHammockInfoData() = default;
    // Holds the same number the table indexed the row by. Calling the setter after loading does
    // not move the row in the index, so look-ups still go by the old id.
    QV_ROW_FIELD(int, MakeHammockInfoID)
    QV_ROW_TEXT(SpritePath_1)
    QV_ROW_TEXT(ActionPath_1)
    QV_ROW_FIELD(int, Count_1)
    QV_ROW_TEXT(SpritePath_2)
    QV_ROW_TEXT(ActionPath_2)
    QV_ROW_FIELD(int, Count_2)
};

// Copying is ruled out by RowTable, since two copies would delete the same rows.
class MakeHammockInfoDataTable : public RowTable<MakeHammockInfoData> {
public:
    // Rows whose "ID" reads 0 are skipped.
    void loadData();
    // Gives nullptr for an id that was not loaded, 0 included because the loader skips it. The row
    // stays owned by the table, so callers must neither delete it nor keep it longer than the
    // table.
    MakeHammockInfoData* getMakeHammockInfoData(int id) const { return findRow(id); }
};

// Four texts under one id; a column missing from the file leaves its text empty.
class StargazingInfoData {
public:
    virtual ~StargazingInfoData() = default;
    QV_ROW_FIELD(int, StargazingInfoID)
    QV_ROW_TEXT(PathInfo_1)
    QV_ROW_TEXT(PathInfo_2)
    QV_ROW_TEXT(PathInfo_3)
    QV_ROW_TEXT(PathInfo_4)
};

// Shares the id rules of the hammock information table: the first row of a repeated id is the one
// found, while getRows() still lists the later ones.
class StargazingInfoDataTable : public RowTable<StargazingInfoData> {
public:
    // Rows whose "ID" reads 0 are skipped.
    void loadData();
    // Check for nullptr before use; an unknown id gives no default row.
    StargazingInfoData* getStargazingInfoData(int id) const { return findRow(id); }
};

}  // namespace qv
