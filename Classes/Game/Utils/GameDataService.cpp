/*
 * Reads and writes the player's progress in the settings store, and works out level numbers, game
 * ids and calendar values from it and from the GameData tables. Progress getters ask the store on
 * each call and give a default for a missing key. Setting a main or sub level also marks it as
 * changed. Tables are loaded on first use and held in members until purgeTables. Changing the day
 * resets GameDayService, which in turn asks this class for its period lengths.
 */
#include "Game/Utils/GameDataService.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Game/Utils/GameDayService.h"
#include "engine/UserDefault.h"
#include "template/services/GameAnalyticsService.h"

namespace {

// Indexed by the SCENE values, so the order has to follow that enum. The codes also become part of
// the game ids.
const char* const kPlaceCodes[GameDataService::kPlaceCount] = {"CMP", "FOR", "LAK", "MTN", "RIV", "CAV"};
// Mini-games each place adds to the day's count.
const int kMiniGamesPerPlace[GameDataService::kPlaceCount] = {0, 5, 1, 2, 0, 0};

eng::UserDefault* store()
{
    return eng::UserDefault::getInstance();
}

// Place 2 with "SubLevel" gives the key "2SubLevel". Changing the format or a word would leave
// values already saved under the old key unread.
std::string placeKey(int place, const char* word)
{
    return std::to_string(place) + word;
}

// Reads a table once; a table that gave no rows is read again on the next call.
template <class Rows, class Fill>
const Rows& cached(Rows& rows, const char* path, Fill fill)
{
    // An empty vector is the only sign that a table is not loaded, so purgeTables just has to
    // clear it. A file that fails to open leaves it empty and the caller gets no rows.
    if (rows.empty()) {
        qv::HCSVFile file(",");
        if (file.openFile(path)) {
            for (const auto& record : file.getData()) fill(rows, record);
        }
    }
    return rows;
}

int intOf(const qv::HCSVFile::Record& r, const char* column)
{
    auto it = r.find(column);
    return it == r.end() ? 0 : it->second.asInt();
}

std::string textOf(const qv::HCSVFile::Record& r, const char* column)
{
    auto it = r.find(column);
    return it == r.end() ? std::string() : it->second.asString();
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    // The size test comes first because std::equal reads b for the whole length of a. The casts
    // are needed since std::tolower is undefined for negative characters other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Day 3, place 1, stage 0 and kind 'M' give "Day03_1FOR_S1_M". Days above 99 print as 99 and so
// share ids. A place out of range adds its number but no code.
std::string gameId(int day, int place, int stage, char kind)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "Day%02d_%d%s_S%lld_%c", std::min(day, 99), place, GameDataService::placeCode(place),
                  static_cast<long long>(stage) + 1, kind);
    return buf;
}

}  // namespace

const char* GameDataService::placeCode(int place)
{
    return place >= 0 && place < kPlaceCount ? kPlaceCodes[place] : "";
}

void GameDataService::setPlierTexture(int kind, const std::string& first, const std::string& second)
{
    // Must come before the index is computed, as kind 0 would wrap to a huge offset. Kind 1 fills
    // slots 0 and 1, kind 2 slots 2 and 3.
    if (kind != 1 && kind != 2) return;
    size_t at = static_cast<size_t>(kind - 1) * 2;
    m_pliers[at] = first;
    m_pliers[at + 1] = second;
}

std::array<std::string, 4> GameDataService::getPlierState() const
{
    return m_pliers;
}

// --- plain stored values

int GameDataService::getEnterPlace()
{
    return store()->getIntegerForKey("EnterPlace", 0);
}
void GameDataService::setEnterPlace(int place)
{
    store()->setIntegerForKey("EnterPlace", place);
    store()->flush();
}
int GameDataService::getEnterStage()
{
    return store()->getIntegerForKey("EnterStage", 0);
}
void GameDataService::setEnterStage(int stage)
{
    store()->setIntegerForKey("EnterStage", stage);
    store()->flush();
}
int GameDataService::getCurrentGameIndex()
{
    return store()->getIntegerForKey("CurrentGameIndex", 0);
}
void GameDataService::setCurrentGameIndex(int index)
{
    store()->setIntegerForKey("CurrentGameIndex", index);
    store()->flush();
}

int GameDataService::getCurrentMainLevel()
{
    return store()->getIntegerForKey("CurrentMainLevel", 0);
}

void GameDataService::setMainLevel(int level)
{
    store()->setIntegerForKey("CurrentMainLevel", level);
    store()->flush();
    setMainLevelDirty(true);
}

// A level at or above the current one raises it by exactly one: with 3 stored, passing 3 or 7
// gives 4, and passing 2 changes nothing.
void GameDataService::setMainLevelUp(int level)
{
    int current = getCurrentMainLevel();
    if (level < current) return;
    setMainLevel(current + 1);
}

