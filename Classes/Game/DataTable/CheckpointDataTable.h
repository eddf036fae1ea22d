#pragma once
// Checkpoints ("GameData/Checkpoint.csv"): the id modulo 1000 selects the level.
#include <string>

#include "Game/DataTable/RowProperty.h"
#include "Game/DataTable/TableBase.h"

namespace qv {

class CheckpointData {
public:
    virtual ~CheckpointData() = default;
    QV_ROW_FIELD(int, CheckpointID)    // "ID"
    QV_ROW_FIELD(int, NextDramaID)     // "GoToDramaID"
    QV_ROW_FIELD(int, PreviewDramaID)  // "PreviewDramaID"
    QV_ROW_FIELD(int, LevelID)         // "LevelID"
    QV_ROW_FIELD(int, OpenStartLayer)  // "StartLayer"
    QV_ROW_TEXT(TaskName)              // "TaskName", translated when not empty
    QV_ROW_TEXT(TaskBewrite)           // "TaskBewrite", translated when not empty
    QV_ROW_TEXT(SpineName)             // "SpineName", as written
};

class CheckpointDataTable : public RowTable<CheckpointData> {
public:
    void loadData();
    // The first row of the id, or null.
    CheckpointData* getCheckpointData(int id) const { return findRow(id); }
};

}  // namespace qv
