// The "levels2" session of camp_host: the wash-car, car-repairing, lost-map, hammock and
// stargazing checkpoints played one after the other as a player plays them, each from its
// task intro to its win, the stored progress and the way back to the start scene. Every
// touch goes through the engine's injection.
#include <string>
#include <vector>

#include "Game/SceneManager.h"
#include "HostSession.h"
#include "LevelRound.h"
#include "ScenePlay.h"

namespace {

using host::levelFailed;
using host::runningName;
using host::tap;

struct LevelRun {
    int checkpointId;
    const char* name;
    int playedAs;  // the checkpoint whose player plays it
};

bool playLevel(const LevelRun& run, const host::Tick& tick)
{
    if (!host::playLevelRound(run.name, run.checkpointId, run.playedAs, {800, 3.2f, true}, tick)) return false;
    tick(1.2f);
    if (!tap("Button_next")) return levelFailed(run.name, "no tap-to-continue");
    tick(2.5f);
    if (!tap("spineNext")) return levelFailed(run.name, "no next button on the result");
    tick(1.0f);
    if (runningName() != "StartScene")
        return levelFailed(run.name, "not back on the start scene (running: " + runningName() + ")");
    return true;
}

bool playScriptedLevels(const host::Tick& tick)
{
    const std::vector<LevelRun> runs = {
        {1016, "washcar", 1016}, {1019, "carrepair", 1019}, {1011, "lostmap", 1011},
        {1006, "hammock", 1006}, {1008, "stars", 1008},     {2008, "stars", 1008},
    };
    for (const LevelRun& run : runs) {
        if (!playLevel(run, tick)) return false;
    }
    // The sessions after this one start from the title screen, not the mission screen.
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(1.0f);
    return true;
}

const bool registered = host::registerSession("levels2", playScriptedLevels);

}  // namespace
