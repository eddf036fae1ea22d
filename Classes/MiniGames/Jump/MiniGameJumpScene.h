#pragma once
// Tilt jump (mini-game 5): a jumper bounces up an endless column of platforms laid out in
// patterns that grow harder with height; tilting steers it and it wraps from side to side.
// A touched platform is used up and throws the jumper up again. No clock: the round ends on a
// fall of more than one screen, and the score is the greatest height reached.
#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Actions.h"
#include "engine/Event.h"
#include "engine/Sprite.h"

class MiniGameJumpScene;
class JumpGameLayer;

class Jumper : public eng::Sprite {
public:
    static Jumper* create(JumpGameLayer* layer);
    void update(float dt) override;
    void playFrames(std::initializer_list<const char*> files, float delay);

    eng::Sprite* bodySprite = nullptr;
    float ySpeed = 0;
    float xSpeed = 0;
    int jumpPhase = 0;  // 0 bouncing before the start, 1 waiting for the launch, 2 playing
    float jumpSpeed = 0;
    float fallStartY = 0;

private:
    void comfirmGameOver();
    JumpGameLayer* world = nullptr;
};

class GameElement : public eng::Sprite {
public:
    static GameElement* create(JumpGameLayer* layer, const std::string& picture, bool cloud);
    void update(float dt) override;

    eng::Sprite* elementSprite = nullptr;
    int isCloud = 0;

private:
    JumpGameLayer* world = nullptr;
};

// Keeps the jumper at 0.4 of the window's height and moves the scene's backgrounds with it.
class BRFollow : public eng::Follow {
public:
    static BRFollow* create(eng::Node* jumper, const eng::Rect& worldRect, MiniGameJumpScene* scene);
    void step(float dt) override;

private:
    MiniGameJumpScene* owner = nullptr;
};

class JumpGameLayer : public eng::Layer {
public:
    static constexpr int kPatternCount = 21;
    static JumpGameLayer* createLevel(MiniGameJumpScene* scene);
    bool initLevel(MiniGameJumpScene* scene);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onAcceleration(eng::Acceleration* acceleration, eng::Event* event) override;

    // 1 where pattern k places a platform at row r (from the bottom) and place c; patterns above
    // 20 read pattern 9; 0 outside the pattern.
    static int getMatrixInfo(int pattern, int row, int place);
    static int rowsOf(int pattern);
    static int placesOf(int pattern);
    void InitOneMatrix(int pattern);
    void MatrixUpdate();

    MiniGameJumpScene* getOwner() const { return owner; }
    Jumper* getJumper() const { return jumper; }
    float getBuildHeight() const { return buildHeight; }
    const eng::Size& getLayerSize() const { return layerSize; }
    const eng::Acceleration& getAcceleration() const { return acceleration; }

    int elementCount = 0;

private:
    void loadLevel();
    void InitMatrix();
    void didOperate();

    MiniGameJumpScene* owner = nullptr;
    BRFollow* followAction = nullptr;
    eng::Size layerSize;
    eng::Acceleration acceleration;
    Jumper* jumper = nullptr;
    float buildHeight = 0;
};

class MiniGameJumpScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 5;

    ENG_CREATE_FUNC(MiniGameJumpScene)
    static eng::Scene* scene();
    MiniGameJumpScene();
    bool init() override;
    void update(float dt) override;

    void initTapLayer();
    void ToResult() override;
    // The jumper reached the height h of the world layer.
    void reachHeight(float h);
    void setGameState(int state) { gameState = state; }

    int getScore() const { return score; }
    bool getIsHalfScale() const { return isHalfScale; }
    int getGameOverCount() const { return gameOvers; }
    JumpGameLayer* getJumpLayer() const { return jumpLayer; }
    eng::Sprite* getRepeatBackground() const { return repeatBackground; }
    eng::Sprite* getSkyBackground() const { return skyBackground; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    // The jumper waits for its launch.
    void startRound() override;

    MiniGameCommomBgLayer* hud = nullptr;
    eng::Size layerSize;
    eng::Sprite* repeatBackground = nullptr;
    eng::Sprite* skyBackground = nullptr;
    JumpGameLayer* jumpLayer = nullptr;
    int score = 0;
    int highScore = 0;
    bool isHalfScale = false;
    int gameOvers = 0;
};
