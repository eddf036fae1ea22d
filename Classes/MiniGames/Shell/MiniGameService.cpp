/*
 * Keeps the saved progress, the tables and the currency that the mini games share. Values go
 * through the engine's key-value store, and each write is flushed at once; the medal and level
 * tables are parsed from CSV on first use and cached until resetTables(). Medal levels and the
 * progress bar are both worked out from one list of experience thresholds. A target round is
 * looked up by level, leaves its game id and goal in the service, and is then judged by comparing
 * the score with that goal. The utility half places layers on screen, builds asset paths and picks
 * diamonds or gold for each balance operation.
 */
#include "MiniGames/Shell/MiniGameService.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Game/GameDefine.h"
#include "MiniGames/Shell/MiniGameCSV.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameRegistry.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "template/services/Balance.h"
#include "template/services/GameDiamondService.h"
#include "template/services/KRSpread.h"

const char* const MiniGameUtil::kGetCoinsNotificationKey = "kGetCoinsNotificationKey";

namespace {
const char* const kUpgradeTable = "GameData/MiniGameUpgradeInfo.csv";
const char* const kLevelTable = "GameData/MiniLevelInfo.csv";
const char* const kGoldKey = "PROJECT_GAME_GOLD";
// Larger than any int, so saved experience can never reach a threshold that holds it.
const long long kUnreachable = LLONG_MAX;

eng::UserDefault* store()
{
    return eng::UserDefault::getInstance();
}

std::string expKey(int id)
{
    return "game" + std::to_string(id) + "nowexp";
}

std::string formatPath(const char* folder, const std::string& file)
{
    return std::string(folder) + file;
}

eng::Size winSize()
{
    return eng::Director::getInstance()->getWinSize();
}

eng::Platform platform()
{
    return eng::Application::getInstance()->getTargetPlatform();
}

// A missing column reads as 0, just like a real 0 in the table, so the table loaders call
// hasColumns() first and skip incomplete rows.
int cell(const MiniGame::CSV::Record& row, const char* column)
{
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second.asInt();
}

bool hasColumns(const MiniGame::CSV::Record& row, std::initializer_list<const char*> columns)
{
    for (const char* c : columns)
        if (row.count(c) == 0) return false;
    return true;
}
}  // namespace

// --- MiniGameService

MiniGameService* MiniGameService::getInstance()
{
    // Created on first use and left on the heap, so no static destructor tears it down at exit
    // while other code may still call it.
    static MiniGameService* instance = new MiniGameService();
    return instance;
}

MiniGameService::~MiniGameService()
{
    eng::safeRelease(targetModeInfo);
}

int MiniGameService::getIntegerForKey(const std::string& key, int def)
{
    return store()->getIntegerForKey(key.c_str(), def);
}
bool MiniGameService::getBoolForKey(const std::string& key, bool def)
{
    return store()->getBoolForKey(key.c_str(), def);
}
float MiniGameService::getFloatForKey(const std::string& key, float def)
{
    return store()->getFloatForKey(key.c_str(), def);
}
// Every setter flushes right after its write, so a value is handed to storage before the call
// returns. That makes a setter too costly for per-frame use.
void MiniGameService::setIntegerForKey(const std::string& key, int value)
{
    store()->setIntegerForKey(key.c_str(), value);
    store()->flush();
}
void MiniGameService::setBoolForKey(const std::string& key, bool value)
{
    store()->setBoolForKey(key.c_str(), value);
    store()->flush();
}
void MiniGameService::setFloatForKey(const std::string& key, float value)
{
    store()->setFloatForKey(key.c_str(), value);
    store()->flush();
}

// The games register their scenes themselves (MiniGameRegistry.h): the factory and the menu's
// filter read that one table, so a game is listed and started alike.
bool MiniGameService::hasGameScene(int id)
{
    return miniGameRegistrations().count(id) != 0;
}

// Returns null for an id that no game has registered, so the caller must check before it runs the
// scene. Ids 9 and 10 also leave a log line in that case.
eng::Scene* MiniGameService::createGameScene(int id)
{
    const auto& games = miniGameRegistrations();
    auto it = games.find(id);
    if (it != games.end()) return it->second.factory();
    if (id == 9) eng::log("黑白快还没有加入");
    if (id == 10) eng::log("2048还没有加入");
    return nullptr;
}

