#pragma once
// The kart runner: a car drives up an endless road of three lanes; swipes change lanes,
// coins score, obstacles bump or crash it. A head-on crash or the third side bump ends the
// run. The catalogue knows it (id 12) but no menu opens it.
#include "MiniGames/Parkour/MiniHeroSprite.h"
#include "MiniGames/Shell/MiniGameRoundLayer.h"

class MiniMapNode;
namespace eng {
class LayerColor;
}

class MiniGameParkourScene : public MiniGameRoundLayer, public MiniParkourScoreKeeper {
public:
    static constexpr int kGameId = 12;
    static constexpr const char* kHighScoreKey = "GAME_PARKOUR_HIGHSCORE";

    // The scene with its display; nullptr (with a log line) when the road cannot be built.
    static eng::Scene* scene();
    ENG_CREATE_FUNC(MiniGameParkourScene)
    MiniGameParkourScene() : MiniGameRoundLayer(EnterBanner::kNone) {}
    bool init() override;
    ~MiniGameParkourScene() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void ToResult() override;
    virtual void restart(eng::Ref* sender);
    virtual int getGameScore() const { return gameScore; }
    virtual void setGameScore(int value) { gameScore = value; }
    virtual int getHighScore() const { return highScore; }
    virtual void setHighScore(int value) { highScore = value; }

    void initTapLayer();
    void GameOver(float);
    void AddGameScore() override { ++gameScore; }
    void menuSpeedUpCallBack(eng::Ref* sender);
    void menuSpeedDownCallBack(eng::Ref* sender);
    void menuCloseCallback(eng::Ref*) {}

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

    int getStretchCount() const { return stretchCount; }
    int getSegmentCount() const { return segmentCount; }
    MiniMapNode* getRoadMap() const { return roadMap; }
    MiniHeroSprite* getHero() const { return hero; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    // The car takes touches and the speed controller starts afresh.
    void startRound() override;
    void placeCarAtStart();
    void appendSegment();

    int gameScore = 0;
    int highScore = 0;
    int stretchCount = 0;
    int segmentCount = 0;
    eng::Vec2 touchStart;
    eng::Vec2 touchNow;
    MiniMapNode* roadMap = nullptr;
    MiniHeroSprite* hero = nullptr;
    eng::LayerColor* colourLayer = nullptr;
    bool touchArmed = false;
    MiniGameCommomBgLayer* hud = nullptr;
};
