#pragma once
// The carrot level: sixteen holes hide twelve good carrots, three rotten ones and a trap.
// Ten good carrots win; pulling the trap loses two seconds later. Every 8 s the trap hole
// gives itself away with a wiggle. There is no timer.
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

class HarvestCarrotsLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(HarvestCarrotsLayer)
    // Loads "Ccs/Checkpoint/HarvestCarrots/HarvestCarrotsLayer.csb"; null when it cannot be loaded.
    static HarvestCarrotsLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void recvGameStartEvent(eng::EventCustom* event);
    void initUIElements();
    void StartGame();
    void spriteYZAction(float dt);
    void onClickButton(int number);
    void showOverPanel(float dt);
    // Not called by the level: true wins, false replays the field.
    void onClickNextButton(bool win);
    void showSpriteGrass(float) {}

    int getTrapHole() const { return trapHole; }
    const std::vector<int>& getBadHoles() const { return badHoles; }
    int getHarvestCount() const { return harvestCount; }
    bool isEnded() const { return ended; }

private:
    eng::Node* hole(int number) const;
    void boardsOut();

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    eng::Node* background = nullptr;
    int trapHole = 0;
    std::vector<int> badHoles;
    int harvestCount = 0;
    int harvestTarget = 10;  // the good carrots the layout has, at most ten
    bool ended = false;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(HarvestCarrotsLayer)

}  // namespace qv