// Outside target mode the answer is false whatever the score. Reaching the goal exactly counts,
// and the answer is also kept in reachTarger until the next call.
bool MiniGameService::targetModeAndReachTheGoal(int score)
{
    reachTarger = targetModeInfo != nullptr && score >= targetScore;
    return reachTarger;
}

void MiniGameService::setTargetModeInfo(MiniGamePropInfo* info)
{
    // The new object is retained before the old one is released; in the other order, passing the
    // object already held could free it. Null ends target mode.
    if (info) info->retain();
    eng::safeRelease(targetModeInfo);
    targetModeInfo = info;
}

// --- medals

int MiniGameService::getMedalExp(int id)
{
    return std::max(0, getIntegerForKey(expKey(id), 0));
}

// Experience can only grow: a negative amount adds nothing. The sum is made in 64 bits and capped
// at INT_MAX, so it cannot wrap round to a negative number.
void MiniGameService::addMedalExp(int id, int amount)
{
    const long long sum = static_cast<long long>(getMedalExp(id)) + std::max(0, amount);
    setIntegerForKey(expKey(id), static_cast<int>(std::min<long long>(sum, INT_MAX)));
}

const std::vector<MiniGameExpData>& MiniGameService::getMiniExpData()
{
    // An empty cache means "not loaded", so a table that gives no usable row is parsed again on
    // every call.
    if (expInfos.empty()) {
        for (const auto& row : MiniGame::CSV::parser(kUpgradeTable)) {
            if (!hasColumns(row, {"modalLevel", "exp", "expTotal"})) continue;
            expInfos.push_back({cell(row, "modalLevel"), cell(row, "exp"), cell(row, "expTotal")});
        }
    }
    return expInfos;
}

// Gives five ascending limits: 0 for the first medal level, then expTotal of the first four rows.
// Rows are taken in file order; modalLevel is not consulted.
std::vector<long long> MiniGameService::thresholds()
{
    const auto& rows = getMiniExpData();
    std::vector<long long> t{0};
    for (size_t i = 0; i < 4; ++i) {
        // A row that is absent closes its level: with only two rows the list is 0, row 0, row 1,
        // unreachable, unreachable, and the highest level is 3.
        t.push_back(i < rows.size() ? rows[i].expTotal : kUnreachable);
    }
    // Counting the reached limits gives a level only if they form an unbroken run from the start,
    // so one decreasing step discards the whole table. Equal neighbours pass; both are then
    // reached together and one level is skipped.
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i] < t[i - 1]) {
            eng::log("MiniGameUpgradeInfo.csv: expTotal decreases at row %d; medals stay at the first level",
                     static_cast<int>(i - 1));
            return {0, kUnreachable, kUnreachable, kUnreachable, kUnreachable};
        }
    }
    return t;
}

// The level is the number of limits reached, 1 to 5, and bonus adds one more, so 6 is possible.
// With limits 0, 100, 300, 600, 1000 and 150 experience, two are reached: level 2, or 3 with
// bonus.
int MiniGameService::getMedalLevle(int id, bool bonus)
{
    const long long exp = getMedalExp(id);
    int level = 0;
    for (long long threshold : thresholds()) level += exp >= threshold;
    return level + (bonus ? 1 : 0);
}

// The whole part is the medal level and the fraction is the way to the next one. With limits 0,
// 100, 300 and 150 experience, n is 2 and the result is 2 + 50 / 200 = 2.25. At the fifth level it
// stays at 5.
float MiniGameService::getNowExpPercent(int id)
{
    const long long exp = getMedalExp(id);
    const std::vector<long long> t = thresholds();
    int n = 0;
    for (long long threshold : t) n += exp >= threshold;
    if (n >= 5) return 5.0f;
    // The span cannot be zero: t[n] is the first limit not reached, so it lies above the
    // experience, and t[n - 1] does not. Doubles hold the huge span of an unreachable limit, which
    // leaves the fraction close to 0.
    const double span = static_cast<double>(t[n]) - static_cast<double>(t[n - 1]);
    return static_cast<float>(n + std::fabs((exp - t[n - 1]) / span));
}

