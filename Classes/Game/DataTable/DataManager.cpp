/*
 * Builds, hands out and frees the game's data tables. The constructor runs init, which creates the
 * progress record and registers an icon lookup; the tables stay null until loadDataTable fills
 * them in one fixed order. The getters, the icon lookup and findCheckpoint read the same member
 * pointers, so before that load they find no table. The destructor frees what the members still
 * hold.
 */
#include "Game/DataTable/DataManager.h"

#include "extension/utils/QVDragToRectToolHelper.h"
#include "template/ui/GameAssert.h"

namespace qv {

void DataManager::init()
{
    setUserInfo(new UserInfo());
    loaded = false;
    // The lambda captures nothing and asks for the manager on each call, so it picks up the
    // function table once that is loaded. Until then, or for an unknown tool id, it gives an empty
    // icon name.
    QVDragToRectToolHelper::setNormalIconLookup([](int no) {
        FunctionDataTable* table = DataManager::getInstance()->getFunciontDataTable();
        const FunctionData* row = table != nullptr ? table->getFunctionData(no) : nullptr;
        return row != nullptr ? row->getNormalIcon() : std::string();
    });
}

void DataManager::loadDataTable()
{
    if (loaded) {
        return;
    }
    // Each table is stored before it loads, in this order.
    setFunciontDataTable(new FunctionDataTable());
    getFunciontDataTable()->loadData();
    setDramaDataTable(new DramaDataTable());
    getDramaDataTable()->loadData();
    setMissionDataTable(new MissionDataTable());
    getMissionDataTable()->loadData();
    setTaskIntroDataTable(new TaskIntroDataTable());
    getTaskIntroDataTable()->loadData();
    setCheckpointDataTable(new CheckpointDataTable());
    getCheckpointDataTable()->loadData();
    setStargazingInfoDataTable(new StargazingInfoDataTable());
    getStargazingInfoDataTable()->loadData();
    setStargazingDataTable(new StargazingDataTable());
    getStargazingDataTable()->loadData();
    setBuildTentDataTable(new BuildTentDataTable());
    getBuildTentDataTable()->loadData();
    setWashBucketDataTable(new WashBucketDataTable());
    getWashBucketDataTable()->loadData();
    setMakeHammockInfoDataTable(new MakeHammockInfoDataTable());
    getMakeHammockInfoDataTable()->loadData();
    setPrepareFishingDataTable(new PrepareFishingDataTable());
    getPrepareFishingDataTable()->loadData();
    setMakeHammockDataTable(new MakeHammockDataTable());
    getMakeHammockDataTable()->loadData();
    setPrepareFoodDataTable(new PrepareFoodDataTable());
    getPrepareFoodDataTable()->loadData();
    setWashCarDataTable(new WashCarDataTable());
    getWashCarDataTable()->loadData();
    setTakeTheStoveDataTable(new TakeTheStoveDataTable());
    getTakeTheStoveDataTable()->loadData();
    setCarRepairingDataTable(new CarRepairingDataTable());
    getCarRepairingDataTable()->loadData();
    setBBQDataTable(new BBQDataTable());
    getBBQDataTable()->loadData();
    // Set after the last table, so isLoaded stays false while tables are still loading.
    loaded = true;
}

CheckpointData* DataManager::findCheckpoint(int id, const char* file, const char* function, int line)
{
    // The table pointer is null until loadDataTable has run, which ends in the same null result as
    // an unknown id.
    CheckpointData* row = m_pCheckpointDataTable ? m_pCheckpointDataTable->getCheckpointData(id) : nullptr;
    if (row == nullptr) {
        assertLine(file, function, line);
    }
    return row;
}

// Takes the pointer by reference so that the member itself becomes null. Deleting a null pointer
// does nothing, so the destructor also works when no table was ever loaded.
template <class T>
static void freeField(T*& field)
{
    delete field;
    field = nullptr;
}

// The fields are listed by hand, so a table added to the class needs its own line here.
DataManager::~DataManager()
{
    freeField(m_pFunciontDataTable);
    freeField(m_pDramaDataTable);
    freeField(m_pMissionDataTable);
    freeField(m_pTaskIntroDataTable);
    freeField(m_pCheckpointDataTable);
    freeField(m_pUserInfo);
    freeField(m_pStargazingInfoDataTable);
    freeField(m_pStargazingDataTable);
    freeField(m_pBuildTentDataTable);
    freeField(m_pWashBucketDataTable);
    freeField(m_pMakeHammockInfoDataTable);
    freeField(m_pPrepareFishingDataTable);
    freeField(m_pMakeHammockDataTable);
    freeField(m_pPrepareFoodDataTable);
    freeField(m_pWashCarDataTable);
    freeField(m_pTakeTheStoveDataTable);
    freeField(m_pCarRepairingDataTable);
    freeField(m_pBBQDataTable);
}

}  // namespace qv
