/*
 * Keeps one entry per game in a map, beside a list of the visible ids in menu order; initGame
 * fills both. Callers load first, then take ids from getGameSortList and look each one up with
 * getMiniGameByID. The current level is not held here but read and written through
 * MiniGameService. The shell-wide setting also decides which of an entry's two maxima getMaxMoney
 * returns.
 */
#pragma once
// The mini-game catalogue: the twelve games by id with their storage keys, analytics names and
// the tuning of "GameData/MiniGameInfo.csv", the shell-wide rules and the player's level.
#include <map>
#include <string>
#include <vector>

#include "MiniGames/Shell/MiniGameCSV.h"
#include "template/Singleton.h"

// A plain record that is copied freely; a change to a copy does not reach the catalogue.
class MiniGameBean {
public:
    MiniGameBean() = default;
    MiniGameBean(const char* keyName, const char* track) : key(keyName), trackName(track) {}
    MiniGameBean(const MiniGameBean&) = default;
    MiniGameBean(MiniGameBean&&) = default;
    MiniGameBean& operator=(const MiniGameBean&) = default;
    MiniGameBean& operator=(MiniGameBean&&) = default;
    virtual ~MiniGameBean() = default;

    virtual int getID() const { return id; }
    virtual void setID(int v) { id = v; }
    virtual const char* getKey() const { return key; }
    virtual void setKey(const char* v) { key = v; }
    virtual const char* getTrackName() const { return trackName; }
    virtual void setTrackName(const char* v) { trackName = v; }
    virtual int getTargetScore() const { return targetScore; }
    virtual void setTargetScore(int v) { targetScore = v; }
    virtual int getNeedLevel() const { return needLevel; }
    virtual void setNeedLevel(int v) { needLevel = v; }
    virtual int getMaxGold() const { return maxGold; }
    virtual void setMaxGold(int v) { maxGold = v; }
    virtual int getMaxDiamond() const { return maxDiamond; }
    virtual void setMaxDiamond(int v) { maxDiamond = v; }
    virtual int getMaxScore() const { return maxScore; }
    virtual void setMaxScore(int v) { maxScore = v; }
    virtual int getFirstRewardMoney() const { return firstRewardMoney; }
    virtual void setFirstRewardMoney(int v) { firstRewardMoney = v; }
    virtual int getFirstTargetScore() const { return firstTargetScore; }
    virtual void setFirstTargetScore(int v) { firstTargetScore = v; }
    virtual float getDayFirstRewardDivided() const { return dayFirstRewardDivided; }
    virtual void setDayFirstRewardDivided(float v) { dayFirstRewardDivided = v; }
    virtual bool getVisible() const { return visible; }
    virtual void setVisible(bool v) { visible = v; }

    // The most a round pays in the shell's currency (diamonds or gold).
    int getMaxMoney() const;

private:
    // Not set by the constructor: initGame assigns it only when a table row matches, so a built-in
    // game without a row still reads 0.
    int id = 0;
    // Borrowed, like trackName: copying the entry copies just the pointer, so text given to the
    // setters must outlive the entry and all its copies.
    const char* key = "mini_game_undefined_key";
    const char* trackName = "mini_game_undefined_track_name";
    int targetScore = 0;
    int needLevel = 1;
    int maxGold = 0;
    int maxDiamond = 0;
    int maxScore = 0;
    int firstRewardMoney = 0;
    int firstTargetScore = 0;
    float dayFirstRewardDivided = 1.0f;
    bool visible = false;
};

// 1 pays diamonds, any other value gold.
using CalculationType = int;

struct MiniGameSetting {
    bool isFirstReward = false;
    bool isDayFirst = false;
    bool isLevelLock = false;
    CalculationType calculationType = 1;
};

class MiniGameData : public qv::Singleton<MiniGameData> {
public:
    using Row = MiniGame::CSV::Record;

    MiniGameData() = default;
    virtual ~MiniGameData() = default;

    virtual int getCurrentLevel();
    virtual void setCurrentLevel(int level);
    virtual std::vector<int> getGameSortList() const { return gameSortList; }
    virtual MiniGameSetting getSetting() const { return setting; }
    // Takes effect at once for getMaxMoney, which asks for the calculation type on each call. The
    // next initGame replaces it with its own argument.
    virtual void setSetting(const MiniGameSetting& s) { setting = s; }

    void initGame(const char* path, const MiniGameSetting& setting);
    // Takes the rows by value because it sorts them in place; the path version moves its rows in.
    void initGame(std::vector<Row> rows, const MiniGameSetting& setting);
    // A copy of the entry; a default entry for an unknown id.
    MiniGameBean getMiniGameByID(int id) const;
    bool isCalculationType(CalculationType type) const { return setting.calculationType == type; }

private:
    // Ids in ascending "order" of their table rows, visible games only; emptied at the start of
    // each load.
    std::vector<int> gameSortList;
    MiniGameSetting setting;
    // Empty until initGame runs, so before that every lookup gives a default entry.
    std::map<int, MiniGameBean> games;
};