eng::Sprite* MiniGameService::createMedal(int id, bool bonus)
{
    const int level = getMedalLevle(id, bonus);
    // Level 1 has no medal, and level 6 comes only from bonus on top of level 5. Both return a
    // hidden sprite, so the caller still gets a node to place. Levels 2 to 5 use pictures 1 to 4,
    // so level 3 loads ui_jb_2.png.
    if (level <= 1 || level >= 6) {
        eng::Sprite* hidden = eng::Sprite::create(MiniGameUtil::getUICommonPath("ui_jb_1.png"));
        if (hidden) hidden->setVisible(false);
        return hidden;
    }
    return eng::Sprite::create(MiniGameUtil::getUICommonPath("ui_jb_" + std::to_string(level - 1) + ".png"));
}

// Empties both caches, so the next lookup parses the files again. References returned earlier by
// getMiniExpData() or getMiniLevelInfo() stay bound to the vectors, but their elements are gone.
void MiniGameService::resetTables()
{
    expInfos.clear();
    levelInfos.clear();
}

// --- icons

void MiniGameService::addBadge(eng::MenuItemSprite* cell, int money)
{
    const float s = qv::scale;
    const eng::Vec2 at(226 * s, 82 * s);
    eng::Sprite* badge = eng::Sprite::create(MiniGameUtil::getUICommonPath("mini_ui_newbq.png"));
    eng::Node* holder = eng::Node::create();
    // Both nodes are checked before either is added, so the cell never gets a badge without its
    // holder.
    if (badge == nullptr || holder == nullptr) return;
    badge->setPosition(at);
    badge->setName("rewardBadge");
    cell->addChild(badge);
    // The holder copies the badge's size, anchor and position, so the coin and the amount can be
    // placed in the badge's own coordinates although they are not its children.
    holder->setContentSize(badge->getContentSize());
    holder->setAnchorPoint(badge->getAnchorPoint());
    holder->setPosition(at);
    holder->setName("rewardHolder");
    cell->addChild(holder);
    const char* currency = MiniGameData::getInstance()->isCalculationType(1) ? "mg_ui_zs_1.png" : "mg_ui_jb_1.png";
    if (eng::Sprite* coin = eng::Sprite::create(MiniGameUtil::getUICommonPath(currency))) {
        coin->setPosition(eng::Vec2(96 * s, 8 * s));
        holder->addChild(coin);
    }
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    label->mapDigits(MiniGameUtil::getUICommonPath("mini_ui_xsz_"), ".png");
    label->setTextWithSpace(std::to_string(money), -8 * s, kMiniGameImageFile, kMiniGameAlignCenter);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(40 * s, 8 * s));
    holder->addChild(label);
    // The amount pulses without end: a 0.5 s rest, 0.1 s growing to 1.3, then 0.3 s bouncing back
    // to normal size.
    label->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(0.5f), eng::ScaleTo::create(0.1f, 1.3f),
                              eng::EaseBounceOut::create(eng::ScaleTo::create(0.3f, 1.0f)))));
}

