#pragma once
// The bucket level: the leaves come off the bucket, the animals go into a box that is then
// closed, the dust is brushed off and the bucket is washed with water in several passes.
// The tools of each step come from "GameData/WashBucket.csv" (tools 200 to 206).
#include <string>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;
class WashBucketData;
class WashBucketLayer;

class WashBucketLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(WashBucketLayer)
    // Loads "Ccs/Checkpoint/WashBucket/WashBucketLayer.csb"; null when it cannot be loaded.
    static WashBucketLayer* layerWithCSLoader();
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
    void onClickButtonCloseBucket();
    void onToolShuaziCallBack();

    int getStepId() const;
    int getAnimalCount() const { return animalCount; }
    int getBrushCount() const { return brushCount; }
    bool getIsBusy() const { return isBusy; }
    bool isEnded() const { return ended; }
    const std::vector<eng::Node*>& getDoneNodes() const { return doneNodes; }

private:
    void moveLeaf(const FunctionData* row, QVDragToRectToolHelper* helper, eng::Node* leaf);
    void moveAnimal(const FunctionData* row, QVDragToRectToolHelper* helper, eng::Node* animal);
    void startBrush(QVDragToRectToolHelper* helper);
    void rinse(int id, QVDragToRectToolHelper* helper, eng::Node* target);
    void fillDirtyWater(QVDragToRectToolHelper* helper, eng::Node* target);
    // How many of the row's targets must be done: the targets that exist (logged when fewer).
    std::size_t targetsNeeded(const FunctionData* row, QVDragToRectToolHelper* helper) const;
    void pulse(int id);

    CheckpointBase* checkpoint = nullptr;
    checkpoint::LevelLoops loops;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<WashBucketLayer> dragDelegate{this};
    WashBucketData* stepData = nullptr;
    checkpoint::LevelListeners listeners;
    int animalCount = 0;
    int brushCount = 0;
    bool isBusy = false;
    bool ended = false;  // the win was reached; nothing changes afterwards
    std::vector<eng::Node*> doneNodes;
    std::string waterEffectName = "WaterEffect";

    eng::Node* spriteBG = nullptr;
    eng::Node* bucketFront = nullptr;
    eng::Sprite* hand = nullptr;
    eng::Node* toolSprite = nullptr;
    eng::Sprite* toolItem = nullptr;
    eng::ui::Button* closeButton = nullptr;
    eng::Node* handArrow = nullptr;
    eng::Node* dustShua = nullptr;
    eng::Sprite* dustWater = nullptr;
    eng::Node* dustWash = nullptr;
    eng::Node* brushSprite = nullptr;
    std::vector<eng::Node*> dustSprites;
    std::vector<eng::Node*> leaves;
    std::vector<eng::Node*> leafPositions;
};

QV_DECLARE_READER(WashBucketLayer)

}  // namespace qv
