#pragma once
// The barbecue level: a fish, a piece of meat and a skewer are laid on the grill, seasoned,
// turned, seasoned and turned again while a 40 s timer bar runs down; then the father, the
// daughter and the son are served one by one and the table is laid, which wins the level.
// An empty timer bar burns the food and loses it. The tools of each step come from
// "GameData/BBQ.csv" (tools 620 to 633).
#include <cstdint>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
class Sprite;
namespace ui {
class LoadingBar;
}
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;
class BBQData;
class BBQLayer;

class BBQLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(BBQLayer)
    // Only the layer's own initialisation.
    bool init() override { return eng::Layer::init(); }
    // Loads "Ccs/Checkpoint/BBQ/BBQLayer.csb"; null when it cannot be loaded.
    static BBQLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void initData(CheckpointBase* checkpoint);
    void initUIElements();
    void onEnter() override;
    void onExit() override;
    // Leaving for good: the timer stops and what the level put into the tray goes.
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    // The timer's tick, every 0.2 s.
    void Countdown(float dt);
    // A smoke puff on the node, above its middle.
    void FailedToSmoke(eng::Node* node);
    void changeStep(int step);
    void addNewTools();
    void showFunctionCallBack();
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);

    int getStepId() const;
    unsigned getFlipCount() const { return flipCount; }
    const std::vector<eng::Node*>& getFlippedFoods() const { return flippedFoods; }
    bool isTimerRunning() const;
    bool isEnded() const { return ended; }
    eng::ui::LoadingBar* getTimerBar() const { return timerBar; }
    eng::Node* getCompletePanel() const { return completePanel; }

private:
    void lock(QVDragToRectToolHelper* helper);
    void pulse(int id);
    void layFood(int id, QVDragToRectToolHelper* helper, eng::Node* endNode);
    void seasonFish(int id, QVDragToRectToolHelper* helper, eng::Node* endNode);
    void seasonMeatOrSkewer(int id, QVDragToRectToolHelper* helper, eng::Node* endNode);
    void turnFood(int id, QVDragToRectToolHelper* helper, eng::Node* food);
    void serve(int id, QVDragToRectToolHelper* helper, eng::Node* endNode);
    void seasonedTips();
    void bringTimer();
    void startTimer();
    void lose();
    void showWinBanner(QVDragToRectToolHelper* helper);
    void depart();
    void layTable();
    void fireUp();
    // The named node's point of the layer carried into the space of W's parent.
    eng::Vec2 inToolSpace(eng::Node* node, const eng::Vec2& offset, eng::Node* tool) const;
    eng::Node* layerNode(const char* name, int line);

    CheckpointBase* checkpoint = nullptr;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<BBQLayer> dragDelegate{this};
    BBQData* stepData = nullptr;
    checkpoint::LevelListeners listeners;
    eng::Node* spriteBG = nullptr;
    eng::ui::LoadingBar* timerBar = nullptr;
    eng::Sprite* fishTips = nullptr;
    eng::Sprite* meatTips = nullptr;
    eng::Sprite* skewerTips = nullptr;
    std::uint32_t flipCount = 0;
    eng::Node* completePanel = nullptr;
    std::vector<eng::Node*> flippedFoods;
    bool sizzleStarted = false;
    bool ended = false;  // won or lost; no callback changes anything afterwards
    bool timerOn = false;
    checkpoint::TopBarButtons topBar;
    checkpoint::LevelLoops loops;
};

QV_DECLARE_READER(BBQLayer)

}  // namespace qv