// Decorates a menu cell with the game's picture and at most one state, tested in this order: level
// lock, first-play reward, daily reward. A cell for the main screen (isMain) gets the picture
// alone.
void MiniGameService::createIcon(eng::MenuItemSprite* cell, int id, bool isMain)
{
    if (cell == nullptr) return;
    const float s = qv::scale;
    const MiniGameBean entry = MiniGameData::getInstance()->getMiniGameByID(id);
    const MiniGameSetting setting = MiniGameData::getInstance()->getSetting();
    eng::Sprite* icon = eng::Sprite::create(MiniGameUtil::getUICommonPath("game" + std::to_string(id) + ".png"));
    if (icon != nullptr) {
        const eng::Size size = cell->getContentSize();
        icon->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        icon->setName("gameIcon");
        cell->addChild(icon, 9998);
    }
    if (isMain) return;

    if (setting.isLevelLock && MiniGameData::getInstance()->getCurrentLevel() < entry.getNeedLevel()) {
        if (eng::Sprite* lock = eng::Sprite::create(MiniGameUtil::getUICommonPath("mini_ui_lvdx.png"))) {
            lock->setPosition(eng::Vec2(236 * s, 64 * s));
            lock->setName("levelLock");
            cell->addChild(lock);
            MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
            label->mapDigits(MiniGameUtil::getUICommonPath("mini_lv_"), ".png");
            const eng::Size ls = lock->getContentSize();
            label->setPosition(eng::Vec2(ls.width * 0.42f, ls.height * 0.2f));
            label->setTextWithSpace(std::to_string(entry.getNeedLevel()), -8 * s, kMiniGameImageFile,
                                    kMiniGameAlignCenter);
            lock->addChild(label);
        }
        // A locked game cannot be chosen, and the return below keeps reward badges off it.
        cell->setEnabled(false);
        const eng::Color3B grey(140, 140, 140);
        if (icon) icon->setColor(grey);
        if (cell->getNormalImage()) cell->getNormalImage()->setColor(grey);
        return;
    }
    const std::string key = entry.getKey();
    // While the first-play reward is on and not yet marked as taken, this branch returns, so the
    // daily reward is not looked at until then.
    if (setting.isFirstReward && !getBoolForKey(key + "_FIRST_REWARD", false)) {
        addBadge(cell, entry.getFirstRewardMoney());
        if (getIntegerForKey(key + "_PLAY_NUM", 0) != 0) {
            if (eng::Node* badge = cell->getChildByName("rewardBadge")) badge->setVisible(false);
        }
        return;
    }
    // The saved day is a yyyymmdd number, so "less than today" means not yet today. A game with no
    // saved day reads 0 and qualifies.
    if (setting.isDayFirst && getIntegerForKey(key + "_FIRST_DAY", 0) < getDayNumber()) {
        addBadge(cell, entry.getFirstRewardMoney());
    }
}

eng::Sprite* MiniGameService::createMainIcon(int id, bool isMain)
{
    eng::Sprite* bar = eng::Sprite::create(MiniGameUtil::getUICommonPath("gbar1.png"));
    if (bar == nullptr) return nullptr;
    bar->setTag(id);
    // The item has an empty node for its normal image, since the bar behind it is the visible
    // picture. Giving it the bar's size and a corner anchor makes createIcon() centre the game
    // picture on the bar.
    eng::MenuItemSprite* holder = eng::MenuItemSprite::create(eng::Node::create(), nullptr);
    if (holder != nullptr) {
        holder->setContentSize(bar->getContentSize());
        holder->setAnchorPoint(eng::Vec2(0, 0));
        createIcon(holder, id, isMain);
        bar->addChild(holder);
    }
    return bar;
}

// --- target mode

const std::vector<MiniGameLevelData>& MiniGameService::getMiniLevelInfo()
{
    if (levelInfos.empty()) {
        for (const auto& row : MiniGame::CSV::parser(kLevelTable)) {
            if (!hasColumns(row, {"level", "gameId", "target"})) continue;
            levelInfos.push_back({cell(row, "level"), cell(row, "gameId"), cell(row, "target")});
        }
    }
    return levelInfos;
}

// Folds a level beyond the table back into it, repeating until it fits. With 10 rows, level 19
// becomes 9 + 5 = 14, then 4 + 5 = 9. Each pass lowers the level, because n / 2 is less than the n
// or more that the remainder takes off, so the loop ends.
int MiniGameService::getLastLevel(int level)
{
    const int n = static_cast<int>(getMiniLevelInfo().size());
    if (n == 0) return level;  // nothing to wrap into
    while (level > n) level = (level % n) + n / 2;
    return level;
}

// Finds the row whose level column matches, whatever its position in the file, or -1 when there is
// none.
int MiniGameService::levelRowIndex(int level)
{
    const auto& rows = getMiniLevelInfo();
    const int n = static_cast<int>(rows.size());
    if (n == 0) return -1;
    // Levels past the end cycle through the second half of the table. With 10 rows, level 23
    // becomes 23 % 5 + 5 = 8. A single-row table has a half of 0, so it takes n directly and
    // avoids a division by zero.
    if (level > n) level = n / 2 == 0 ? n : (level % (n / 2)) + n / 2;
    for (int i = 0; i < n; ++i)
        if (rows[static_cast<size_t>(i)].level == level) return i;
    return -1;
}

