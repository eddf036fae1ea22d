#pragma once
// The frog level: lotus leaves drift along four lanes of the river, lane by lane in opposite
// directions; the frog jumps to a leaf (or the far bank) the player taps when it is close
// enough. A leaf that reaches the end of its lane with the frog on it puts the frog back on
// the near bank. Reaching the far bank wins; there is no timer and no way to lose.
#include <map>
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
class Button;
}
}  // namespace eng

namespace qv {

class CheckpointBase;

class FrogCrossRiverLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(FrogCrossRiverLayer)
    FrogCrossRiverLayer();
    ~FrogCrossRiverLayer() override;
    // Loads "Ccs/Checkpoint/FrogCrossRiver/FrogCrossRiverLayer.csb"; null when it cannot be loaded.
    static FrogCrossRiverLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    void randomInitLotusLeaf(int lane);
    void runLeafAction(eng::Node* leaf, int lane, int leafCount, bool first);
    void onClickLeaf(eng::Node* target, bool isEnd);
    void jumpCallBack(eng::Node* target, bool intro);
    void backToStart();
    void moveMap();

    bool getIsOver() const { return isOver; }
    int getJumpCount() const { return jumpCount; }
    const std::map<int, eng::ui::Button*>& getLeaves() const { return leaves; }
    eng::Sprite* getFrog() const { return frog; }

private:
    void initData(CheckpointBase* owner);
    void initUIElements();

    const int laneCount;
    bool isOver = false;
    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    eng::Node* background = nullptr;
    eng::ui::Button* leafTemplate = nullptr;
    eng::ui::Button* endButton = nullptr;
    eng::Node* bornNode = nullptr;
    eng::Sprite* frog = nullptr;
    eng::Node* rangeCircle = nullptr;
    eng::Node* frogParents = nullptr;
    eng::Node* heartSprite = nullptr;
    eng::Node* sadSprite = nullptr;
    int jumpCount = 0;
    std::vector<eng::Node*> laneStarts;
    std::map<int, eng::ui::Button*> leaves;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(FrogCrossRiverLayer)

}  // namespace qv
