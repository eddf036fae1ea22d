/*
 * Turns the mission records into owned rows indexed by id and translates the role and mission
 * names on the way. The rows keep the translated texts, so the language table has to be filled
 * before loadData() runs.
 */
#include "Game/DataTable/MissionDataTable.h"

#include "Game/DataTable/DramaDataTable.h"
#include "Game/DataTable/LanguageDataTable.h"

namespace qv {

void MissionDataTable::loadData()
{
    using namespace table;
    auto* language = LanguageDataTable::getInstance();
    for (const auto& record : readRecords("GameData/Mission.csv", "ID")) {
        const int id = cellInt(record, "ID");
        // A record without an "ID" cell also reads as 0, so it is dropped before a row is
        // allocated for it.
        if (id == 0) {
            continue;
        }
        auto* row = new MissionData();
        row->setMissionID(id);
        row->setIconBG(cellText(record, "IconBG"));
        row->setIcon(cellText(record, "Icon"));
        row->setRoleName(translateCell(cellText(record, "RoleName")));
        std::string name = cellText(record, "MissionName");
        // A row with ID 12 and no name of its own looks up "Mission_MissionName_12".
        if (name.empty()) {
            name = LanguageDataTable::FormatLanguageKey("Mission", "MissionName", id);
        }
        row->setMissionName(language->GetLanguage(name));
        row->setLinkTaskID(cellInt(record, "LinkTaskID"));
        row->setLinkParam(cellInt(record, "LinkParam"));
        std::string ios, android;
        readOtherAppNames(cellText(record, "OtherAppName"), ios, android,
                          "jni/../../../Classes/Game/DataTable/MissionDataTable", 61);
        row->setOtherAppNameIOS(ios);
        row->setOtherAppNameAndroid(android);
        addRow(id, row);
    }
}

}  // namespace qv
