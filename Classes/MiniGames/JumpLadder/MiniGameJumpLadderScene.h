#pragma once
// Jump ladder (mini-game 11): a runner climbs an endless diagonal staircase of clouds; two
// buttons jump one step or two. Landing on a bomb step ends the game; a two-step jump passes
// over the step between. Every step climbed scores 1; the clock is 1200 frames.
#include <vector>

#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

// One step: an invisible cloud picture that sets the step's size, holding the visible cloud
// and the bomb or a decoration.
class LadderProp : public eng::Sprite {
public:
    static constexpr int kBomb = 11;
    // A bomb step, or a cloud with a decoration when `decoration` is negative (none for 0).
    static LadderProp* create(bool isBomb, int decoration);
    // Lengths of the step's dip: full on the large device classes, else half.
    static float dynamicValue(float length);

    eng::Sprite* cloudSprite = nullptr;
    eng::Sprite* itemSprite = nullptr;
    int propKind = 0;
};

class MiniGameJumpLadderScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 11;

    ENG_CREATE_FUNC(MiniGameJumpLadderScene)
    static eng::Scene* scene();
    MiniGameJumpLadderScene();
    ~MiniGameJumpLadderScene() override;
    bool init() override;
    void update(float dt) override;

    void ToResult() override;
    void jumpOneGrid(eng::Ref* sender);
    void jumpTwoGrid(eng::Ref* sender);

    int getScore() const { return score; }
    int getRunnerIndex() const { return runnerIndex; }
    bool getIsBombHit() const { return isBombHit; }
    int getFrameCount() const { return frameCount; }
    const std::vector<LadderProp*>& getSteps() const { return steps; }
    const std::vector<eng::Sprite*>& getDecoSprites() const { return decoSprites; }
    eng::MenuItemImage* getOneStepButton() const { return oneStepButton; }
    eng::MenuItemImage* getTwoStepButton() const { return twoStepButton; }
    MiniGameCommomBgLayer* getHud() const { return hud; }
    int getGameOverCount() const { return gameOvers; }

private:
    void initDaojuBeijing();
    void InitPropArray();
    void addPropActor();
    void jump(int stepsUp);
    void jumpEnd(int stepsUp);
    void moveBg(int stepsUp);
    void updateBeiJingDaoju(const eng::Vec2& by);
    void ChangePropArray(int stepsUp, const eng::Vec2& by);
    void propBombRunAction(LadderProp* step);
    void GameTimeUpdate();
    void hitBombProcess();
    void endGame();
    void setButtonsEnabled(bool on);
    eng::Vec2 stepOffset(int k) const { return eng::Vec2(62 * stepScale * k, 44 * stepScale * k); }

    MiniGameCommomBgLayer* hud = nullptr;
    eng::Layer* stairLayer = nullptr;
    eng::Layer* buttonLayer = nullptr;
    eng::Layer* backdropLayer = nullptr;
    std::vector<LadderProp*> steps;         // retained, from the lowest
    std::vector<eng::Sprite*> decoSprites;  // retained
    eng::Size layerSize;
    float stepScale = 1.0f;
    eng::Sprite* runner = nullptr;
    bool isFirstJump = true;
    eng::MenuItemImage* oneStepButton = nullptr;
    eng::MenuItemImage* twoStepButton = nullptr;
    int runnerIndex = 0;
    int sinceBomb = 0;
    eng::Sprite* middleGround = nullptr;
    int totalFrames = 1200;
    int frameCount = 0;
    int score = 0;
    int highScore = 0;
    int bombFrames = 0;
    bool isBombHit = false;
    int gameOvers = 0;
};