bool GameDataService::isMainLevelDirty()
{
    // Starts as true, so a store that has never held the flag counts as changed, unlike the sub
    // level flag.
    return store()->getBoolForKey("MainLevelDirty", true);
}
// Written without a flush of its own.
void GameDataService::setMainLevelDirty(bool dirty)
{
    store()->setBoolForKey("MainLevelDirty", dirty);
}

int GameDataService::getUpgradeSceneIndex()
{
    return store()->getIntegerForKey("UpgradeSceneIndex", 5);
}

void GameDataService::setUpgradeSceneIndex(int place)
{
    // The flag goes to the place stored as current, not to the one passed in, so calling
    // setCurrentPlace earlier changes which place is marked.
    setNewMiniGame(getCurrentPlace(), true);
    store()->setIntegerForKey("UpgradeSceneIndex", place);
    store()->flush();
}

int GameDataService::getUserLevel()
{
    return store()->getIntegerForKey("UserLevel", 1);
}
void GameDataService::setUserLevel(int level)
{
    store()->setIntegerForKey("UserLevel", level);
    store()->flush();
}

void GameDataService::setUserLevelUp()
{
    int level = getUserLevel() + 1;
    setUserLevel(level);
    GameAnalyticsService::getInstance()->setUserLevel(level);
}

int GameDataService::getCurrentPlace()
{
    return store()->getIntegerForKey("CurrentPlace", 0);
}
void GameDataService::setCurrentPlace(int place)
{
    store()->setIntegerForKey("CurrentPlace", place);
    store()->flush();
}

int GameDataService::getCurrentDay()
{
    return store()->getIntegerForKey("CurrentDay", 1);
}

void GameDataService::setCurrentDay(int day)
{
    store()->setIntegerForKey("CurrentDay", day);
    store()->flush();
    GameDayService::getInstance()->reset();
}

// Writes the day itself instead of calling setCurrentDay, which would reset the day clock a second
// time. With nothing stored the day is 1, so the first pass gives 2.
void GameDataService::setDayPass()
{
    setTodayEnter(false);
    GameDayService::getInstance()->reset();
    store()->setIntegerForKey("CurrentDay", getCurrentDay() + 1);
    store()->flush();
}

int GameDataService::getCurrentLevel()
{
    return store()->getIntegerForKey("CurrentLevel", 1);
}

void GameDataService::setCurrentLevel(int level)
{
    int rows = static_cast<int>(getUpgradeInfoData().size());
    // With 10 rows a level of 12 is stored as 10. An empty table sets no cap, since capping at 0
    // rows would wipe the level. There is no lower bound.
    if (rows > 0) level = std::min(level, rows);
    store()->setIntegerForKey("CurrentLevel", level);
    store()->flush();
}

int GameDataService::getCurrentExp()
{
    return store()->getIntegerForKey("CurrentExp", 1);
}
void GameDataService::setCurrentExp(int exp)
{
    store()->setIntegerForKey("CurrentExp", exp);
    store()->flush();
}

// Searched by the level in the row, not by position, so the rows may come in any order. addExp
// treats the 0 for a missing row as already met and moves on without spending points.
int GameDataService::getUpgradeExp(int level)
{
    for (const auto& row : getUpgradeInfoData())
        if (row.first == level + 1) return row.second;
    return 0;
}

// From level 1 with 1 point, adding 12 when level 2 needs 10 gives 13, raises the level and keeps
// 3. One call can pass several levels. At the last level, the new points are dropped and nothing
// is stored.
void GameDataService::addExp(int exp)
{
    const int lastLevel = static_cast<int>(getUpgradeInfoData().size());
    int level = getCurrentLevel();
    if (level >= lastLevel) return;
    int points = getCurrentExp() + exp;
    while (level < lastLevel) {
        int need = getUpgradeExp(level);
        if (points < need) break;
        points -= need;
        setCurrentLevel(level + 1);
        level = getCurrentLevel();
    }
    setCurrentExp(points);
}

bool GameDataService::isPlayMusic()
{
    return store()->getBoolForKey("IsPlayMusic", true);
}
void GameDataService::setIsPlayMusic(bool on)
{
    store()->setBoolForKey("IsPlayMusic", on);
    store()->flush();
}

int GameDataService::getEnterTimes()
{
    return store()->getIntegerForKey("EnterTimes", 0);
}

void GameDataService::setIncreaseEnterTimes()
{
    store()->setIntegerForKey("EnterTimes", getEnterTimes() + 1);
    store()->flush();
}

