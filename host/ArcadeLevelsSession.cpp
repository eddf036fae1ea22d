// The "arcade" session of camp_host: the tap and count-down checkpoints played one after the
// other, each from its task intro to its win, every touch through the engine's injection.
// The levels' draws come from a fixed run seed, so every run plays the same rounds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/SceneManager.h"
#include "HostSession.h"
#include "LevelRound.h"
#include "ScenePlay.h"
#include "template/RandomSeed.h"

namespace {

struct Level {
    const char* name;
    int checkpoint;
};

bool playArcade(const host::Tick& tick)
{
    // A run seed of the host's own is kept; without one these rounds replay from 2000.
    const std::optional<std::uint64_t> given = qv::RandomSeed::runSeed();
    if (!given) qv::RandomSeed::setRunSeed(2000);
    const std::vector<Level> levels = {
        {"frog", 1003},       {"earthworm", 1005}, {"fruits", 1007},
        {"mosquitoes", 1014}, {"carrots", 1013},   {"fishing", 1017},
    };
    // The count-down levels start at once: no wait after the task intro.
    const host::RoundRules rules{20000, 0.0f, false};
    bool ok = true;
    for (const Level& level : levels) {
        if (!host::playLevelRound(level.name, level.checkpoint, level.checkpoint, rules, tick)) {
            ok = false;
            break;
        }
    }
    if (!given) qv::RandomSeed::clearRunSeed();
    // Back to the title screen, where the other sessions begin.
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(0.5f);
    host::timeline("arcade", "back on the title screen (running: " + host::runningName() + ")");
    return ok;
}

const bool registered = host::registerSession("arcade", playArcade);

}  // namespace
