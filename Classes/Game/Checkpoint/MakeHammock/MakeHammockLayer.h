#pragma once
// The hammock level. The player explores a forest picture that drags sideways, taps animals
// that react and finds ten hidden plants; then ten more things at the tent place. Then the
// hammock is made with tools from the tray in eleven statuses of "GameData/MakeHammock.csv":
// clearing the ground of small items, cutting the ropes, fixing two hooks, tying and hanging
// the hammock, with a "next" button between phases. Every tappable picture's images and
// frame animations come from "GameData/MakeHammockInfo.csv". No timer, no way to lose.
#include <map>
#include <string>
#include <vector>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "extension/utils/QVDragToRectToolHelper.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class Event;
class EventCustom;
class EventListenerTouchOneByOne;
class EventDispatcher;
class Touch;
}  // namespace eng

namespace qv {

class CheckpointBase;
class ToolsBarLayer;
class MakeHammockData;
class MakeHammockInfoData;
class MakeHammockLayer;

class MakeHammockLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    enum eMakeHammockStatus : int {};

    ENG_CREATE_FUNC(MakeHammockLayer)
    ~MakeHammockLayer() override;
    // Loads "Ccs/Checkpoint/MakeHammock/MakeHammockLayer.csb"; null when it cannot be loaded.
    static MakeHammockLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float) override {}

    void startGameCallBack(eng::EventCustom* event);
    void playStartAction();
    void resetData();
    void initForest();
    void initForestAction();
    void initPlant();
    void initTent();

    // The node touched is the event's current target (the node the listener copy is on).
    virtual bool TouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void TouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void TouchEnded(eng::Touch*, eng::Event*) {}
    void animalClick(eng::Node* sprite);
    void rabbitClickCallBack(eng::Node* sprite);
    // Brings `jumpingFrog` back to its idle animation when it is still toggled, 2 s after its
    // jump; clears `jumpingFrog`.
    void frogBack(float dt);
    void plantCallBack(float dt);
    void findPlantCallBack();
    void playLightCallBack(eng::Node* sprite);
    void removeLight(eng::Node* sprite);
    void findPlantFinish(float dt);
    void findTentFinish(float dt);
    void hideForestInfo();
    void showTentInfo();
    void hideTentInfo();
    void showTMInfo();
    void showDcInfo();
    void buttonCallBack();

    void refreshMakeHammockData(int status, bool flag = false);
    void refreshToolsBar();
    void addNewTools();
    void enterFunctionCallBack();
    void showFunctionCallBack() {}
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);
    void moveCallBack(int id, eng::Node* node);
    void daoMove(float dt);
    void daoMoveCallBack(QVDragToRectToolHelper* helper, eng::Node* node);
    void tmUpdate(float dt);
    void addThreeTMtoMap();
    void addSixTMtoMap();
    void showNextButtonAction();
    void nextButtonCallBack();

    int getStatus() const { return status; }
    int getTouchPhase() const { return touchPhase; }
    int getFoundCount() const { return foundCount; }
    bool getBusy() const { return busy; }
    bool isToggled(const std::string& name) const;
    int getInfoRowId(const std::string& name) const;
    bool isEnded() const { return ended; }
    const std::vector<eng::Node*>& getClearedItems() const { return clearedItems; }
    // Still to clear in the group (1 to 9).
    int itemsLeft(int group) const;

private:
    using Info = MakeHammockInfoData;
    void pan(eng::Node* picture);
    void createTouchListener();
    void listenOn(eng::Node* node);
    void removeListeners();
    void registerChildren(eng::Node* picture, int firstId);
    Info* info(int id, const char* operation);
    void frogIdle(eng::Node* frog);
    void fadeBeginPanel();
    void addGroups(int first, int last);
    void startClearing(int newStatus);
    void lockTool(QVDragToRectToolHelper* helper, bool locked);
    void lockRow(bool locked);
    void moveOnto(int id, QVDragToRectToolHelper* helper, eng::Node* endNode);
    // What a landing tool leaves in place: its target shown (with the knot of 308 to 310).
    void showPlaced(int id, eng::Node* n);
    eng::Node* hintNodeFor(int id);
    eng::Node* node(const std::string& name, int line);
    bool over() const;

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    checkpoint::LevelLoops loops;
    ToolsBarLayer* toolsBar = nullptr;
    int status = 0;
    int touchPhase = 1;
    MakeHammockData* stepData = nullptr;
    checkpoint::LevelDragDelegate<MakeHammockLayer> dragDelegate{this};
    // Its copies go to the tappable nodes (held, so that a later picture can copy it again).
    eng::EventListenerTouchOneByOne* touchListenerProto = nullptr;
    std::vector<eng::EventListenerTouchOneByOne*> touchListeners;  // registered: the listener and its copies
    eng::EventDispatcher* eventDispatcher = nullptr;
    Info* findingRow = nullptr;
    eng::Node* forestBG = nullptr;
    eng::Node* beginPanel = nullptr;
    eng::Node* tentBG = nullptr;
    eng::Node* clearBG = nullptr;
    eng::Node* clearPanel = nullptr;
    eng::Node* hookBG = nullptr;
    eng::Node* nextButtonPanel = nullptr;
    std::vector<eng::Node*> forestAnimals;
    eng::Node* findingNode = nullptr;
    eng::Node* tentFrog = nullptr;
    eng::Node* jumpingFrog = nullptr;
    std::vector<eng::Node*> clearedItems;
    std::map<std::string, bool> toggled;
    std::map<std::string, int> infoRowId;
    std::vector<std::map<std::string, bool>> clearGroups;  // groups 1 to 9 at 0 to 8
    checkpoint::LevelListeners listeners;
    bool busy = false;
    int pendingFindId = 0;
    int foundCount = 0;
    int ropeIndex = 4;
    int groupCount = 0;
    int firstGroup = 0;  // the first group the clearing status checks (0-based)
    int daoRuns = 0;
    bool ended = false;
};

QV_DECLARE_READER(MakeHammockLayer)

}  // namespace qv
