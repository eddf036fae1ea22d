#pragma once
// Task intros shown before a checkpoint ("GameData/TaskIntro.csv").
#include <string>
#include <vector>

#include "Game/DataTable/RowProperty.h"
#include "Game/DataTable/TableBase.h"

namespace qv {

class TaskIntroData {
public:
    virtual ~TaskIntroData() = default;
    QV_ROW_FIELD(int, TaskIntroID)  // "ID"
    QV_ROW_TEXT(RoleImage)
    QV_ROW_TEXT(TaskImage)
    QV_ROW_TEXT(RoleName)            // translated when not empty
    QV_ROW_TEXT(TaskName)            // translated
    QV_ROW_FIELD(int, CheckpointID)  // opened after the intro
};

class TaskIntroDataTable : public RowTable<TaskIntroData> {
public:
    void loadData();
    TaskIntroData* getTaskIntroData(int id) const { return findRow(id); }
    std::vector<int> getAllTaskIntroIDList() const { return allIds(); }
};

}  // namespace qv
