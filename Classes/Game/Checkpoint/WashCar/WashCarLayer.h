#pragma once
// The car-washing level. In a dark garage the light comes on; the player wets the car, soaps,
// scrubs, rinses and dries it, sprays the red and then the blue marks, waxes and polishes it,
// takes two screws and the cover off, hooks the chain, puts the screws back and changes both
// tyres. Three statuses pick the three rows of "GameData/WashCar.csv"; what each tool does is
// fixed by its id (501 to 512), and the spot tools count the targets they pass over.
#include <functional>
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
class Sprite;
class Touch;
}  // namespace eng

namespace qv {

class CheckpointBase;
class FunctionData;
class ToolsBarLayer;
class WashCarData;
class WashCarLayer;

class WashCarLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    enum eWashCarStatus : int { kWashing = 1, kSpraying = 2, kRepairing = 3 };

    ENG_CREATE_FUNC(WashCarLayer)
    // Loads "Ccs/Checkpoint/WashCar/WashCarLayer.csb"; null when it cannot be loaded.
    static WashCarLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void startGameCallBack(eng::EventCustom* event);
    void lightCallBack();
    void resetData();
    void refreshBackSpaData(int status, bool flag);
    void refreshToolsBar();
    void addNewTools();
    void enterFunctionCallBack();
    void pickTool(int id);
    void toolMatch(int id, eng::Node* endNode);
    void resetTool(int id, float duration);
    // The layer takes no touches of its own.
    virtual bool TouchBegan(eng::Touch*, eng::Event*) { return false; }
    virtual void TouchMoved(eng::Touch*, eng::Event*) {}
    virtual void TouchEnded(eng::Touch*, eng::Event*) {}

    // The rectangle, in the icon's parent space, in which a spot tool counts its targets
    // (501 to 504 and 507); an empty one for the other tools.
    eng::Rect toolRect(int id, eng::Node* icon) const;
    // While the soap gun (502) is held: the end node fades in (or out) over 0.4 s when it lies
    // in the rectangle beside the gun where its foam lands (the one its pass counts in). True
    // when it fades. Nothing in the level calls them.
    bool showBubble(eng::Node* endNode);
    bool hideBubble(eng::Node* endNode);

    int getStatus() const { return status; }
    bool getIsRinsing() const { return isRinsing; }
    bool getIsSprayRed() const { return isSprayRed; }
    bool getHasNewTyres() const { return hasNewTyres; }
    int getScrewPhase() const { return screwPhase; }
    bool isEnded() const { return ended; }
    const std::vector<eng::Node*>& getDoneNodes() const { return doneNodes; }
    const std::vector<std::string>& getSprayedNames() const { return sprayedNames; }

private:
    struct Pass {
        int wanted;          // targets to count
        bool more;           // "more than wanted" instead of "wanted"
        const char* prefix;  // counted names begin with it ("" any)
        bool inRect;         // the target must lie in the tool's rectangle
    };
    void countSpot(int id, const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode,
                   const Pass& pass);
    void spotPassDone(int id, const FunctionData& row, QVDragToRectToolHelper* helper);
    void finishTool(QVDragToRectToolHelper* helper);
    void pulse(int id);
    void stopEffects();
    eng::Sprite* addEffect(eng::Node* icon, const std::string& image, const std::string& prefix, int frames,
                           float seconds);
    void runGun(eng::Node* gun, const FunctionData& row, const std::function<void()>& then);
    void paoGuangFinish();
    void screwOut(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* screw);
    // `screw`: 1 for "luosi1", 2 for "luosi2"; `last`: the second one out.
    void luoSiQiangCallBack(QVDragToRectToolHelper* helper, int screw, bool last);
    void luoSiAction(int screw, bool last);
    void chainHook(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode);
    // The chain has reached its place: the hook shows, the screws come next.
    void lianZiMoveCallBack(QVDragToRectToolHelper* helper);
    void screwIn(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode);
    // A screw carried onto its hole (phases 1 and 3).
    void luoSiMoveCallBack(QVDragToRectToolHelper* helper, eng::Node* screw);
    // The gun has driven a screw in (phases 2 and 4).
    void anZhuangLuoSiCallBack(QVDragToRectToolHelper* helper, int phase);
    void tyreOff(const FunctionData& row, QVDragToRectToolHelper* helper, eng::Node* endNode);
    // The wrench has loosened the back (`first`) or the front tyre.
    void removeLunTaiCallBack(QVDragToRectToolHelper* helper, bool first);
    void newTyre(QVDragToRectToolHelper* helper, eng::Node* endNode);
    // A new tyre carried onto its place.
    void newLunTaiCallBack(QVDragToRectToolHelper* helper, eng::Node* tyre, bool first);
    bool isDone(eng::Node* node) const;
    bool besideSoapGun(eng::Node* endNode) const;
    // Once the level has ended no callback, late match or timer changes it.
    bool over() const;
    eng::Node* node(const std::string& name, int line);

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    checkpoint::LevelLoops loops;
    ToolsBarLayer* toolsBar = nullptr;
    checkpoint::LevelDragDelegate<WashCarLayer> dragDelegate{this};
    WashCarData* stepData = nullptr;
    checkpoint::LevelListeners listeners;

    int status = 0;
    std::vector<eng::Node*> doneNodes;
    bool isRinsing = false;
    bool isSprayRed = true;
    bool hasNewTyres = false;
    int screwPhase = 1;
    bool ended = false;
    std::vector<std::string> sprayedNames;
    std::map<int, eng::Node*> bubbleNodes;
    std::map<std::string, eng::Node*> nodes;  // the status nodes by name

    eng::Sprite* spray = nullptr;    // the water gun's jet
    eng::Sprite* foam = nullptr;     // the soap foam
    eng::Sprite* soapGun = nullptr;  // the soap gun
    eng::Sprite* can = nullptr;      // the spray can's mark
    eng::Sprite* chain = nullptr;    // the chain left on the tray
};

QV_DECLARE_READER(WashCarLayer)

}  // namespace qv