bool GameDataService::isTodayEnter()
{
    return store()->getBoolForKey("TodayEnter", false);
}
void GameDataService::setTodayEnter(bool on)
{
    store()->setBoolForKey("TodayEnter", on);
    store()->flush();
}

GameDataService::NurseSuit GameDataService::getNurseSuit()
{
    NurseSuit s;
    s.cloth = store()->getStringForKey("NurseCloth", "");
    s.skirt = store()->getStringForKey("NurseSkirt", "");
    s.rightSleeve = store()->getStringForKey("NurseRightSleeve", "");
    s.leftSleeve = store()->getStringForKey("NurseLeftSleeve", "");
    s.hat = store()->getStringForKey("NurseHat", "");
    return s;
}

void GameDataService::setNurseSuit(const NurseSuit& suit)
{
    store()->setStringForKey("NurseCloth", suit.cloth);
    store()->setStringForKey("NurseSkirt", suit.skirt);
    store()->setStringForKey("NurseRightSleeve", suit.rightSleeve);
    store()->setStringForKey("NurseLeftSleeve", suit.leftSleeve);
    store()->setStringForKey("NurseHat", suit.hat);
    store()->flush();
}

// --- sub levels

int GameDataService::getCurrentSubLevel(int place)
{
    return store()->getIntegerForKey(placeKey(place, "SubLevel").c_str(), 0);
}

void GameDataService::setSubLevel(int place, int level)
{
    store()->setIntegerForKey(placeKey(place, "SubLevel").c_str(), level);
    store()->flush();
    setSubLevelDirty(place, true);
}

// Follows the rule of setMainLevelUp: with 2 stored, passing 2 or more gives 3. The early return
// has to precede the other steps, or repeating a lower level would raise the user level again.
void GameDataService::setSubLevelUp(int place, int level)
{
    int current = getCurrentSubLevel(place);
    if (level < current) return;
    setNewMiniGame(place, true);
    setSubLevel(place, current + 1);
    setUserLevelUp();
}

void GameDataService::resetAllSubLevel()
{
    for (int place = 0; place < kPlaceCount; ++place) setSubLevel(place, 0);
}

bool GameDataService::isSubLevelDirty(int place)
{
    if (getCurrentSubLevel(place) == 0) return false;
    return store()->getBoolForKey(placeKey(place, "SubLevelDirty").c_str(), false);
}

void GameDataService::setSubLevelDirty(int place, bool dirty)
{
    store()->setBoolForKey(placeKey(place, "SubLevelDirty").c_str(), dirty);
    store()->flush();
}

bool GameDataService::hasNewMiniGame(int place)
{
    return store()->getBoolForKey(placeKey(place, "NewMiniGame").c_str(), false);
}

void GameDataService::setNewMiniGame(int place, bool on)
{
    store()->setBoolForKey(placeKey(place, "NewMiniGame").c_str(), on);
    store()->flush();
}

// --- derived numbers

int GameDataService::getMiniGameLevel(int place, int n)
{
    // Day 2, place 3 and n 1 give 8 + (0 + 5 + 1) + 1 = 15. The 8 per day equals the sum of
    // kMiniGamesPerPlace, so a changed count there needs a changed 8, or the numbers of
    // neighbouring days overlap or leave gaps.
    int before = 0;
    // The cap keeps the index inside the table for a main level above 5, which the overload below
    // can pass; a negative place adds nothing.
    for (int i = 0; i < std::min(place, kPlaceCount); ++i) before += kMiniGamesPerPlace[i];
    return (getCurrentDay() - 1) * 8 + before + n;
}

int GameDataService::getMiniGameLevel()
{
    int place = getCurrentMainLevel();
    return getMiniGameLevel(place, getCurrentSubLevel(place));
}

std::string GameDataService::getCurrentMainGameID()
{
    return gameId(getCurrentDay(), getEnterPlace(), getEnterStage(), 'M');
}

std::string GameDataService::getCurrentSubGameID()
{
    return gameId(getCurrentDay(), getEnterPlace(), getEnterStage(), 'S');
}

int GameDataService::getUnlockGameMainLevel(int no)
{
    for (const auto& row : getGameTypeData())
        if (row.no == no) return row.unlockMainLevel;
    return 0;
}

int GameDataService::getDayType(int day)
{
    for (const auto& row : getDaysTypeData()) {
        // The first row for the day decides. A row without a type column gives 1, whereas a day
        // with no row gives 0.
        if (intOf(row, "day") != day) continue;
        return equalsIgnoringCase(textOf(row, "type"), "DayTypeWork") ? 0 : 1;
    }
    return 0;
}

