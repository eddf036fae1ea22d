#pragma once
// The pieces every mini-game scene is made of: the full-window background, the base of the
// game layers and shell pages, the heads-up display (top bar, seconds, score, pause button)
// and the pause screen (resume, restart, quit).
#include <string>

#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGamePopLayer.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

class MiniGameBaseLayer : public eng::Layer {
public:
    bool init() override;
    const MiniGameBean& getEntry() const { return entry; }

protected:
    MiniGameBean entry;
};

class MiniGameBgLayer : public eng::Layer {
public:
    static MiniGameBgLayer* layerWithFile(const std::string& path);
    static MiniGameBgLayer* layerWithTexture(eng::Texture2D* texture);
    bool init() override { return eng::Layer::init(); }
    bool initWithFile(const std::string& path);
    bool initWithTexture(eng::Texture2D* texture);
    void setBackground(const std::string& path);
    void setBackground(eng::Texture2D* texture);
    eng::Texture2D* getBackgroundTexture() const;
    eng::Sprite* getBackground() const { return background; }

private:
    eng::Sprite* background = nullptr;
};

class MiniGameCommomBgLayer : public eng::Layer {
public:
    static MiniGameCommomBgLayer* creatUILayer(bool showTimer, int seconds);
    static eng::Scene* scene();
    bool init() override { return eng::Layer::init(); }
    bool initWithTimer(bool showTimer, int seconds);

    void getScoreAndTimer(int seconds, int score);
    void Pause(eng::Ref* sender);
    void update(float dt) override;
    void onEnter() override;

    eng::Sprite* getClock() const { return clock; }
    void setClock(eng::Sprite* s) { clock = s; }
    eng::Sprite* getLevel() const { return level; }
    void setLevel(eng::Sprite* s) { level = s; }
    MiniGameImageLabelSprite* getTimeLable() const { return timeLable; }
    void setTimeLable(MiniGameImageLabelSprite* l) { timeLable = l; }
    MiniGameImageLabelSprite* getScoreLable() const { return scoreLable; }
    eng::Node* getUILayer() const { return uiLayer; }
    // Whether the player ever opened the pause screen from this display.
    bool isPauseUsed() const { return pauseUsed; }

private:
    eng::Sprite* clock = nullptr;
    eng::Sprite* level = nullptr;
    MiniGameImageLabelSprite* timeLable = nullptr;
    eng::Size designSize;
    eng::Layer* uiLayer = nullptr;
    bool showTimer = false;
    int lastSecond = 11;
    int seconds = 0;
    MiniGameImageLabelSprite* scoreLable = nullptr;
    int score = 0;
    MiniGameImageLabelSprite* targetLable = nullptr;
    bool pauseUsed = false;
    bool pausePending = false;
};

class MiniGamePause : public MiniGameBaseLayer {
public:
    ENG_CREATE_FUNC(MiniGamePause)
    static eng::Scene* scene();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void closePause(eng::Ref* sender);
    void Restart(eng::Ref* sender);
    void Quit(eng::Ref* sender);
    void closePage(float delay);
    eng::Layer* getUILayer() const { return uiLayer; }
    bool hasNativeAd() const { return hasNative; }

private:
    // Each button acts once, however fast it is tapped.
    bool leave();

    eng::Size designSize;
    eng::Layer* uiLayer = nullptr;
    int gameId = 0;
    bool hasNative = false;
    bool leaving = false;
};

// The sound every shell button plays.
void playMiniGameButtonSound();
// Removes the node from its parent (with clean-up) from inside one of its own handlers: the
// node stays alive until the end of the frame, so the handler returns on a live object.
void leaveParentFromOwnHandler(eng::Node* node);
// A named node holding the layer at z 1: the form in which panels join a running game scene.
// nullptr without a layer.
eng::Node* holdInNode(eng::Node* layer, const char* name);
// The scene of a game with a clock: the background picture at z -2, the heads-up display showing
// `seconds` at z 3 (handed back through `hud`) and the game layer at the default z. nullptr
// without a game layer.
eng::Scene* composeTimedGameScene(const char* name, eng::Layer* game, const std::string& background, int seconds,
                                  MiniGameCommomBgLayer** hud);
// A frame animation that always takes its time: a plain wait of `seconds` when none of its
// pictures loaded, so what follows it still runs.
eng::ActionInterval* playFramesOrWait(eng::Animation* animation, float seconds);
