#pragma once
// The tent level: the cloth is laid, poles and pegs placed, pegs hammered in, stones cleared
// by tapping, the tent raised by tapping its centre, and the remaining parts follow until the
// last tool wins the level. The tools of each step come from "GameData/BuildTent.csv"; what
// each tool does is fixed by its id.
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Widgets.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
class Sprite;
}  // namespace eng

namespace qv {

class CheckpointBase;
class ToolsBarLayer;
class BuildTentData;
class BuildTentLayer;

class BuildTentLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(BuildTentLayer)
    // Loads "Ccs/Checkpoint/BuildTent/BuildTentLayer.csb"; null when it cannot be loaded.
    static BuildTentLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    void changeStep(int step);
    void addNewTools();
    void showFunctionCallBack();
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);
    void playHitCallback(int id, QVDragToRectToolHelper* helper, eng::Node* peg);
    void onClickStoneButton(eng::ui::Button* button);
    void onClickTentCenter();

    // The hammered picture of a peg by its node name.
    static const char* hammeredPeg(int tool, const std::string& pegName);

    BuildTentData* getStepData() const { return stepData; }
    int getStepId() const;
    bool getIsBusy() const { return isBusy; }
    const std::vector<eng::Node*>& getDoneNodes() const { return doneNodes; }

private:
    void hammer(int id, QVDragToRectToolHelper* helper, eng::Node* peg);
    void fadeIn(eng::Node* node);
    void pulse(int id);

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<BuildTentLayer> dragDelegate{this};
    BuildTentData* stepData = nullptr;
    checkpoint::LevelListeners listeners;
    bool isBusy = false;
    std::vector<eng::Node*> doneNodes;

    eng::Node* spriteBG = nullptr;
    eng::Sprite* tentShadow = nullptr;
    eng::Sprite* tent = nullptr;
    eng::Node* stonePanel = nullptr;
    eng::Node* backPos = nullptr;
    eng::Sprite* stickHint = nullptr;
    eng::Sprite* stick = nullptr;
    eng::Node* hockerPanel = nullptr;
    eng::Node* nailPanel = nullptr;
    eng::Node* nailOutsidePanel = nullptr;
    eng::Node* linePanel = nullptr;
    eng::Node* stoneBackBG = nullptr;
    eng::ui::Button* centerButton = nullptr;
    std::vector<eng::ui::Button*> stoneButtons;
    std::vector<eng::Node*> stoneBacks;
};

QV_DECLARE_READER(BuildTentLayer)

}  // namespace qv
