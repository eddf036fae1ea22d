#pragma once
// The stove level: the stove's parts are placed, three screws driven in with a screwdriver,
// more parts follow, the fire is lit with a lighter and the light comes on, which wins the
// level. The tools of each step come from "GameData/TakeTheStove.csv" (tools 600 to 612).
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;
class TakeTheStoveData;
class TakeTheStoveLayer;

class TakeTheStoveLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(TakeTheStoveLayer)
    // Only the layer's own initialisation.
    bool init() override { return eng::Layer::init(); }
    // Loads "Ccs/Checkpoint/TakeTheStove/TakeTheStoveLayer.csb"; null when it cannot be loaded.
    static TakeTheStoveLayer* layerWithCSLoader();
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

    int getStepId() const;
    int getScrewCount() const { return screwCount; }
    bool isEnded() const { return ended; }
    const std::vector<eng::Node*>& getDoneNodes() const { return doneNodes; }

private:
    // The row's end-node root is a node of the level and the row names exactly one target.
    bool hasSingleTarget(const FunctionData* row);
    void place(QVDragToRectToolHelper* helper, eng::Node* endNode);
    void driveScrew(QVDragToRectToolHelper* helper, eng::Node* screw);
    void screwDone(QVDragToRectToolHelper* helper);
    void lightFire(QVDragToRectToolHelper* helper, eng::Node* endNode);
    void lightUp();
    void pulse(int id);

    CheckpointBase* checkpoint = nullptr;
    checkpoint::LevelLoops loops;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<TakeTheStoveLayer> dragDelegate{this};
    TakeTheStoveData* stepData = nullptr;
    checkpoint::LevelListeners listeners;
    int screwCount = 0;
    bool ended = false;         // the win was reached; nothing changes afterwards
    bool screwSoundOn = false;  // the screwdriver's loop plays; it stops with its step
    std::vector<eng::Node*> doneNodes;
    eng::Node* spriteBG = nullptr;
};

QV_DECLARE_READER(TakeTheStoveLayer)

}  // namespace qv
