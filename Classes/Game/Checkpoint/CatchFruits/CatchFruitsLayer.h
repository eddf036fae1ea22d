#pragma once
// The fruit level: fruit, leaves and now and then a beehive fall; the player drags the
// character with the basket along the bottom. More than 12 apples and more than 14 pears
// before the 100 s timer bar empties win; the beehive or the empty bar loses. Play starts
// after the checkpoint's count-down.
#include <random>
#include <string>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class Event;
class EventCustom;
class EventDispatcher;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
namespace ui {
class LoadingBar;
}
}  // namespace eng

namespace qv {

class CheckpointBase;
class ToolsBarLayer;

class CatchFruitsLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    enum GameState { kReady = 1, kLost = 2, kWon = 3 };

    ENG_CREATE_FUNC(CatchFruitsLayer)
    ~CatchFruitsLayer() override;
    // Loads "Ccs/Checkpoint/CatchFruits/CatchFruitsLayer.csb"; null when it cannot be loaded.
    static CatchFruitsLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    virtual bool TouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void TouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void TouchEnded(eng::Touch* touch, eng::Event* event);

    void startGameCallBack(eng::EventCustom* event);
    void countdownCallBack(eng::EventCustom* event);
    void resetData();
    void getMaxNum();
    void gameUpdate(float dt);
    void addNum(eng::Sprite* sprite);
    void playNumAction(bool good);
    void bqCallBack();
    void actionCallBack(eng::Node* sprite);
    void gameOver();
    void buttonCallBack();
    // Nothing calls these: they only look the tool up.
    void pickTool(int id);
    void resetTool(int id, float duration);
    void toolMatch(int id, eng::Node* endNode);

    int getGameState() const { return gameState; }
    int getAppleCount() const { return appleCount; }
    int getPearCount() const { return pearCount; }
    bool isEnded() const { return ended; }
    float getLeftLimitX() const { return leftLimitX; }
    float getRightLimitX() const { return rightLimitX; }
    const std::vector<eng::Sprite*>& getFallingItems() const { return fallingItems; }
    // A draw of x between the two limits; the right limit is taken as the left one when it
    // lies left of it.
    static float drawX(std::mt19937& engine, float left, float right);

private:
    void spawn(const std::string& image, const std::string& name, float x, float seconds);
    void stopPlay();
    void removeTouchListener();
    void showCount(const char* label, int count);
    // Where a node stood when the first round began; later rounds put it back there.
    struct Home {
        bool kept = false;
        eng::Vec2 position;
    };
    void putBack(const char* name, Home& home);

    CheckpointBase* checkpoint = nullptr;
    ToolsBarLayer* toolsBar = nullptr;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    eng::EventDispatcher* dispatcher = nullptr;
    int gameState = 0;
    eng::Node* background = nullptr;
    eng::Node* beginPanel = nullptr;
    eng::Node* role = nullptr;
    eng::Node* beginButton = nullptr;
    eng::ui::LoadingBar* timerBar = nullptr;
    float leftLimitX = 0;
    float rightLimitX = 0;
    int appleCount = 0;
    int pearCount = 0;
    int stepCount = 0;
    int faceState = 0;
    bool faceBusy = false;
    bool hitBeehive = false;
    bool ended = false;
    std::vector<eng::Sprite*> fallingItems;
    Home roleHome;
    Home upPanelHome;
    std::mt19937 random;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(CatchFruitsLayer)

}  // namespace qv