// Returns 0 when the level has no row, as the target lookup below does.
int MiniGameService::getMiniGameIdByLevel(int level)
{
    const int i = levelRowIndex(level);
    return i < 0 ? 0 : getMiniLevelInfo()[static_cast<size_t>(i)].gameId;
}

int MiniGameService::getMiniGameTargetByLevel(int level)
{
    const int i = levelRowIndex(level);
    return i < 0 ? 0 : getMiniLevelInfo()[static_cast<size_t>(i)].target;
}

namespace {
MiniGameService::TargetRoundScreen& targetRoundScreen()
{
    // A function-local static is ready at its first use, so the screen factory can be registered
    // even while other static objects are still being built.
    static MiniGameService::TargetRoundScreen screen = nullptr;
    return screen;
}
}  // namespace

void MiniGameService::setTargetRoundScreen(TargetRoundScreen screen)
{
    targetRoundScreen() = screen;
}

// Opens a target round for a level. The mode object, game id and goal are all stored before the
// screen factory is called, so the new screen can already read them while it is being built.
void MiniGameService::playMiniGameWithTargetMode(eng::Node* parent, int level)
{
    const int id = getMiniGameIdByLevel(level);
    const int target = getMiniGameTargetByLevel(level);
    MiniGamePropInfo* prop = MiniGamePropInfo::create();
    if (prop == nullptr) return;
    // The object's own callback ends target mode by dropping the service's reference to it.
    prop->setCallbackEvent([this](MiniGamePropInfo*, bool) { setTargetModeInfo(nullptr); });
    setTargetModeInfo(prop);
    globleGameId = id;
    targetScore = target;
    eng::Scene* screen = targetRoundScreen() ? targetRoundScreen()(id, parent) : nullptr;
    if (screen != nullptr) eng::Director::getInstance()->pushScene(screen);
}

// --- day number

int MiniGameService::dayNumberOf(const std::tm& local)
{
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 gives 124 and 2 and becomes
    // 20240305. Such numbers sort in calendar order, but their difference is not a count of days.
    return (1900 + local.tm_year) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int MiniGameService::getDayNumber()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time decides the day, so a daily reward turns over at the player's midnight.
    // localtime_r fills our own struct instead of a shared buffer.
    localtime_r(&now, &local);
    return dayNumberOf(local);
}

// --- MiniGameUtil

float MiniGameUtil::calculateFitScaleTimes(const eng::Size& size)
{
    const eng::Size w = winSize();
    // An empty size gives 1 rather than a division by zero.
    if (size.width <= 0 || size.height <= 0) return 1.0f;
    return std::min(w.width / size.width, w.height / size.height);
}

float MiniGameUtil::calculateFillScaleTimes(const eng::Size& size)
{
    const eng::Size w = winSize();
    if (size.width <= 0 || size.height <= 0) return 1.0f;
    return std::max(w.width / size.width, w.height / size.height);
}

namespace {
// Negative means no override; 0 is a valid override that stands for a screen without an inset.
float testSafeAreaTop = -1;
}

float MiniGameUtil::safeAreaTop()
{
    if (testSafeAreaTop >= 0) return testSafeAreaTop;
    float top = 0, bottom = 0, left = 0, right = 0;
    KRSpread::getSafeAreaInsets(top, bottom, left, right);
    return top;
}

void MiniGameUtil::setSafeAreaTopForTesting(float top)
{
    testSafeAreaTop = top;
}

