#pragma once
// The player's saved progress, mirrored from the engine's settings store: how far the story
// has come, which checkpoints were passed and which missions finished.
#include <map>
#include <string>
#include <vector>

namespace qv {

class UserInfo {
public:
    enum eRoleType : int { kRoleNone = 0 };

    UserInfo();
    virtual ~UserInfo() = default;

    virtual eRoleType getRoleType() const { return roleType; }
    virtual void setRoleType(eRoleType type) { roleType = type; }
    virtual bool getInStory() const { return inStory; }
    virtual void setInStory(bool on) { inStory = on; }
    virtual int getSavedDramaID() const { return savedDramaID; }
    // Memory only; saveDramaID stores.
    virtual void setSavedDramaID(int id) { savedDramaID = id; }

    void init();
    void readDataFromUserDefault();

    // Moves the saved drama id forward only, and stores it.
    void saveDramaID(int id);
    bool getShowRatingLayer() const { return showRatingLayer; }
    void setShowRatingLayer(bool on);

    // A new id is stored as ",<id>" appended to the stored list; a known one only counts up
    // in memory.
    void passCheckpoint(int id);
    void setFinishMission(int id);
    bool isPassedCheckpointID(int id) const;
    // The largest passed checkpoint id, -1 when none.
    int getLastPassCheckpointID() const;
    std::vector<int> getFinishMissionIDList() const;
    // How many checkpoint ids are passed.
    int getPassedCheckpointCount() const { return static_cast<int>(finishedCheckpoints.size()); }
    // The in-memory count of one passed checkpoint (0 when not passed).
    int getPassCount(int checkpointID) const;

    int getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(int level) { currentLevel = level; }
    int getCurrentMissionID() const { return currentMissionID; }
    void setCurrentMissionID(int id) { currentMissionID = id; }

private:
    static void readIdList(const std::string& text, std::map<int, int>& into);
    static void appendStoredId(const std::string& key, int id);

    eRoleType roleType = kRoleNone;
    bool inStory = false;
    int savedDramaID = 1;
    int currentLevel = 0;
    bool showRatingLayer = true;
    int currentMissionID = 0;
    std::map<int, int> finishedMissions;
    std::map<int, int> finishedCheckpoints;

    std::string keyShowRating;
    std::string keySavedDrama;
    std::string keyFinishedMission;
    std::string keyFinishedCheckpoint;
};

}  // namespace qv
