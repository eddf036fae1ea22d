#pragma once
// The mosquito level: six mosquitoes fly from random point to random point; each one tapped
// falls. All six before the 20 s timer bar empties win; an empty bar loses. Play starts after
// the checkpoint's count-down.
#include <string>

#include "Game/Checkpoint/LevelSupport.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class EventCustom;
namespace ui {
class LoadingBar;
}
}  // namespace eng

namespace qv {

class CheckpointBase;

class FightMosquitoesLayer : public eng::LayoutCallbackOwner, public QVCcsFileInit, public eng::Layer {
public:
    ENG_CREATE_FUNC(FightMosquitoesLayer)
    // Loads "Ccs/Checkpoint/FightMosquitoes/FightMosquitoesLayer.csb"; null when it cannot be loaded.
    static FightMosquitoesLayer* layerWithCSLoader();
    void initAndOpen(CheckpointBase* checkpoint);
    void initUIElements();
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void startGameCallBack(eng::EventCustom* event);
    void countdownCallBack(eng::EventCustom* event);
    void startGame();
    void RandomMove(eng::Node* node, float duration);
    void Countdown(float dt);
    void onClickButton(int number);

    // low + draw mod (high - low) for a range of whole numbers; the low end when the range is
    // empty or inverted.
    static int drawIn(int low, int high);

    int getHitCount() const { return hitCount; }
    bool isEnded() const { return ended; }

private:
    void finish(bool win);

    CheckpointBase* checkpoint = nullptr;
    checkpoint::TopBarButtons topBar;
    checkpoint::LevelLoops loops;
    eng::Node* background = nullptr;
    eng::ui::LoadingBar* timerBar = nullptr;
    int hitCount = 0;
    int hitTarget = 0;  // the mosquitoes the layout has, at most six
    bool ended = false;
    checkpoint::LevelListeners listeners;
};

QV_DECLARE_READER(FightMosquitoesLayer)

}  // namespace qv