// Names compare with exact case, unlike the day types. GameDayService passes the names from its
// timeTypeName, so the table has to spell them that way.
float GameDataService::getTimesOfTimeType(const std::string& name)
{
    for (const auto& row : getTimesData()) {
        if (textOf(row, "timeType") != name) continue;
        auto it = row.find("time");
        return it == row.end() ? 0.0f : it->second.asFloat();
    }
    return 0.0f;
}

// Takes the first row of the table and ignores the rest. A 0 in that row is returned as it is; the
// week arithmetic divides by weekLength, which replaces it.
int GameDataService::getDaysPerWeek()
{
    const auto& rows = getConfigData();
    return rows.empty() ? kDefaultDaysPerWeek : rows.front().daysPerWeek;
}

int GameDataService::getFirstWeekdayOfGame()
{
    const auto& rows = getConfigData();
    return rows.empty() ? kDefaultFirstWeekday : rows.front().firstDayOfFirstLevel;
}

int GameDataService::getGameTimeToRealTimeRatio()
{
    const auto& rows = getConfigData();
    return rows.empty() ? kDefaultGameTimeToRealTime : rows.front().gameTimeToRealTime;
}

int GameDataService::getTimesPerGame()
{
    const auto& rows = getConfigData();
    return rows.empty() ? kDefaultTimesPerGame : rows.front().timesPerGame;
}

int GameDataService::weekLength()
{
    int days = getDaysPerWeek();
    return days > 0 ? days : kDefaultDaysPerWeek;
}

int GameDataService::convertDayToWeek(int day)
{
    return (day - getFirstWeekdayOfGame() + 1) / weekLength() + 1;
}

int GameDataService::convertDayToWeekday(int day)
{
    return (day - 1) % weekLength() + getFirstWeekdayOfGame();
}

int GameDataService::getCurrentWeek()
{
    return convertDayToWeek(getCurrentDay());
}
int GameDataService::getCurrentWeekDay()
{
    return convertDayToWeekday(getCurrentDay());
}

// --- tables

const std::vector<GameDataService::ConfigData>& GameDataService::getConfigData()
{
    return cached(m_config, "GameData/config.csv", [](std::vector<ConfigData>& rows, const qv::HCSVFile::Record& r) {
        ConfigData c;
        c.daysPerWeek = intOf(r, "daysPerWeek");
        c.firstDayOfFirstLevel = intOf(r, "firstDayOfFirstLevel");
        c.gameTimeToRealTime = intOf(r, "GameTimeToRealTime");
        c.timesPerGame = intOf(r, "timesPerGame");
        rows.push_back(c);
    });
}

const std::vector<std::pair<int, int>>& GameDataService::getUpgradeInfoData()
{
    return cached(m_upgradeInfo, "GameData/upgradeInfo.csv",
                  [](std::vector<std::pair<int, int>>& rows, const qv::HCSVFile::Record& r) {
                      // Level first, points second: getUpgradeExp relies on this order.
                      rows.emplace_back(intOf(r, "mainLevel"), intOf(r, "needExps"));
                  });
}

const std::vector<GameDataService::MiniLevelInfo>& GameDataService::getMiniLevelInfo()
{
    return cached(m_miniLevels, "GameData/MiniLevelInfo.csv",
                  [](std::vector<MiniLevelInfo>& rows, const qv::HCSVFile::Record& r) {
                      // Filled by position, so the order must follow the fields of MiniLevelInfo.
                      rows.push_back({intOf(r, "level"), intOf(r, "gameId"), intOf(r, "target")});
                  });
}

const std::vector<GameDataService::GameTypeData>& GameDataService::getGameTypeData()
{
    return cached(m_gameTypes, "GameData/gameTypes.csv",
                  [](std::vector<GameTypeData>& rows, const qv::HCSVFile::Record& r) {
                      rows.push_back({intOf(r, "no"), textOf(r, "type"), intOf(r, "unlockMainLevel")});
                  });
}

const std::vector<qv::HCSVFile::Record>& GameDataService::getTimesData()
{
    return cached(m_times, "GameData/Times.csv",
                  [](std::vector<qv::HCSVFile::Record>& rows, const qv::HCSVFile::Record& r) { rows.push_back(r); });
}

const std::vector<qv::HCSVFile::Record>& GameDataService::getDaysTypeData()
{
    return cached(m_daysTypes, "GameData/daysType.csv",
                  [](std::vector<qv::HCSVFile::Record>& rows, const qv::HCSVFile::Record& r) { rows.push_back(r); });
}

// Empties the vectors in place: a reference from a table getter still names a live vector, but
// rows and iterators taken from it become invalid. The next getter call reads the file again.
void GameDataService::purgeTables()
{
    m_config.clear();
    m_upgradeInfo.clear();
    m_miniLevels.clear();
    m_gameTypes.clear();
    m_times.clear();
    m_daysTypes.clear();
}
