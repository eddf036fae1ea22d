#pragma once
// The car-repair level. The player taps the bonnet open, unscrews four screws, swaps the
// battery, screws it down, connects the red and the blue wire, fills water through a funnel
// and closes the bonnet; then opens the fuel flap with a key, taps the cap off, fills fuel
// through a funnel and taps the cap back on. Two statuses pick the rows of
// "GameData/CarRepairing.csv"; taps on arrow sprites move the level between the tool phases.
#include <functional>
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
class EventListenerTouchOneByOne;
class Touch;
class Event;
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;
class CarRepairingData;
class CarRepairingLayer;

class CarRepairingLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    enum eCarRepairingStatus : int { kBonnet = 1, kFuel = 2 };

    ENG_CREATE_FUNC(CarRepairingLayer)
    // Loads "Ccs/Checkpoint/CarRepairing/CarRepairingLayer.csb"; null when it cannot be loaded.
    static CarRepairingLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void startGameCallBack(eng::EventCustom* event);
    void resetData();
    void refreshBackSpaData(int status, bool flag);
    void refreshToolsBar();
    void addNewTools();
    void enterFunctionCallBack();
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void toolMove(int id);
    void resetTool(int id, float duration);
    void useTools(int id, bool picked);

    virtual bool TouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void TouchMoved(eng::Touch*, eng::Event*) {}
    virtual void TouchEnded(eng::Touch*, eng::Event*) {}

    int getStatus() const { return status; }
    int getScrewIndex() const { return screwIndex; }
    bool getIsScrewingIn() const { return isScrewingIn; }
    bool getIsFuelPhase() const { return isFuelPhase; }
    int getCapStage() const { return capStage; }
    bool isEnded() const { return ended; }
    // The arrow sprite waiting for a tap, or null.
    eng::Node* getTapArrow() const { return tapArrow; }
    const std::vector<eng::Node*>& getDoneNodes() const { return doneNodes; }

private:
    void waitForTap(const std::string& arrowName);
    void removeTapListener();
    void onTap();
    void screwGun(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* screw);
    void newBattery(const FunctionData& row, QVDragToRectToolHelper* helper);
    void wire(QVDragToRectToolHelper* helper, eng::Node* endNode);
    void water(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode);
    void fuelKey(const FunctionData& row, QVDragToRectToolHelper* helper);
    void fuelPour(int id, const FunctionData& row, QVDragToRectToolHelper* helper);
    void lockTool(QVDragToRectToolHelper* helper, eng::Node* target);
    void pulse(int id);
    bool over() const;
    eng::Node* node(const std::string& name);

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    checkpoint::LevelLoops loops;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<CarRepairingLayer> dragDelegate{this};
    CarRepairingData* stepData = nullptr;
    checkpoint::LevelListeners listeners;

    int status = 0;
    std::vector<eng::Node*> doneNodes;
    int screwIndex = 1;
    bool isScrewingIn = false;
    bool isFuelPhase = false;
    int capStage = 0;
    bool ended = false;
    eng::EventListenerTouchOneByOne* tapListener = nullptr;
    eng::Node* tapArrow = nullptr;
};

QV_DECLARE_READER(CarRepairingLayer)

}  // namespace qv
