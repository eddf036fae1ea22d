#include "MiniGames/Shell/MiniGameData.h"

#include <algorithm>

#include "Game/MiniGameEntry.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameService.h"

namespace {
const char* const kCurrentLevelKey = "MiniGameData#CurrentLevel";

struct BuiltIn {
    int id;
    const char* key;
    const char* trackName;
};
const BuiltIn kBuiltIns[] = {
    {1, "GAME_ONE_HIGHSCORE", "FindDiff"},       {2, "GAME_TWO_HIGHSCORE", "TurnCards"},
    {3, "GAME_THREE_HIGHSCORE", "Sort"},         {4, "GAME_FOUR_HIGHSCORE", "PlayingHamster"},
    {5, "GAME_FIVE_HIGHSCORE", "Jump"},          {6, "GAME_SIX_HIGHSCORE", "Birds"},
    {7, "GAME_FISHING_HIGHSCORE", "Fishing"},    {8, "GAME_HITBRICK_HIGHSCORE", "Brick"},
    {9, "GAME_2048_HIGHSCORE", "2048"},          {10, "GAME_PIANOTILES_HIGHSCORE", "BlackWhite"},
    {11, "GAME_JUMPLADDER_HIGHSCORE", "Stairs"}, {12, "GAME_PARKOUR_HIGHSCORE", "Parkour"},
};

// The story screens reach the shell through this entry (start-up, the menu buttons).
const bool entryInstalled = [] {
    qv::MiniGameEntry& entry = qv::MiniGameEntry::get();
    entry.loadCatalogue = [] {
        MiniGameSetting setting;  // every shell rule off, paid in diamonds
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", setting);
        MiniGameData::getInstance()->setCurrentLevel(25);
    };
    entry.createMenuScene = [] { return MiniGameMainPage::scene(); };
    entry.setMiniGameLocation = [](const std::string& name) {
        MiniGameService::getInstance()->setMiniGameLocation(name);
    };
    return true;
}();

int cellInt(const MiniGameData::Row& row, const char* column)
{
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second.asInt();
}

bool has(const MiniGameData::Row& row, const char* column)
{
    return row.count(column) != 0;
}
}  // namespace

int MiniGameBean::getMaxMoney() const
{
    return MiniGameData::getInstance()->isCalculationType(1) ? getMaxDiamond() : getMaxGold();
}

int MiniGameData::getCurrentLevel()
{
    return MiniGameService::getInstance()->getIntegerForKey(kCurrentLevelKey, 1);
}

void MiniGameData::setCurrentLevel(int level)
{
    MiniGameService::getInstance()->setIntegerForKey(kCurrentLevelKey, level);
}

void MiniGameData::initGame(const char* path, const MiniGameSetting& s)
{
    initGame(MiniGame::CSV::parser(path), s);
}

void MiniGameData::initGame(std::vector<Row> rows, const MiniGameSetting& s)
{
    setting = s;
    // A second load (a new launch in the same process) starts the menu list afresh.
    gameSortList.clear();
    for (const BuiltIn& b : kBuiltIns) games[b.id] = MiniGameBean(b.key, b.trackName);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return cellInt(a, "order") < cellInt(b, "order"); });
    for (const Row& row : rows) {
        const int id = cellInt(row, "gameId");
        auto found = games.find(id);
        if (found == games.end()) continue;
        MiniGameBean bean = found->second;
        bean.setID(id);
        bean.setTargetScore(10);
        if (has(row, "needLevel")) bean.setNeedLevel(cellInt(row, "needLevel"));
        if (has(row, "maxDiamond")) bean.setMaxDiamond(cellInt(row, "maxDiamond"));
        if (has(row, "maxBonus")) bean.setMaxDiamond(cellInt(row, "maxBonus"));
        if (has(row, "maxGold")) bean.setMaxGold(cellInt(row, "maxGold"));
        if (has(row, "targetScore")) bean.setTargetScore(cellInt(row, "targetScore"));
        if (has(row, "firstRewardBonus")) bean.setFirstRewardMoney(cellInt(row, "firstRewardBonus"));
        if (has(row, "firstExBonus")) bean.setFirstRewardMoney(cellInt(row, "firstExBonus"));
        if (has(row, "firstRewardTarget")) bean.setFirstTargetScore(cellInt(row, "firstRewardTarget"));
        if (has(row, "visible")) {
            bean.setVisible(cellInt(row, "visible") == 1);
            if (bean.getVisible()) gameSortList.push_back(id);
        }
        if (has(row, "maxScore")) bean.setMaxScore(cellInt(row, "maxScore"));
        if (has(row, "dayFirstRewardDivided")) {
            const float divided = row.at("dayFirstRewardDivided").asFloat();
            if (divided >= 1.0f) bean.setDayFirstRewardDivided(divided);
        }
        found->second = bean;
    }
}

MiniGameBean MiniGameData::getMiniGameByID(int id) const
{
    (void)entryInstalled;
    auto it = games.find(id);
    return it == games.end() ? MiniGameBean() : it->second;
}
