/*
 * Merges the mini-game table onto a fixed set of built-in games and keeps the player's level in
 * MiniGameService. Loading by path parses the file, reports damaged rows, then passes the rows to
 * the other initGame, which resets the built-in entries, sorts the rows and overlays each cell
 * that is present. The same pass fills the menu list with the ids of visible rows. Lookups hand
 * out copies, so the catalogue changes only through initGame.
 */
#include "MiniGames/Shell/MiniGameData.h"

#include <algorithm>

#include "Game/DataTable/TableBase.h"
#include "MiniGames/Shell/MiniGameService.h"

namespace {
const char* const kCurrentLevelKey = "MiniGameData#CurrentLevel";

struct BuiltIn {
    int id;
    const char* key;
    const char* trackName;
};
// The ids are what a row's gameId is matched against; a row with any other id is reported and
// skipped. The strings are literals, so the bare pointers kept by MiniGameBean stay valid for the
// whole run.
const BuiltIn kBuiltIns[] = {
    {1, "GAME_ONE_HIGHSCORE", "FindDiff"},       {2, "GAME_TWO_HIGHSCORE", "TurnCards"},
    {3, "GAME_THREE_HIGHSCORE", "Sort"},         {4, "GAME_FOUR_HIGHSCORE", "PlayingHamster"},
    {5, "GAME_FIVE_HIGHSCORE", "Jump"},          {6, "GAME_SIX_HIGHSCORE", "Birds"},
    {7, "GAME_FISHING_HIGHSCORE", "Fishing"},    {8, "GAME_HITBRICK_HIGHSCORE", "Brick"},
    {9, "GAME_2048_HIGHSCORE", "2048"},          {10, "GAME_PIANOTILES_HIGHSCORE", "BlackWhite"},
    {11, "GAME_JUMPLADDER_HIGHSCORE", "Stairs"}, {12, "GAME_PARKOUR_HIGHSCORE", "Parkour"},
};

// A missing column reads as 0, the same as a cell holding 0, so callers that must keep a default
// ask has() first.
int cellInt(const MiniGameData::Row& row, const char* column)
{
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second.asInt();
}

bool has(const MiniGameData::Row& row, const char* column)
{
    return row.count(column) != 0;
}

// A catalogue that lists nothing, or drops rows, says so: the menu would otherwise just show
// fewer games. Rows count from 1 after the header.
void reportDamage(const char* path, const std::vector<MiniGameData::Row>& rows)
{
    if (rows.empty()) return;  // the reader named an unreadable or empty file
    // Only the first row is examined, so a missing column is reported once and not for each
    // record.
    for (const char* column : {"order", "gameId"}) {
        if (!has(rows.front(), column)) qv::table::noteLoadFailure(path, std::string("no column ") + column);
    }
    int visible = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto id = rows[i].find("gameId");
        const std::string text = id == rows[i].end() ? std::string() : id->second.asString();
        const int n = cellInt(rows[i], "gameId");
        if (std::none_of(std::begin(kBuiltIns), std::end(kBuiltIns), [n](const BuiltIn& b) { return b.id == n; })) {
            qv::table::noteLoadFailure(
                path, "row " + std::to_string(i + 1) + ": gameId \"" + text + "\" is no game; the row is dropped");
            continue;
        }
        // Uses the same test as initGame: only the value 1 makes a game visible, so 0 and 2 both
        // count as hidden.
        visible += cellInt(rows[i], "visible") == 1;
    }
    if (visible == 0) qv::table::noteLoadFailure(path, "no row lists a visible game");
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
    std::vector<Row> rows = MiniGame::CSV::parser(path);
    // Must come before the call below, which moves the rows away.
    reportDamage(path, rows);
    initGame(std::move(rows), s);
}

void MiniGameData::initGame(std::vector<Row> rows, const MiniGameSetting& s)
{
    setting = s;
    // A second load (a new launch in the same process) starts the menu list afresh.
    gameSortList.clear();
    // Replaces every entry, so tuning from an earlier load does not survive. These are also the
    // only keys ever put in the map, which is why find() below can reject unknown ids.
    for (const BuiltIn& b : kBuiltIns) games[b.id] = MiniGameBean(b.key, b.trackName);
    // Stable, so rows with equal "order" keep their file order: orders 2, 1, 1 become the second,
    // third, then first row. A row without the cell counts as 0.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return cellInt(a, "order") < cellInt(b, "order"); });
    for (const Row& row : rows) {
        const int id = cellInt(row, "gameId");
        auto found = games.find(id);
        if (found == games.end()) continue;
        MiniGameBean bean = found->second;
        bean.setID(id);
        // Stands when the table has no targetScore cell.
        bean.setTargetScore(10);
        if (has(row, "needLevel")) bean.setNeedLevel(cellInt(row, "needLevel"));
        if (has(row, "maxDiamond")) bean.setMaxDiamond(cellInt(row, "maxDiamond"));
        // Shares one field with maxDiamond and is read later, so it wins: maxDiamond 5 with
        // maxBonus 8 gives 8. firstRewardBonus and firstExBonus below pair up the same way.
        if (has(row, "maxBonus")) bean.setMaxDiamond(cellInt(row, "maxBonus"));
        if (has(row, "maxGold")) bean.setMaxGold(cellInt(row, "maxGold"));
        if (has(row, "targetScore")) bean.setTargetScore(cellInt(row, "targetScore"));
        if (has(row, "firstRewardBonus")) bean.setFirstRewardMoney(cellInt(row, "firstRewardBonus"));
        if (has(row, "firstExBonus")) bean.setFirstRewardMoney(cellInt(row, "firstExBonus"));
        if (has(row, "firstRewardTarget")) bean.setFirstTargetScore(cellInt(row, "firstRewardTarget"));
        // Without this cell a game stays hidden and out of the menu list, though its entry is
        // still tuned.
        if (has(row, "visible")) {
            bean.setVisible(cellInt(row, "visible") == 1);
            if (bean.getVisible()) gameSortList.push_back(id);
        }
        if (has(row, "maxScore")) bean.setMaxScore(cellInt(row, "maxScore"));
        if (has(row, "dayFirstRewardDivided")) {
            const float divided = row.at("dayFirstRewardDivided").asFloat();
            // Smaller values are ignored and the earlier one stays, so 0 or 0.5 leaves the default
            // 1.
            if (divided >= 1.0f) bean.setDayFirstRewardDivided(divided);
        }
        found->second = bean;
    }
}

MiniGameBean MiniGameData::getMiniGameByID(int id) const
{
    auto it = games.find(id);
    return it == games.end() ? MiniGameBean() : it->second;
}
