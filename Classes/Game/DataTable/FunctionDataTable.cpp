/*
 * Reads the tool definitions, one row object per record. Cells are stored as they stand, without
 * translation, so this table does not depend on the language table. No record is skipped here: one
 * with id 0 is added like the others.
 */
#include "Game/DataTable/FunctionDataTable.h"

namespace qv {

void FunctionDataTable::loadData()
{
    using namespace table;
    for (const auto& record : readRecords("GameData/Function.csv", "ID")) {
        auto* row = new FunctionData();
        const int id = cellInt(record, "ID");
        row->setFunctionID(id);
        row->setIconBG(cellText(record, "iconBG"));
        row->setNormalIcon(cellText(record, "normalIcon"));
        row->setTouchedIcon(cellText(record, "touchedIcon"));
        row->setDisableIcon(cellText(record, "disableIcon"));
        // The number is cast without a range check, so the row can hold a value that the enum does
        // not name.
        row->setMatchType(static_cast<FunctionData::eFunctionIconMatchType>(cellInt(record, "matchType")));
        // Only exactly 1 counts as true; 2 is false.
        row->setIsDynamicRoot(cellInt(record, "isDynamicRoot") == 1);
        row->setEndNodeRoot(cellText(record, "endNodeRoot"));
        row->endNode = splitList(cellText(record, "endNode"), '/');
        row->arrowList = splitList(cellText(record, "arrowList"), '/');
        row->setArrowNode(cellText(record, "arrowNode"));
        row->setArrowScale(cellFloat(record, "arrowScale"));
        row->setSoundPath(cellText(record, "soundPath"));
        row->setActionType(cellText(record, "actionType"));
        row->setExtraParam(cellText(record, "extraParam"));
        row->setExtraParam1(cellInt(record, "extraParam1"));
        addRow(id, row);
    }
}

}  // namespace qv
