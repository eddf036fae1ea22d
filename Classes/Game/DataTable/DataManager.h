#pragma once
// The single owner of the game's data: every story, tool and level table and the player's
// progress. Tables are loaded once per process by loadDataTable (the start scene asks); the
// language table must be loaded before, since the story tables translate while loading.
#include "Game/DataTable/CheckpointDataTable.h"
#include "Game/DataTable/DramaDataTable.h"
#include "Game/DataTable/FunctionDataTable.h"
#include "Game/DataTable/MissionDataTable.h"
#include "Game/DataTable/StepDataTables.h"
#include "Game/DataTable/TaskIntroDataTable.h"
#include "Game/DataTable/UserInfo.h"
#include "template/Singleton.h"

#define QV_DATA_MANAGER_FIELD(type, name)                      \
protected:                                                     \
    type* m_p##name = nullptr;                                 \
                                                               \
public:                                                        \
    virtual type* get##name()                                  \
    {                                                          \
        return m_p##name;                                      \
    }                                                          \
    /* Keeps the pointer; the one it replaces is not freed. */ \
    virtual void set##name(type* value)                        \
    {                                                          \
        m_p##name = value;                                     \
    }

namespace qv {

class DataManager : public Singleton<DataManager> {
public:
    DataManager() { init(); }
    virtual ~DataManager();

    QV_DATA_MANAGER_FIELD(FunctionDataTable, FunciontDataTable)
    QV_DATA_MANAGER_FIELD(DramaDataTable, DramaDataTable)
    QV_DATA_MANAGER_FIELD(MissionDataTable, MissionDataTable)
    QV_DATA_MANAGER_FIELD(TaskIntroDataTable, TaskIntroDataTable)
    QV_DATA_MANAGER_FIELD(CheckpointDataTable, CheckpointDataTable)
    QV_DATA_MANAGER_FIELD(UserInfo, UserInfo)
    QV_DATA_MANAGER_FIELD(StargazingInfoDataTable, StargazingInfoDataTable)
    QV_DATA_MANAGER_FIELD(StargazingDataTable, StargazingDataTable)
    QV_DATA_MANAGER_FIELD(BuildTentDataTable, BuildTentDataTable)
    QV_DATA_MANAGER_FIELD(WashBucketDataTable, WashBucketDataTable)
    QV_DATA_MANAGER_FIELD(MakeHammockInfoDataTable, MakeHammockInfoDataTable)
    QV_DATA_MANAGER_FIELD(PrepareFishingDataTable, PrepareFishingDataTable)
    QV_DATA_MANAGER_FIELD(MakeHammockDataTable, MakeHammockDataTable)
    QV_DATA_MANAGER_FIELD(PrepareFoodDataTable, PrepareFoodDataTable)
    QV_DATA_MANAGER_FIELD(WashCarDataTable, WashCarDataTable)
    QV_DATA_MANAGER_FIELD(TakeTheStoveDataTable, TakeTheStoveDataTable)
    QV_DATA_MANAGER_FIELD(CarRepairingDataTable, CarRepairingDataTable)
    QV_DATA_MANAGER_FIELD(BBQDataTable, BBQDataTable)

public:
    // Makes the progress record (reading the stored progress) and clears the loaded flag.
    void init();
    // Loads every table the first time; later calls change nothing.
    void loadDataTable();
    bool isLoaded() const { return loaded; }

    // The checkpoint row of an id, or null (writing the assertion line with the caller's
    // place) when the table or the row is absent.
    CheckpointData* findCheckpoint(int id, const char* file, const char* function, int line);

private:
    bool loaded = false;
};

}  // namespace qv

#undef QV_DATA_MANAGER_FIELD
