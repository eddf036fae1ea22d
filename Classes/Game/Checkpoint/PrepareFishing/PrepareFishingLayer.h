#pragma once
// The fishing-gear level: three parts are placed one after the other, the rod panel opens,
// two more parts go on, the fishing line is traced along the rod point by point with a
// finger, the last part goes in place and the hook is baited with a button, which wins the
// level. The tools of each step come from "GameData/PrepareFishing.csv" (tools 220 to 227).
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class Event;
class EventCustom;
class EventListenerTouchOneByOne;
class Touch;
namespace ui {
class Button;
}
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;
class PrepareFishingData;
class PrepareFishingLayer;

class PrepareFishingLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(PrepareFishingLayer)
    // Loads "Ccs/Checkpoint/PrepareFishing/PrepareFishingLayer.csb"; null when it cannot be loaded.
    static PrepareFishingLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void initData(CheckpointBase* checkpoint);
    void initUIElements();
    void onEnter() override;
    void onExit() override;
    // Leaving for good: the rod's touch listener goes.
    void cleanup() override;

    bool TouchBegan(eng::Touch* touch, eng::Event* event);
    void TouchMoved(eng::Touch* touch, eng::Event* event);
    void TouchEnded(eng::Touch* touch, eng::Event* event);

    void recvGameStartEvent(eng::EventCustom* event);
    void changeStep(int step);
    void addNewTools();
    void showFunctionCallBack();
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);
    void showMoveHint();
    void onClickButtonBait();
    // A tap in place of tracing up to point `index` (nothing calls it).
    void onClickButtonLine(int index);

    int getStepId() const;
    bool isTracing() const { return tracing; }
    bool isEnded() const { return ended; }
    eng::Node* getLineStart() const { return lineStart; }
    eng::Node* getLineTarget() const { return lineTarget; }

private:
    // The row's single target under its root, or null.
    eng::Node* singleTarget(const FunctionData* row);
    void placePart(int id, QVDragToRectToolHelper* helper, eng::Node* endNode, const FunctionData* row);
    // The segment up to point `index` drawn in; the next point or the last part after it.
    bool revealSegment(int index);
    void pulse(int id);

    CheckpointBase* checkpoint = nullptr;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<PrepareFishingLayer> dragDelegate{this};
    PrepareFishingData* stepData = nullptr;
    bool tracing = false;
    bool ended = false;  // the hook was baited; nothing changes afterwards
    checkpoint::LevelListeners listeners;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    eng::Node* spriteBG = nullptr;
    std::vector<eng::Node*> linePoints;
    std::vector<eng::Node*> lineSegments;  // one per point; null where the layout lacks it
    eng::ui::Button* baitButton = nullptr;
    eng::Node* frameBG = nullptr;
    eng::Node* bait = nullptr;
    eng::Node* fishingRod = nullptr;
    eng::Node* lineStart = nullptr;
    eng::Node* lineTarget = nullptr;
    eng::Node* moveHint = nullptr;
};

QV_DECLARE_READER(PrepareFishingLayer)

}  // namespace qv
