#pragma once
// The screens between the menu and play: the reminder scene (name, explanation, best score,
// start button), then inside the game's scene the count-down (3, 2, 1, GO) or the tap layer.
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGamePopLayer.h"

class MiniGameCountDownFinishedDelegate {
public:
    virtual ~MiniGameCountDownFinishedDelegate() = default;
    virtual void goStart() = 0;
};

class MiniGameTapLayerFinishedDelegate {
public:
    virtual ~MiniGameTapLayerFinishedDelegate() = default;
    virtual void goStart() = 0;
};

class MiniGameReminder : public MiniGameBaseLayer {
public:
    ENG_CREATE_FUNC(MiniGameReminder)
    static eng::Scene* scene(int id, bool isTarget, eng::Node* parent);
    bool init() override;
    void closeReminder(eng::Ref* sender);
    void closeScene(float delay);
    eng::Layer* getUILayer() const { return uiLayer; }
    int getGameId() const { return gameId; }
    MiniGameImageLabelSprite* getHighScoreLabel() const { return highScoreLabel; }

private:
    void buildContent();

    eng::Size designSize;
    eng::Layer* uiLayer = nullptr;
    int gameId = 0;
    bool isTarget = false;
    eng::Node* targetParent = nullptr;
    bool hasNative = false;
    bool starting = false;
    MiniGameImageLabelSprite* highScoreLabel = nullptr;
};

class MiniGameCountDownLayer : public eng::Layer {
public:
    // A node holding the count-down at z 1, for the game to add to its scene at z 10.
    static eng::Node* scene(MiniGameCountDownFinishedDelegate* delegate);
    // The count-down added to a game's scene (`parent`) at z 10; false without a parent.
    static bool showOn(eng::Node* parent, MiniGameCountDownFinishedDelegate* delegate);
    static MiniGameCountDownLayer* create(MiniGameCountDownFinishedDelegate* delegate);
    using eng::Layer::init;
    bool init(MiniGameCountDownFinishedDelegate* delegate);
    void close();
    void update(float dt) override;
    eng::Sprite* getPicture() const { return picture; }
    bool isFinished() const { return finished; }

private:
    void runStep();
    void showNext(const char* image, const char* sound);
    void finish();

    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    MiniGameCountDownFinishedDelegate* delegate = nullptr;
    eng::Sprite* picture = nullptr;
    eng::Size firstSize;
    double elapsed = 0;  // seconds since the count-down came on screen
    int stepsShown = 0;  // 1 to 3 after the 2, the 1 and GO; 4 at the end
    bool finished = false;
};

class MiniGameTapLayer : public eng::Layer {
public:
    static eng::Node* scene(MiniGameTapLayerFinishedDelegate* delegate);
    // The tap layer added to a game's scene (`parent`) at z 10; false without a parent.
    static bool showOn(eng::Node* parent, MiniGameTapLayerFinishedDelegate* delegate);
    static MiniGameTapLayer* create(MiniGameTapLayerFinishedDelegate* delegate);
    using eng::Layer::init;
    bool init(MiniGameTapLayerFinishedDelegate* delegate);
    void update(float dt) override;
    void close();

private:
    MINIGAMEUI::MiniGamePopLayer* popLayer = nullptr;
    MiniGameTapLayerFinishedDelegate* delegate = nullptr;
    bool started = false;
};
