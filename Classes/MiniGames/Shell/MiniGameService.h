#pragma once
// The hub of the mini-game shell: the game being played and its target, the coins just won,
// the banner placement of the menu's close, the scene factory by id, the stored values, the
// medal experience with its level table, the menu icons, and target mode. MiniGameUtil holds
// layout, path and stored-coin helpers.
#include <ctime>
#include <string>
#include <vector>

#include "MiniGames/Shell/MiniGamePopLayer.h"
#include "engine/Event.h"
#include "engine/Menu.h"
#include "engine/Node.h"

struct MiniGameLevelData {
    int level = 0;
    int gameId = 0;
    int target = 0;
};

struct MiniGameExpData {
    int modalLevel = 0;
    int exp = 0;
    int expTotal = 0;
};

class MiniGameService : public eng::Ref {
public:
    static MiniGameService* getInstance();
    ~MiniGameService() override;

    virtual std::string getMoneyStorageKey() const { return moneyStorageKey; }
    virtual void setMoneyStorageKey(const std::string& v) { moneyStorageKey = v; }
    virtual int getGlobleGameId() const { return globleGameId; }
    virtual void setGlobleGameId(int v) { globleGameId = v; }
    virtual int getTargetScore() const { return targetScore; }
    virtual void setTargetScore(int v) { targetScore = v; }
    virtual int getGetCoin() const { return getCoin; }
    virtual void setGetCoin(int v) { getCoin = v; }
    virtual bool getReachTarger() const { return reachTarger; }
    virtual void setReachTarger(bool v) { reachTarger = v; }
    virtual int getTargetModelLevel() const { return targetModelLevel; }
    virtual void setTargetModelLevel(int v) { targetModelLevel = v; }
    virtual std::string getTargetModelLevelString() const { return targetModelLevelString; }
    virtual void setTargetModelLevelString(const std::string& v) { targetModelLevelString = v; }
    virtual std::string getMiniGameLocation() const { return miniGameLocation; }
    virtual void setMiniGameLocation(const std::string& v) { miniGameLocation = v; }

    // Stored values of the shell; every write is flushed at once.
    int getIntegerForKey(const std::string& key, int def);
    bool getBoolForKey(const std::string& key, bool def);
    float getFloatForKey(const std::string& key, float def);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);

    // A new scene of the game registered under that catalogue id; nullptr when none is.
    eng::Scene* createGameScene(int id);
    // Whether createGameScene builds a scene for the id (without building it).
    static bool hasGameScene(int id);

    // False in free play; in target mode whether the score reached the target.
    bool targetModeAndReachTheGoal(int score);
    bool isTargetMode() const { return targetModeInfo != nullptr; }
    MiniGamePropInfo* getTargetModeInfo() const { return targetModeInfo; }
    // Holds the prop (retained), releasing an earlier one; nullptr ends target mode.
    void setTargetModeInfo(MiniGamePropInfo* info);

    // Medals: experience per game ("game<id>nowexp"), never below 0.
    void addMedalExp(int id, int amount);
    int getMedalExp(int id);
    const std::vector<MiniGameExpData>& getMiniExpData();
    int getMedalLevle(int id, bool bonus);
    float getNowExpPercent(int id);
    eng::Sprite* createMedal(int id, bool bonus);
    // Forgets the cached tables (read again on next use).
    void resetTables();

    void createIcon(eng::MenuItemSprite* cell, int id, bool isMain);
    eng::Sprite* createMainIcon(int id, bool isMain);

    // Target mode.
    const std::vector<MiniGameLevelData>& getMiniLevelInfo();
    int getLastLevel(int level);
    int getMiniGameIdByLevel(int level);
    int getMiniGameTargetByLevel(int level);
    void playMiniGameWithTargetMode(eng::Node* parent, int level);
    // The screen a target round opens on: the pre-round reminder of the game, installed by the
    // reminder itself (the service sits below the screens and includes none).
    using TargetRoundScreen = eng::Scene* (*)(int id, eng::Node* parent);
    static void setTargetRoundScreen(TargetRoundScreen screen);

    // Today's day number, yyyymmdd of local time.
    static int getDayNumber();
    static int dayNumberOf(const std::tm& local);

private:
    MiniGameService() = default;
    bool init() { return true; }
    // The medal thresholds [0, expTotal of upgrade rows 0 to 3]; unreachable where missing.
    std::vector<long long> thresholds();
    int levelRowIndex(int level);
    void addBadge(eng::MenuItemSprite* cell, int money);

    std::string moneyStorageKey;
    int globleGameId = 0;
    int targetScore = 0;
    int getCoin = 0;
    bool reachTarger = false;
    int targetModelLevel = 0;
    std::string targetModelLevelString;
    std::string miniGameLocation;
    std::vector<MiniGameLevelData> levelInfos;
    std::vector<MiniGameExpData> expInfos;
    MiniGamePropInfo* targetModeInfo = nullptr;
};

class MiniGameUtil {
public:
    static const char* const kGetCoinsNotificationKey;

    static float calculateFitScaleTimes(const eng::Size& size);
    static float calculateFillScaleTimes(const eng::Size& size);
    static void scaleLayerToLeftbottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToMiddleBottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToRightbottom(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToLeftTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToMiddleTop(eng::Node* layer, const eng::Size& size);
    static void scaleLayerToRightTop(eng::Node* layer, const eng::Size& size);
    static eng::Vec2 getLocationByTouchesInNode(const std::vector<eng::Touch*>& touches, eng::Node* node);
    static std::string convertIntToString(int n);
    static bool shouldShowHighRetinaImages();
    static bool isIpad();
    static bool isPhoneRetina();
    // The safe-area top inset: the first of the insets KRSpread reports (0 on Android).
    static float safeAreaTop();
    // Stands in a device with a notch (a top inset in window points) for every read of the
    // shell; a negative value goes back to what KRSpread reports.
    static void setSafeAreaTopForTesting(float top);

    static std::string getUICommonPath(const std::string& file);
    static std::string getFindDiffPath(const std::string& file);
    static std::string getSortingPath(const std::string& file);
    static std::string getJumpPath(const std::string& file);
    static std::string getBirdFlyPath(const std::string& file);
    static std::string getBreakOutPath(const std::string& file);
    static std::string getFishingPath(const std::string& file);
    static std::string getGetThingPath(const std::string& file);
    static std::string getCardMemoryPath(const std::string& file);
    static std::string getWhackBooPath(const std::string& file);
    static std::string getGetJumpLadderPath(const std::string& file);
    static std::string getParkourPath(const std::string& file);

    static int getTotalCoins();
    static void setTotalCoins(int n);
    static int getLotteryTimes();
    static void setLotteryTimes(int n);
    static bool getWillShowCoins();
    static void setWillShowCoins(bool on);
    static float getCoinsConvertValue();
    static void setCoinsConvertValue(float v);

    // The stored currency balance of the shell: diamonds through the template's diamond
    // service when the catalogue pays diamonds, else the gold key (default 0).
    static int getBalance();
    static void addToBalance(int amount);
    // False (nothing spent) when the balance is below the amount.
    static bool spendFromBalance(int amount);
};

// A uniform draw in [low, high]; low when high <= low.
int createRandomInt(int low, int high);
// 2x on the high-resolution classes, else x.
float dynamicValue(float x);
