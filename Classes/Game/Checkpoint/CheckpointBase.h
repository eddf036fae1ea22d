#pragma once
// The scene layer that hosts every checkpoint: it loads the shared checkpoint layout (start
// layer, task intro, top bar, congratulation screen), adds the tool tray, creates the level
// that the checkpoint id selects and runs the cycle: task intro, start ("GameStartEvent"),
// the optional count-down ("CountDownOverEvent"), play, finishGame, congratulation, rating,
// and the return to the start scene.
//
// A level receives the checkpoint in its initAndOpen and calls finishGame, countdown and the
// two public layers on it; no level derives from it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/QVCcsFileInit.h"
#include "template/ui/QVReader.h"

namespace eng {
class Scene;
class Node;
namespace spine {
class SkeletonAnimation;
}
}  // namespace eng

namespace qv {

class CheckpointData;
class ToolsBarLayer;
class NewCommonUILayer;
class CongratulationLayer;
class LabelTaskIntroLayer;

class CheckpointBase : public eng::LayoutCallbackOwner, public QVCcsFileInit, public PNIAPScene {
public:
    // Opens a level inside the checkpoint: adds the level layer and returns it, or null.
    using LevelOpener = std::function<eng::Node*(CheckpointBase*)>;

    ENG_CREATE_FUNC(CheckpointBase)
    // The scene of a checkpoint id, loaded from "Ccs/Checkpoint/CheckpointBaseScene.csb".
    static eng::Scene* scene(int checkpointId);

    // The levels register themselves: each level's layer file gives its opener under its level
    // id (the checkpoint id modulo 1000, 3 to 19) with CHECKPOINT_REGISTER_LEVEL as the program
    // loads. An empty opener or a second one for an id is refused with a log line (false).
    static bool registerLevel(int levelId, LevelOpener opener, const char* source);
    // The opener of a level class: its layout loaded, added to the checkpoint and opened.
    template <class Level>
    static eng::Node* openLevel(CheckpointBase* checkpoint);
    // The opener of a level id (a replaced one first), empty when the id has none.
    static LevelOpener levelOpener(int levelId);
    // The level ids that have a registered opener, in order.
    static std::vector<int> registeredLevels();
    // Replaces the level class of a level id; an empty opener puts the registered one back.
    static void setLevelOpener(int levelId, LevelOpener opener);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void initWithCSFile() override;
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

    // Stores the row and creates its level layer.
    void setCheckpointData(CheckpointData* row);
    CheckpointData* getCheckpointData() const { return checkpointData; }
    eng::Node* getLevelLayer() const { return levelLayer; }
    eng::Node* getStartGameLayer() const { return startGameLayer; }
    LabelTaskIntroLayer* getTaskIntroLayer() const { return taskIntroLayer; }
    CongratulationLayer* getCongratulationLayer() const { return congratulationLayer; }
    eng::spine::SkeletonAnimation* getCountdownSkeleton() const { return countdownSkeleton; }

    // Plays the count-down on the start layer; "CountDownOverEvent" at its end.
    void countdown();
    // Ends the level (true: won). Acts once per level: later calls change nothing.
    void finishGame(bool win);
    bool isFinished() const { return finished; }
    // Replays the checkpoint from its task intro with a new level layer.
    void restartGame();
    void doneBtnCallBack(bool win);
    void displayNextCallBack();
    void closeRatingLayerCallBack(bool flag);
    void onDDMissionAnalytics(bool begin, std::string phase);
    void startCheckpoint();
    void showCommonUI();
    void countdownCallBack(eng::Node* sprite);

    // Read by the levels.
    ToolsBarLayer* toolsBarLayer = nullptr;
    NewCommonUILayer* commonUILayer = nullptr;

private:
    void onRestartButton();
    void leaveForStart();
    void post(const char* event);

    eng::Node* mainPanel = nullptr;
    CongratulationLayer* congratulationLayer = nullptr;
    LabelTaskIntroLayer* taskIntroLayer = nullptr;
    eng::spine::SkeletonAnimation* countdownSkeleton = nullptr;
    eng::Node* startGameLayer = nullptr;
    CheckpointData* checkpointData = nullptr;
    eng::Node* levelLayer = nullptr;
    bool firstEnter = true;
    bool finished = false;
    bool leaving = false;
};

template <class Level>
eng::Node* CheckpointBase::openLevel(CheckpointBase* checkpoint)
{
    Level* level = Level::layerWithCSLoader();
    if (level == nullptr) {
        return nullptr;
    }
    checkpoint->addChild(level);
    level->initAndOpen(checkpoint);
    return level;
}

QV_DECLARE_READER(CheckpointBase)

}  // namespace qv

// In a level's layer file: registers the level class under its level id as the program loads.
//   CHECKPOINT_REGISTER_LEVEL(4, BuildTentLayer)
#define CHECKPOINT_REGISTER_LEVEL(levelId, Level)  \
    static const bool kCheckpointLevelRegistered = \
        ::qv::CheckpointBase::registerLevel(levelId, &::qv::CheckpointBase::openLevel<Level>, __FILE__);
