#pragma once
// Brick breaker (mini-game 8): a paddle moved by dragging keeps balls bouncing into a wall of
// bricks laid out from one of three patterns; each brick scores 1. Broken bricks of the lower
// rows may drop an extra ball or a rocket that a tap fires up through the bricks. No clock:
// the round ends when no ball or no brick is left.
#include <vector>

#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Sprite.h"

class MiniGameBreakOutScene;

class Ball : public eng::Sprite {
public:
    static Ball* create(const std::string& file);
    void update(float dt) override;
    float ballAngle = 0;
    float ySpeed = 0;
    float xSpeed = 0;
    bool isLost = false;
};

class Plate : public eng::Sprite {
public:
    static Plate* create(const std::string& file);
    void update(float dt) override;
};

class Brick : public eng::Sprite {
public:
    static Brick* create(const std::string& file);
    void update(float dt) override;
};

class PropElement : public eng::Sprite {
public:
    static PropElement* create(const std::string& file, int kind);
    void update(float dt) override;
    int propKind = 0;  // 1 extra ball, 2 rocket pick-up, 3 the rocket
    float fallSpeed = 0;
    bool isFalling = false;
    int rocketState = 0;  // 1 riding on the paddle, 2 flying
};

class MiniGameBreakOutScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 8;
    static constexpr int kFirstBallTag = 10;
    static constexpr int kRocketTag = 100;

    ENG_CREATE_FUNC(MiniGameBreakOutScene)
    static eng::Scene* scene();
    // No start screen: play begins with the layer.
    MiniGameBreakOutScene() : MiniGameRoundLayer(EnterBanner::kShow) {}
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ToResult() override;

    // Whether the pattern has a brick at (row, column), and its colour id (0 outside).
    static bool isExistBrick(int pattern, int row, int column);
    int getColorMatrixId(int pattern, int row, int column) const;
    static int patternRows(int pattern);

    void AddBallToScene();
    int confirmColorId();
    void InitBrickMatrix();
    void SetBallPostion(Ball* ball);
    void plateStep(Plate* plate);
    void brickStep(Brick* brick);
    void propStep(PropElement* prop);
    void rocketStep(PropElement* rocket);
    void CreateProp(Brick* brick);
    // A brick goes: count and score; it leaves its parent last (it may be updating itself).
    void breakBrick(Brick* brick);

    int getScore() const { return score; }
    int getBrickCount() const { return brickCount; }
    int getBallCount() const { return ballCount; }
    int getBallsMade() const { return ballsMade; }
    int getPattern() const { return pattern; }
    int getBallPropLeft() const { return ballPropLeft; }
    int getRocketPropLeft() const { return rocketPropLeft; }
    bool getIsRocketLoaded() const { return isRocketLoaded; }
    float getLeftBound() const { return leftBound; }
    float getRightBound() const { return rightBound; }
    float getTopBound() const { return topBound; }
    float getPropRowLimit() const { return propRowLimit; }
    const eng::Size& getBrickSize() const { return brickSize; }
    const eng::Size& getBallSize() const { return ballSize; }
    const eng::Size& getPlateSize() const { return plateSize; }
    float getBarHeight() const { return barSize.height; }
    Plate* getPlate() const { return plate; }
    Ball* getBall(int index) const;
    PropElement* getBallProp() const { return ballProp; }
    PropElement* getRocketProp() const { return rocketProp; }
    PropElement* getRocket() const;
    MiniGameCommomBgLayer* getHud() const { return hud; }

private:
    bool playing() const { return gameState == 0; }
    // The next ball in play from index `from` on whose box meets the box (nullptr when none);
    // `from` moves past it.
    Ball* ballMeeting(const eng::Rect& box, size_t& from) const;
    void dropProp(PropElement* prop, Brick* brick, int& left);

    MiniGameCommomBgLayer* hud = nullptr;
    int score = 0;
    int highScore = 0;
    eng::Size brickSize, plateSize, barSize, ballSize;
    Plate* plate = nullptr;
    struct ColorSlot {
        int colorId = 0;
        bool isTaken = false;
    };
    ColorSlot colorSlots[5];
    int colorOrder[5] = {0, 0, 0, 0, 0};
    int brickCount = 0;
    int pattern = 0;
    float leftBound = 0, rightBound = 0, topBound = 0;
    float propRowLimit = 0;
    float plateLine = 0;
    PropElement* ballProp = nullptr;
    PropElement* rocketProp = nullptr;
    std::vector<Ball*> balls;  // by tag order (tag 10 upward), children of the layer
    int ballsMade = 0;
    int ballCount = 0;
    int ballPropLeft = 3;
    int rocketPropLeft = 3;
    bool isRocketLoaded = false;
    PropElement* rocket = nullptr;  // the rocket (tag 100), a child while it exists
    eng::Vec2 touchLast;
    eng::Vec2 touchNow;
};
