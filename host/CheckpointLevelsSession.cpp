// The "levels" session of camp_host: the drag-tray checkpoints beyond the tent, each played
// from its task intro to its win as a player plays it (tools dragged from the tray and
// rubbed over their targets, buttons tapped), one after the other. Every touch goes through
// the engine's injection.
#include <vector>

#include "Game/SceneManager.h"
#include "HostSession.h"
#include "LevelRound.h"
#include "ScenePlay.h"

namespace {

struct Level {
    const char* name;
    int checkpointId;
};

bool playLevels(const host::Tick& tick)
{
    const std::vector<Level> levels = {
        {"washbucket", 1010}, {"takethestove", 1015}, {"preparefood", 1009}, {"preparefishing", 1012}, {"bbq", 1018},
    };
    const host::RoundRules rules{400, 3.2f, true};
    for (const Level& level : levels) {
        if (!host::playLevelRound(level.name, level.checkpointId, level.checkpointId, rules, tick)) return false;
        tick(1.2f);
    }
    host::timeline("levels", "every level won; back to the start scene");
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(1.0f);
    return host::runningName() == "StartScene";
}

const bool registered = host::registerSession("levels", playLevels);

}  // namespace
