#pragma once
// Whack (mini-game 4): nine holes; every 1.2 s a wave of coins, shielded coins, clocks and
// bombs pops out of free holes, stays a moment and sinks back. A tap scores the item's value;
// clocks give 5 s, bombs take 5 s. Which kinds a wave holds follows a stage plan that changes
// with the seconds played (MiniGameWhackWavePlan.h).
#include <functional>
#include <vector>

#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "MiniGames/WhackBoo/MiniGameWhackWavePlan.h"
#include "engine/Menu.h"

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

    // The plan of the waves, with the draws it and the choice of holes share.
    MiniGameWhackWavePlan& getWavePlan() { return wavePlan; }
    void setDrawSource(const std::function<int(int)>& source) { wavePlan.setDrawSource(source); }
    void setElapsedSeconds(int s) { elapsedSeconds = s; }
    void setFrameCount(int f) { frameCount = f; }

    int getFrameCount() const { return frameCount; }
    int getElapsedSeconds() const { return elapsedSeconds; }
    float getItemScale() const { return itemScale; }
    const std::vector<MiniGameWhackItem*>& getWhackItems() const { return whackItems; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    // Both the hit and the score display have ended: the item goes back into its hole.
    void resetAfterHit(MiniGameWhackItem* item);

    float itemScale = 0.5f;
    MiniGameWhackWavePlan wavePlan;
    eng::Label* scoreLabel = nullptr;
    eng::Size layerSize;
    int highScore = 0;
    int totalFrames = 1200;
    int frameCount = 0;
    int elapsedSeconds = 0;
    std::vector<MiniGameWhackItem*> whackItems;  // retained
    MiniGameCommomBgLayer* hud = nullptr;
};
