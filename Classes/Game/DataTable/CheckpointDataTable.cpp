/*
 * Turns each record of the checkpoint table into a row object stored under its id, with both task
 * texts translated on the way in, so the language table has to be loaded before this runs.
 */
#include "Game/DataTable/CheckpointDataTable.h"

#include "Game/DataTable/LanguageDataTable.h"

namespace qv {

void CheckpointDataTable::loadData()
{
    using namespace table;
    for (const auto& record : readRecords("GameData/Checkpoint.csv", "ID")) {
        const int id = cellInt(record, "ID");
        // Skipped before the row is allocated, so a record with id 0 leaves nothing to free.
        if (id == 0) {
            continue;
        }
        auto* row = new CheckpointData();
        row->setCheckpointID(id);
        row->setNextDramaID(cellInt(record, "GoToDramaID"));
        row->setPreviewDramaID(cellInt(record, "PreviewDramaID"));
        row->setLevelID(cellInt(record, "LevelID"));
        row->setOpenStartLayer(cellInt(record, "StartLayer"));
        row->setTaskName(translateCell(cellText(record, "TaskName")));
        row->setTaskBewrite(translateCell(cellText(record, "TaskBewrite")));
        row->setSpineName(cellText(record, "SpineName"));
        addRow(id, row);
    }
}

}  // namespace qv
