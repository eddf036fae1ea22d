#pragma once
// Day-based progress settings (current day, place, main and sub levels, experience, music
// switch, outfit) in the engine's settings store, and the six configuration tables
// under GameData/ that give their arithmetic its numbers.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "template/Singleton.h"
#include "template/ui/HCSVFile.h"

class GameDataService : public qv::Singleton<GameDataService> {
public:
    // Places of the game, each with a fixed three-letter code.
    enum SCENE { SCENE_CAMP = 0, SCENE_FOREST, SCENE_LAKE, SCENE_MOUNTAIN, SCENE_RIVER, SCENE_CAVE };
    static constexpr int kPlaceCount = 6;
    enum class RacingMap { Meadow = 1, Forest = 2, Beach = 3 };

    struct NurseSuit {
        std::string cloth, skirt, rightSleeve, leftSleeve, hat;
    };
    struct ConfigData {
        int daysPerWeek = 0;
        int firstDayOfFirstLevel = 0;
        int gameTimeToRealTime = 0;
        int timesPerGame = 0;
    };
    struct MiniLevelInfo {
        int level = 0, gameId = 0, target = 0;
    };
    struct GameTypeData {
        int no = 0;
        std::string type;
        int unlockMainLevel = 0;
    };

    // What the getters answer while config.csv holds no row (or holds a value that cannot
    // be used, such as 0 days per week).
    static constexpr int kDefaultDaysPerWeek = 7;
    static constexpr int kDefaultFirstWeekday = 1;
    static constexpr int kDefaultGameTimeToRealTime = 1;
    static constexpr int kDefaultTimesPerGame = 1;

    // The three-letter code of a place; "" for a number outside 0..5.
    static const char* placeCode(int place);

    // --- in-memory flags
    void setEnterFromHandBook(bool on) { m_enterFromHandBook = on; }
    bool isEnterFromHandBook() const { return m_enterFromHandBook; }
    void setListeningTestSuccess(bool on) { m_listeningTestSuccess = on; }
    bool isListeningTestSuccess() const { return m_listeningTestSuccess; }
    void setFeateherID(int id) { m_featherId = id; }
    int getFeateherID() const { return m_featherId; }
    void setCurrentRacingMap(RacingMap map) { m_racingMap = map; }
    RacingMap getCurrentRacingMap() const { return m_racingMap; }
    // Kind 1 or 2 keeps a pair of texture names; other kinds are ignored.
    void setPlierTexture(int kind, const std::string& first, const std::string& second);
    // The four names: kind 1's pair, then kind 2's.
    std::array<std::string, 4> getPlierState() const;

    // --- stored settings
    int getEnterPlace();
    void setEnterPlace(int place);
    int getEnterStage();
    void setEnterStage(int stage);
    int getCurrentGameIndex();
    void setCurrentGameIndex(int index);

    int getCurrentMainLevel();
    // Stores the level and marks it changed.
    void setMainLevel(int level);
    // Raises the main level by one unless `level` is below the current one.
    void setMainLevelUp(int level);
    bool isMainLevelDirty();
    void setMainLevelDirty(bool dirty);

    int getUpgradeSceneIndex();
    // Marks a new mini-game at the current place, then stores the place.
    void setUpgradeSceneIndex(int place);

    int getUserLevel();
    void setUserLevel(int level);
    // One level up, stored and reported to analytics.
    void setUserLevelUp();

    int getCurrentPlace();
    void setCurrentPlace(int place);

    int getCurrentDay();
    // Stores the day and resets the day clock.
    void setCurrentDay(int day);
    // The next day: not entered today, the day clock reset, the day one higher.
    void setDayPass();

    int getCurrentLevel();
    // Stores the level, at most the number of upgrade rows when the table has rows.
    void setCurrentLevel(int level);
    int getCurrentExp();
    void setCurrentExp(int exp);
    // Points to reach level + 1: "needExps" of the row whose "mainLevel" is level + 1, or 0.
    int getUpgradeExp(int level);
    // Adds points and raises the level while they reach the next level's need.
    void addExp(int exp);

    bool isPlayMusic();
    void setIsPlayMusic(bool on);

    int getEnterTimes();
    void setIncreaseEnterTimes();
    bool isTodayEnter();
    void setTodayEnter(bool on);

    NurseSuit getNurseSuit();
    void setNurseSuit(const NurseSuit& suit);

    // --- sub levels of a place
    int getCurrentSubLevel(int place);
    // Stores the sub level and marks it changed.
    void setSubLevel(int place, int level);
    // Unless `level` is below the current sub level: a new mini-game at the place, the sub
    // level one higher and the user level one higher.
    void setSubLevelUp(int place, int level);
    void resetAllSubLevel();
    // False while the sub level is 0, else the stored flag.
    bool isSubLevelDirty(int place);
    void setSubLevelDirty(int place, bool dirty);
    bool hasNewMiniGame(int place);
    void setNewMiniGame(int place, bool on);

    // --- numbers derived from the settings and tables
    // (current day - 1) * 8 + the mini-game counts of the places before `place` + n.
    int getMiniGameLevel(int place, int n);
    // The same with the current main level as the place and its sub level as n.
    int getMiniGameLevel();
    // "Day%02d_%d%s_S%d_M": day (at most 99), entered place, its code, entered stage + 1.
    std::string getCurrentMainGameID();
    // The same ending in "_S".
    std::string getCurrentSubGameID();

    int getUnlockGameMainLevel(int no);
    // 0 for a work day ("DayTypeWork", any case) or a day without a row, 1 otherwise.
    int getDayType(int day);
    // "time" of the first row whose "timeType" is the name, or 0.
    float getTimesOfTimeType(const std::string& name);
    int getDaysPerWeek();
    int getFirstWeekdayOfGame();
    int getGameTimeToRealTimeRatio();
    int getTimesPerGame();
    int convertDayToWeek(int day);
    int convertDayToWeekday(int day);
    int getCurrentWeek();
    int getCurrentWeekDay();

    // --- tables, each read once and kept while it holds rows
    const std::vector<ConfigData>& getConfigData();
    const std::vector<std::pair<int, int>>& getUpgradeInfoData();
    const std::vector<MiniLevelInfo>& getMiniLevelInfo();
    const std::vector<GameTypeData>& getGameTypeData();
    const std::vector<qv::HCSVFile::Record>& getTimesData();
    const std::vector<qv::HCSVFile::Record>& getDaysTypeData();
    // Forgets every cached table (tests, or after the packaged files changed).
    void purgeTables();

private:
    friend class qv::Singleton<GameDataService>;
    GameDataService() = default;
    // Days per week usable as a divisor.
    int weekLength();

    bool m_enterFromHandBook = false;
    bool m_listeningTestSuccess = false;
    int m_featherId = 0;
    RacingMap m_racingMap = RacingMap::Meadow;
    std::array<std::string, 4> m_pliers;

    std::vector<ConfigData> m_config;
    std::vector<std::pair<int, int>> m_upgradeInfo;
    std::vector<MiniLevelInfo> m_miniLevels;
    std::vector<GameTypeData> m_gameTypes;
    std::vector<qv::HCSVFile::Record> m_times;
    std::vector<qv::HCSVFile::Record> m_daysTypes;
};
