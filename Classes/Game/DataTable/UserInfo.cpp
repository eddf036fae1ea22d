/*
 * Keeps the player's progress in memory and writes the lasting parts to the settings store as they
 * change. Finished missions and checkpoints are maps from id to a count, but only the ids are
 * stored, as comma-separated text. After a restart each stored id therefore counts 1 again. The
 * role, story flag, current level and current mission live in memory only.
 */
#include "Game/DataTable/UserInfo.h"

#include <cstdlib>

#include "engine/UserDefault.h"

namespace qv {

UserInfo::UserInfo()
    : keyShowRating("IsShowRatingLayer"),
      keySavedDrama("SavedDramaID"),
      keyFinishedMission("FinishedMission"),
      keyFinishedCheckpoint("FinishedCheckpoint")
{
    // The store keys are already built by the initialiser list, which the reading inside init()
    // depends on.
    init();
}

void UserInfo::init()
{
    roleType = kRoleNone;
    inStory = false;
    currentLevel = 0;
    showRatingLayer = false;
    currentMissionID = 0;
    savedDramaID = 1;
    // Reading only adds ids to the maps, so they are emptied first to drop what the store does not
    // hold.
    finishedMissions.clear();
    finishedCheckpoints.clear();
    readDataFromUserDefault();
}

void UserInfo::readIdList(const std::string& text, std::map<int, int>& into)
{
    std::size_t start = 0;
    // For ",3,7" the first item is empty and skipped, then 3 and 7 are added; start becomes 5,
    // past the length of 4, and the loop ends. An empty text adds nothing.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // Empty items (the leading comma of the stored form, doubled commas) name no id.
        if (end > start) {
            const int id = std::atoi(text.substr(start, end - start).c_str());
            // emplace() ignores an id already present, so a repeat in the text does not raise the
            // count.
            into.emplace(id, 1);
        }
        start = end + 1;
    }
}

void UserInfo::readDataFromUserDefault()
{
    auto* store = eng::UserDefault::getInstance();
    showRatingLayer = store->getBoolForKey(keyShowRating.c_str(), true);
    savedDramaID = store->getIntegerForKey(keySavedDrama.c_str(), 1);
    readIdList(store->getStringForKey(keyFinishedMission.c_str(), ""), finishedMissions);
    readIdList(store->getStringForKey(keyFinishedCheckpoint.c_str(), ""), finishedCheckpoints);
}

void UserInfo::saveDramaID(int id)
{
    // With 8 saved, saving 5 changes nothing, so replaying an early drama cannot lose progress.
    if (id < savedDramaID) {
        return;
    }
    savedDramaID = id;
    auto* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(keySavedDrama.c_str(), id);
    store->flush();
}

void UserInfo::setShowRatingLayer(bool on)
{
    showRatingLayer = on;
    auto* store = eng::UserDefault::getInstance();
    store->setBoolForKey(keyShowRating.c_str(), on);
    store->flush();
}

void UserInfo::appendStoredId(const std::string& key, int id)
{
    // Does not look for the id in the text; the callers pass only ids new to their map, which
    // keeps the list free of repeats.
    auto* store = eng::UserDefault::getInstance();
    std::string text = store->getStringForKey(key.c_str(), "");
    text += ",";
    text += std::to_string(id);
    store->setStringForKey(key.c_str(), text);
    store->flush();
}

void UserInfo::passCheckpoint(int id)
{
    auto it = finishedCheckpoints.find(id);
    if (it != finishedCheckpoints.end()) {
        // The id is in the store already, so only the count of this session grows.
        ++it->second;
        return;
    }
    finishedCheckpoints.emplace(id, 1);
    appendStoredId(keyFinishedCheckpoint, id);
}

void UserInfo::setFinishMission(int id)
{
    auto it = finishedMissions.find(id);
    if (it != finishedMissions.end()) {
        ++it->second;
        return;
    }
    finishedMissions.emplace(id, 1);
    appendStoredId(keyFinishedMission, id);
}

bool UserInfo::isPassedCheckpointID(int id) const
{
    return finishedCheckpoints.count(id) != 0;
}

int UserInfo::getLastPassCheckpointID() const
{
    // The map is sorted by id, so this is the highest id and not the latest pass: after 9 and then
    // 4 it is still 9.
    return finishedCheckpoints.empty() ? -1 : finishedCheckpoints.rbegin()->first;
}

std::vector<int> UserInfo::getFinishMissionIDList() const
{
    std::vector<int> ids;
    ids.reserve(finishedMissions.size());
    // The ids come out ascending and without repeats, whatever order the missions were finished
    // in.
    for (const auto& entry : finishedMissions) {
        ids.push_back(entry.first);
    }
    return ids;
}

int UserInfo::getPassCount(int checkpointID) const
{
    auto it = finishedCheckpoints.find(checkpointID);
    return it == finishedCheckpoints.end() ? 0 : it->second;
}

}  // namespace qv
