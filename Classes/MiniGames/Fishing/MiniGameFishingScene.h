#pragma once
// Fishing (mini-game 7): a line swings from the boat; a tap casts it along its angle, and the
// first fish or opened shell the hook meets is reeled in and carried to the basket. Small fish
// score 2, big fish 5, shells 10; a golden fish also gives 5 s more. The clock is 1800 frames.
#include "MiniGames/Shell/MiniGameRoundLayer.h"
#include "engine/Sprite.h"

class MiniGameFishingScene;

class FishTag : public eng::Sprite {
public:
    enum State { kSwimming = 0, kHooked = 1, kCarried = 2 };
    static FishTag* create(MiniGameFishingScene* scene, const std::string& picture);
    void update(float dt) override;
    // Big fish (6 to 16, the golden ones among them) score 5 and reel in at half speed.
    bool isBig() const { return fishNumber >= 6; }

    int fishNumber = 1;
    bool isGolden = false;
    float swimSpeed = 0;
    eng::Size fishSize;
    int fishState = kSwimming;

private:
    MiniGameFishingScene* owner = nullptr;
};

class ShellTag : public eng::Sprite {
public:
    enum State { kLying = 0, kHooked = 1, kCarried = 2, kFading = 3 };
    static ShellTag* create(MiniGameFishingScene* scene);
    void update(float dt) override;
    bool isOpen() const { return ageFrames > 89; }

    int shellState = kLying;
    int lifeFrames = 0;
    int ageFrames = 0;
    eng::Size shellSize;

private:
    MiniGameFishingScene* owner = nullptr;
};

class BubbleTag : public eng::Sprite {
public:
    static BubbleTag* create();
    void update(float dt) override;

    bool isFading = false;
    int fadeFrames = 0;
    float topY = 0;
};

class MiniGameFishingScene : public MiniGameRoundLayer {
public:
    static constexpr int kGameId = 7;
    enum HookState { kSwingRight = 0, kSwingLeft = 1, kCasting = 2, kReeling = 3 };

    ENG_CREATE_FUNC(MiniGameFishingScene)
    static eng::Scene* scene();
    MiniGameFishingScene();
    bool init() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void ToResult() override;

    FishTag* addOneFishToScene();
    ShellTag* addShell(const eng::Vec2& at);
    void addShelleToScene();
    void addBubbleToScene();
    void playSoundLagan();
    void stopSoundLagan();

    // What a catch does: hooked, the line reels in at the speed; the reel sound starts.
    void hookCatch(float speed);
    // A catch that landed in the basket: the points and their floating picture.
    void landCatch(int points);
    // The two moves of a catch from the hook into the basket, shrinking to `endScale`.
    void carryToBasket(eng::Node* node, float endScale);
    // Whether the hook's box meets the node's, while the line is out and nothing is hooked.
    bool hookMeets(eng::Node* node) const;
    void showFloating(const std::string& picture, const eng::Vec2& at, float rise);
    void addTime(int frames) { frameCount -= frames; }
    void shellGone() { --shellCount; }

    int getScore() const { return score; }
    int getFrameCount() const { return frameCount; }
    int getTotalFrames() const { return totalFrames; }
    int getHookState() const { return hookState; }
    int getSavedSwing() const { return savedSwing; }
    float getSwingAngle() const { return swingAngle; }
    float getLineScale() const { return lineScale; }
    float getReelSpeed() const { return reelSpeed; }
    bool getIsHooked() const { return isHooked; }
    int getShellCount() const { return shellCount; }
    bool isReelSoundOn() const { return reelSoundId >= 0; }
    eng::Sprite* getHook() const { return hookSprite; }
    eng::Sprite* getLine() const { return lineSprite; }
    const eng::Vec2& getPivot() const { return pivot; }
    const eng::Vec2& getBasketPoint() const { return basketPoint; }
    float getSeaTop() const { return seaTop; }
    int getSizeFactor() const { return sizeFactor; }
    MiniGameCommomBgLayer* getHud() const { return hud; }

    int goldenFrames = 0;
    int goldenInterval = 0;

private:
    // Five fish swim in when play starts.
    void startRound() override;
    void updateHook();
    void GameTimeUpdate();

    MiniGameCommomBgLayer* hud = nullptr;
    int totalFrames = 1800;
    int frameCount = 0;
    int score = 0;
    int highScore = 0;
    bool isHighRetina = false;
    int sizeFactor = 1;
    float seaTop = 0;
    eng::Sprite* lineSprite = nullptr;
    eng::Sprite* hookSprite = nullptr;
    eng::Size hookSize;
    eng::Size lineSize;
    eng::Vec2 pivot;
    eng::Vec2 boatSidePoint;
    eng::Vec2 basketPoint;
    float hookRestY = 0;
    float swingAngle = 0;
    float lineScale = 25;
    float reelSpeed = 1.0f;
    int hookState = kSwingRight;
    int savedSwing = 0;
    bool isHooked = false;
    int shellFrames = 0;
    int shellInterval = 0;
    int shellCount = 0;
    int bubbleInterval = 0;
    int bubbleFrames = 0;
    int reelSoundId = -1;
    bool resumeWait = false;
    bool pauseSeen = false;
    int resumeFrames = 0;
};