namespace {
// Anchor (0, 0), the fit scale, and the position for the horizontal fraction fx (0 left,
// 0.5 middle, 1 right) at the bottom or the top.
void place(eng::Node* layer, const eng::Size& size, float fx, bool top)
{
    if (layer == nullptr) return;
    const float s = MiniGameUtil::calculateFitScaleTimes(size);
    const eng::Size w = winSize();
    layer->setAnchorPoint(eng::Vec2(0, 0));
    layer->setScale(s);
    // fx shares out the width left over after scaling: a 1024-wide window with content 768 wide
    // has 256 to spare, so the middle puts x at 128 and the right at 256.
    const float x = (w.width - s * size.width) * fx;
    // Only top placement allows for the safe area; bottom placement sits on the window's edge.
    const float y = top ? w.height - s * size.height - MiniGameUtil::safeAreaTop() : 0.0f;
    layer->setPosition(eng::Vec2(x, y));
}
}  // namespace

void MiniGameUtil::scaleLayerToLeftbottom(eng::Node* l, const eng::Size& s)
{
    place(l, s, 0.0f, false);
}
void MiniGameUtil::scaleLayerToMiddleBottom(eng::Node* l, const eng::Size& s)
{
    place(l, s, 0.5f, false);
}
void MiniGameUtil::scaleLayerToRightbottom(eng::Node* l, const eng::Size& s)
{
    place(l, s, 1.0f, false);
}
void MiniGameUtil::scaleLayerToLeftTop(eng::Node* l, const eng::Size& s)
{
    place(l, s, 0.0f, true);
}
void MiniGameUtil::scaleLayerToMiddleTop(eng::Node* l, const eng::Size& s)
{
    place(l, s, 0.5f, true);
}
void MiniGameUtil::scaleLayerToRightTop(eng::Node* l, const eng::Size& s)
{
    place(l, s, 1.0f, true);
}

// Only the first touch counts. With no touch or no node the result is (0, 0), which a real touch
// at the node's origin also gives.
eng::Vec2 MiniGameUtil::getLocationByTouchesInNode(const std::vector<eng::Touch*>& touches, eng::Node* node)
{
    if (touches.empty() || node == nullptr) return eng::Vec2::ZERO;
    return node->convertToNodeSpace(touches.front()->getLocation());
}

std::string MiniGameUtil::convertIntToString(int n)
{
    return std::to_string(n);
}

bool MiniGameUtil::shouldShowHighRetinaImages()
{
    return platform() == eng::Platform::OS_IPAD || (platform() == eng::Platform::OS_IPHONE && winSize().width > 320);
}
bool MiniGameUtil::isIpad()
{
    return platform() == eng::Platform::OS_IPAD;
}
bool MiniGameUtil::isPhoneRetina()
{
    return platform() == eng::Platform::OS_IPHONE && winSize().height > 960;
}

std::string MiniGameUtil::getUICommonPath(const std::string& f)
{
    return formatPath("MiniGames/UICommon/", f);
}
std::string MiniGameUtil::getFindDiffPath(const std::string& f)
{
    return formatPath("MiniGames/FindDifferences/", f);
}
std::string MiniGameUtil::getSortingPath(const std::string& f)
{
    return formatPath("MiniGames/Sorting/", f);
}
std::string MiniGameUtil::getJumpPath(const std::string& f)
{
    return formatPath("MiniGames/Jump/", f);
}
std::string MiniGameUtil::getBirdFlyPath(const std::string& f)
{
    return formatPath("MiniGames/BirdFly/", f);
}
std::string MiniGameUtil::getBreakOutPath(const std::string& f)
{
    return formatPath("MiniGames/BreakOut/", f);
}
std::string MiniGameUtil::getFishingPath(const std::string& f)
{
    return formatPath("MiniGames/Fishing/", f);
}
std::string MiniGameUtil::getGetThingPath(const std::string& f)
{
    return formatPath("MiniGames/GetThing/", f);
}
std::string MiniGameUtil::getCardMemoryPath(const std::string& f)
{
    return formatPath("MiniGames/CardMemory/", f);
}
std::string MiniGameUtil::getWhackBooPath(const std::string& f)
{
    return formatPath("MiniGames/WhackBoo/", f);
}
std::string MiniGameUtil::getGetJumpLadderPath(const std::string& f)
{
    return formatPath("MiniGames/JumpLadder/", f);
}
std::string MiniGameUtil::getParkourPath(const std::string& f)
{
    return formatPath("MiniGames/Parkour/", f);
}

