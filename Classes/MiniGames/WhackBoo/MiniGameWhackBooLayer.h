#pragma once
// Whack (mini-game 4): nine holes; every 1.2 s a wave of coins, shielded coins, clocks and
// bombs pops out of free holes, stays a moment and sinks back. A tap scores the item's value;
// clocks give 5 s, bombs take 5 s. Which kinds a wave holds follows a stage plan that changes
// with the seconds played (MiniGameWhackWavePlan.cpp).
#include <functional>
#include <vector>

#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Menu.h"

// Item kinds.
enum WhackKind { kWhackCoin = 0, kWhackDoubleCoin = 1, kWhackShieldCoin = 2, kWhackClock = 3, kWhackBomb = 4 };
constexpr int kWhackNone = 255;

// One hole's item.
class MiniGameWhackItem : public eng::MenuItemImage {
public:
    static MiniGameWhackItem* create(const std::string& image, const eng::ccMenuCallback& cb);
    // The item's length rule: full on the large device classes, else half.
    static float dynamicValue(float x);

    eng::Vec2 initPosition;
    int whackState = 1;  // 1 in the hole, 2 moving or being hit, 0 out and tappable
    int whackType = kWhackNone;
    bool isBusy = false;
    bool hasShield = false;
    bool isScoreShown = true;
    bool isHitDone = true;
};

// One of the nine wave slots.
class whackSelectState : public eng::Ref {
public:
    static whackSelectState* create();
    bool init() { return true; }
    int whackType = kWhackNone;
    bool isTaken = false;
};

class MiniGameWhackBooLayer : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 4;
    static int score;
    static const char* picName[5];
    static int spriteTypeArry[8];

    ENG_CREATE_FUNC(MiniGameWhackBooLayer)
    static eng::Scene* scene();
    MiniGameWhackBooLayer() : MiniGameRoundLayer(EnterBanner::kShow) {}
    ~MiniGameWhackBooLayer() override;
    bool init() override;
    void update(float dt) override;

    void ToResult() override;
    void initAllCardItem();
    void updateTime(float dt);
    void createWhack(float dt);
    void initWhackType(int kind);
    void goOut(MiniGameWhackItem* item, const eng::Vec2& move, int n);
    void goIn(MiniGameWhackItem* item);
    void selectCardItemMenuCallFunc(eng::Ref* sender);
    void bSelectedAndFadeOut(MiniGameWhackItem* item);
    void displayScore(MiniGameWhackItem* item);
    void restMenu();
    void updaScore();

    // The wave plan.
    void updateCurrentStep(int n);
    void resetStepNum();
    void resetCardTypeInfo(int coins, int doubles, int shielded, int clocks, int bombs);
    void init10To20Info();
    void init20To30Info();
    void init30To40Info();
    void init40To50Info();
    void init50To60Info();
    void init60To70Info();
    // The generator of n seconds played makes the wave's slots.
    void fillWave(int n);

    // Draws in [0, bound): createRandomInt unless a source is set (a table of draws).
    void setDrawSource(const std::function<int(int)>& source) { drawSource = source; }
    // A stage's quotas with nothing issued yet (-1 = none).
    void setStageQuotas(int doubles, int shielded, int clocks, int bombs);
    void setStageWaves(int waves) { stageWaves = waves; }
    void setElapsedSeconds(int s) { elapsedSeconds = s; }
    void setFrameCount(int f) { frameCount = f; }

    int getFrameCount() const { return frameCount; }
    int getElapsedSeconds() const { return elapsedSeconds; }
    int getCurrentStage() const { return currentStage; }
    int getStageMark() const { return stageMark; }
    int getStageWaves() const { return stageWaves; }
    // Quota and issued count of a kind 1 to 4 (double coin, shielded, clock, bomb).
    int getQuota(int kind) const;
    int getIssued(int kind) const;
    // The counts of the last wave a generator made; false when it made none.
    bool getLastWave(int counts[5]) const;
    int getSlotType(int slot) const;
    float getItemScale() const { return itemScale; }
    const std::vector<MiniGameWhackItem*>& getWhackItems() const { return whackItems; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    int draw(int bound);
    int remaining(int quota, int issued) const { return quota - issued; }
    void wave(int coins, int doubles, int shielded, int clocks, int bombs)
    {
        resetCardTypeInfo(coins, doubles, shielded, clocks, bombs);
    }
    // The one-place bracket of init20To30Info; r < 0 when the bracket has not drawn it yet.
    void onePlaceWave(int r);
    // Both the hit and the score display have ended: the item goes back into its hole.
    void resetAfterHit(MiniGameWhackItem* item);

    float itemScale = 0.5f;
    std::vector<whackSelectState*> selectStates;  // retained
    eng::Label* scoreLabel = nullptr;
    eng::Size layerSize;
    int highScore = 0;
    int totalFrames = 1200;
    int frameCount = 0;
    int elapsedSeconds = 0;
    std::vector<MiniGameWhackItem*> whackItems;  // retained
    int stageMark = 1;
    int currentStage = 1;
    int stageWaves = 0;
    int doubleCoinQuota = -1, shieldQuota = -1, clockQuota = -1, bombQuota = -1;
    int doubleCoinIssued = 0, shieldIssued = 0, clockIssued = 0, bombIssued = 0;
    MiniGameCommomBgLayer* hud = nullptr;

    std::function<int(int)> drawSource;
    int lastWave[5] = {0, 0, 0, 0, 0};
    bool waveMade = false;
};
