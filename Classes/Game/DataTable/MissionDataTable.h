#pragma once
// Entries of the mission screen ("GameData/Mission.csv").
#include <string>
#include <vector>

#include "Game/DataTable/RowProperty.h"
#include "Game/DataTable/TableBase.h"

namespace qv {

class MissionData {
public:
    virtual ~MissionData() = default;
    QV_ROW_FIELD(int, MissionID)  // "ID"
    QV_ROW_TEXT(IconBG)
    QV_ROW_TEXT(Icon)
    QV_ROW_TEXT(RoleName)     // translated when not empty
    QV_ROW_TEXT(MissionName)  // translated; empty cell: Mission_MissionName_<id>
    // Thousands digit: the role; the remainder (less 100 above 100): the scene id.
    QV_ROW_FIELD(int, LinkTaskID)
    QV_ROW_FIELD(int, LinkParam)
    QV_ROW_TEXT(OtherAppNameIOS)      // first item of "OtherAppName"
    QV_ROW_TEXT(OtherAppNameAndroid)  // second item of "OtherAppName"
};

class MissionDataTable : public RowTable<MissionData> {
public:
    void loadData();
    MissionData* getMissionData(int id) const { return findRow(id); }
    // Every id, ascending.
    std::vector<int> getAllMissionIDList() const { return allIds(); }
};

}  // namespace qv