// MY_COINS is a count of its own; getBalance() and the functions that change the balance do not
// touch it.
int MiniGameUtil::getTotalCoins()
{
    return MiniGameService::getInstance()->getIntegerForKey("MY_COINS", 0);
}
void MiniGameUtil::setTotalCoins(int n)
{
    MiniGameService::getInstance()->setIntegerForKey("MY_COINS", n);
}
int MiniGameUtil::getLotteryTimes()
{
    return MiniGameService::getInstance()->getIntegerForKey("F_LOTTERY_TIMES", 0);
}
void MiniGameUtil::setLotteryTimes(int n)
{
    MiniGameService::getInstance()->setIntegerForKey("F_LOTTERY_TIMES", n);
}
bool MiniGameUtil::getWillShowCoins()
{
    return MiniGameService::getInstance()->getBoolForKey("WillShowCoins", false);
}
void MiniGameUtil::setWillShowCoins(bool on)
{
    MiniGameService::getInstance()->setBoolForKey("WillShowCoins", on);
}
float MiniGameUtil::getCoinsConvertValue()
{
    return MiniGameService::getInstance()->getFloatForKey("CoinsConvertValue", 1.0f);
}
void MiniGameUtil::setCoinsConvertValue(float v)
{
    MiniGameService::getInstance()->setFloatForKey("CoinsConvertValue", v);
}

// Calculation type 1 keeps the balance in diamonds, held by the diamond service; any other type
// uses the saved gold. Adding and spending make the same choice, so all three must stay in step.
int MiniGameUtil::getBalance()
{
    if (MiniGameData::getInstance()->isCalculationType(1)) return GameDiamondService::getInstance()->getDiamondCount();
    return balance::read(kGoldKey, 0);
}

void MiniGameUtil::addToBalance(int amount)
{
    // Zero and negative amounts are ignored, so this call cannot be used to take money away.
    if (amount <= 0) return;
    if (MiniGameData::getInstance()->isCalculationType(1)) {
        GameDiamondService::getInstance()->addDiamond(amount);
        return;
    }
    MiniGameService::getInstance()->setIntegerForKey(kGoldKey, balance::plus(getBalance(), amount));
}

// Returns whether the price was paid. In gold mode a balance that is too small stays untouched,
// and a price of 0 succeeds.
bool MiniGameUtil::spendFromBalance(int amount)
{
    // Subtracting a negative price would add gold, so it is refused before either currency is
    // reached.
    if (amount < 0) return false;
    if (MiniGameData::getInstance()->isCalculationType(1))
        return GameDiamondService::getInstance()->costDiamond(amount);
    const int balance = getBalance();
    if (balance < amount) return false;
    MiniGameService::getInstance()->setIntegerForKey(kGoldKey, balance - amount);
    return true;
}

// --- free functions

int createRandomInt(int low, int high)
{
    if (high <= low) return low;
    // Widened to 64 bits because the full int range holds 2^32 values, which no 32-bit type can
    // count.
    const unsigned long long range = static_cast<unsigned long long>(static_cast<long long>(high) - low) + 1ULL;
    const unsigned long long space = 1ULL << 32;
    // Cuts 2^32 down to a multiple of the range so that each result has equally many draws. For a
    // die of 6, 2^32 % 6 is 4, so the top 4 draws are rejected.
    const unsigned long long limit = space - space % range;  // draws below it are uniform
    unsigned long long draw = 0;
    // The limit is always more than half of the space, so a retry is rarely needed. The bound of
    // 64 keeps the loop finite; after it the last draw is used as it is.
    for (int tries = 0; tries < 64; ++tries) {
        // mrand48 returns a signed 32-bit value; the cast to unsigned int maps it onto 0 to 2^32 -
        // 1 without sign extension.
        draw = static_cast<unsigned long long>(static_cast<unsigned int>(mrand48()));
        if (draw < limit) break;
    }
    return static_cast<int>(static_cast<long long>(low) + static_cast<long long>(draw % range));
}

// Doubles a length on an iPad, or on an iPhone whose window is wider than 320; elsewhere it is
// unchanged.
float dynamicValue(float x)
{
    return MiniGameUtil::shouldShowHighRetinaImages() ? 2 * x : x;
}
