#pragma once
// Bird flight (mini-game 6): a bird flies right through an endless sky; a held finger keeps it
// rising. Bonus stars and white balloons add time, black balloons take time, thunderclouds
// stun it. When the clock runs out the bird can no longer rise and the round ends on the
// ground; the score is the distance flown over 10.
#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

class MiniGameBirdFlyScene;
class BirdFlyGameLayer;

class Bird : public eng::Sprite {
public:
    static Bird* create(BirdFlyGameLayer* layer);
    void update(float dt) override;
    float halfHeight() const;

    eng::Sprite* bodySprite = nullptr;
    float ySpeed = 0;
    float xSpeed = 0;
    int flyPhase = 0;  // 0 gliding before the start, 1 flying, 2 down

private:
    void comfirmGameOver();
    BirdFlyGameLayer* flyLayer = nullptr;
};

class BirdFlyElement : public eng::Sprite {
public:
    enum Kind { kBonus = 0, kWhiteBalloon = 1, kBlackBalloon = 2, kThundercloud = 3, kCloud = 4, kHill = 5 };
    // The element of that kind with the picture of that number (scenery only).
    static BirdFlyElement* create(MiniGameBirdFlyScene* scene, int kind, int picture = 0);
    void update(float dt) override;
    eng::Size getElementSize() const;

    eng::Sprite* elementSprite = nullptr;
    int elementKind = kBonus;
    float riseSpeed = 0;
    int elementIndex = 0;
    bool hasStruck = false;  // a thundercloud stuns the bird once

private:
    void updateFlying();
    void updateScenery();
    void touchBird();
    MiniGameBirdFlyScene* owner = nullptr;
};

// Keeps the bird at a quarter of the window's width, scrolls only sideways and moves the
// scenery at a quarter of the scroll.
class BirdFollow : public eng::Follow {
public:
    static BirdFollow* create(eng::Node* bird, const eng::Rect& worldRect, eng::Node* middleLayer);
    void step(float dt) override;

private:
    eng::Node* middle = nullptr;
};

class BirdFlyGameLayer : public eng::Layer {
public:
    static BirdFlyGameLayer* createLevel(MiniGameBirdFlyScene* scene);
    bool initLevel(MiniGameBirdFlyScene* scene);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The kind a spawn at bird x makes for the draw r in [1, 99].
    int spawnKind(float birdX, int r) const;
    void CreatWhiteBalloon_BlackBalloon();
    // Puts an element of the kind at the point of this layer (counted in elementCount).
    BirdFlyElement* addElement(int kind, const eng::Vec2& at);
    // The stun of a thundercloud.
    void stunBird();
    // The round is running and the bird in the air.
    bool isFlying() const;

    MiniGameBirdFlyScene* getOwner() const { return owner; }
    Bird* getBird() const { return bird; }
    const eng::Size& getBirdSize() const { return birdSize; }
    const eng::Size& getLayerSize() const { return layerSize; }
    eng::Sprite* getForeground() const { return foreground; }

    bool isTouching = false;
    bool canTouch = true;
    int elementCount = 0;
    float hardMark1 = 0, hardMark2 = 0, hardMark3 = 0;
    float nextSpawnX = 0;

private:
    void loadLevel();

    MiniGameBirdFlyScene* owner = nullptr;
    eng::Sprite* foreground = nullptr;
    BirdFollow* followAction = nullptr;
    eng::Size layerSize;
    eng::Size birdSize;
    Bird* bird = nullptr;
};

class MiniGameBirdFlyScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 6;

    ENG_CREATE_FUNC(MiniGameBirdFlyScene)
    static eng::Scene* scene();
    MiniGameBirdFlyScene();
    bool init() override;
    void update(float dt) override;

    void initTapLayer();
    void ToResult() override;
    // Shows a picture of the BirdFly folder at the world point, rising and fading out.
    void showFloating(const std::string& picture, const eng::Vec2& world);
    void addFrames(int frames) { totalFrames += frames; }
    // The bird touched the ground.
    void gameDown();
    // Where a scenery piece that left on the left comes back; its new x.
    float nextSceneryX(int kind);

    int getScore() const { return score; }
    int getFrameCount() const { return frameCount; }
    int getTotalFrames() const { return totalFrames; }
    float getStartX() const { return startX; }
    float getLastCloudX() const { return lastCloudX; }
    float getLastHillX() const { return lastHillX; }
    int getGameOverCount() const { return gameOvers; }
    BirdFlyGameLayer* getFlyLayer() const { return flyLayer; }
    eng::Layer* getMiddleLayer() const { return middleLayer; }
    MiniGameCommomBgLayer* getHud() const { return hud; }
    bool getIsHalfScale() const { return isHalfScale; }

private:
    // The bird takes off from where it glided to.
    void startRound() override;
    void LoadMiddleLayer();
    void GameTimeUpdate();
    // The score of the bird's distance, handed to the display with the seconds.
    void reportScore();

    MiniGameCommomBgLayer* hud = nullptr;
    eng::Layer* middleLayer = nullptr;
    eng::Size layerSize;
    BirdFlyGameLayer* flyLayer = nullptr;
    int score = 0;
    int highScore = 0;
    bool isHalfScale = false;
    int frameCount = 0;
    int totalFrames = 1200;
    float lastCloudX = 0;
    float lastHillX = 0;
    float startX = 0;
    int gameOvers = 0;
};
