/*
 * Loads the task intros into owned rows, storing the role and task names already translated; the
 * language table must therefore be loaded first.
 */
#include "Game/DataTable/TaskIntroDataTable.h"

#include "Game/DataTable/LanguageDataTable.h"

namespace qv {

void TaskIntroDataTable::loadData()
{
    using namespace table;
    auto* language = LanguageDataTable::getInstance();
    for (const auto& record : readRecords("GameData/TaskIntro.csv", "ID")) {
        const int id = cellInt(record, "ID");
        if (id == 0) {
            continue;
        }
        auto* row = new TaskIntroData();
        row->setTaskIntroID(id);
        row->setRoleImage(cellText(record, "RoleImage"));
        row->setTaskImage(cellText(record, "TaskImage"));
        row->setRoleName(translateCell(cellText(record, "RoleName")));
        // An empty cell is looked up like any other key here, whereas translateCell() skips the
        // look-up.
        row->setTaskName(language->GetLanguage(cellText(record, "TaskName")));
        row->setCheckpointID(cellInt(record, "CheckpointID"));
        addRow(id, row);
    }
}

}  // namespace qv
