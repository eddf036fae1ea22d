// The "tent" session of camp_host: the build-tent checkpoint played as a player plays it,
// from its task intro through every step (each tool dragged from the tray onto its target,
// the pegs hammered, the stones tapped away, the tent raised) to the result and rating
// screens and back to the mission screen. Every touch goes through the engine's injection.
#include <string>

#include "Game/Checkpoint/BuildTent/BuildTentLayer.h"
#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Game/UICommon/ToolsBarLayer/ToolsBarLayer.h"
#include "HostSession.h"
#include "HostSettings.h"
#include "LevelPlayer.h"
#include "LevelRound.h"
#include "ScenePlay.h"
#include "engine/eng.h"
#include "template/services/AppConfig.h"

namespace {

using host::findNode;
using host::firstOf;
using host::runningName;
using host::tap;

const int kTentCheckpoint = 1004;

bool fail(const std::string& why)
{
    return host::levelFailed("tent", why);
}

// A failure before the level was won.
bool lost(const std::string& why)
{
    return host::levelLost("tent", why);
}

bool playTent(const host::Tick& tick)
{
    // The rating prompt is a configuration switch: on for this session, as the store build
    // has it, unless the user's --setting turns it off.
    host::SessionSettings settings("tent", {"IsRatingPage=true"});
    const bool ratingOn = AppConfig::getInstance()->getIsRatingPage();

    // The writable folder may hold an earlier run's progress: play what that player sees.
    const bool ratedBefore = !qv::DataManager::getInstance()->getUserInfo()->getShowRatingLayer();
    if (ratedBefore) host::timeline("tent", "returning player: rated in an earlier run");
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDCheckpointFirst, kTentCheckpoint);
    tick(0.5f);
    auto* checkpoint = firstOf<qv::CheckpointBase>();
    if (checkpoint == nullptr) return lost("no checkpoint scene (running: " + runningName() + ")");
    auto* level = dynamic_cast<qv::BuildTentLayer*>(checkpoint->getLevelLayer());
    if (level == nullptr) return lost("the checkpoint has no build-tent level");
    if (checkpoint->toolsBarLayer == nullptr) return lost("the checkpoint has no tools bar");
    host::timeline("tent", "checkpoint " + std::to_string(kTentCheckpoint) + ": task intro");
    tick(1.0f);
    if (!tap("NextButton")) return lost("no next button on the task intro");
    tick(3.2f);  // the banner delay, then the start layer's 2.5 s fade
    host::timeline("tent", "game started; tray holds " + std::to_string(checkpoint->toolsBarLayer->getTools().size()) +
                               " tool(s)");

    const host::player::Move move = host::player::levelAt(kTentCheckpoint)->player({tick, host::timeline});
    int lastStep = 0;
    qv::CongratulationLayer* result = checkpoint->getCongratulationLayer();
    for (int i = 0; i < 600 && !(result != nullptr && result->isVisible()); ++i) {
        if (level->getStepId() != lastStep) {
            lastStep = level->getStepId();
            host::timeline("tent", "step " + std::to_string(lastStep));
        }
        tick(move(checkpoint).then);
    }
    if (result == nullptr || !result->isVisible()) return lost("the tent was not finished");
    const bool passed = qv::DataManager::getInstance()->getUserInfo()->isPassedCheckpointID(kTentCheckpoint);
    host::timeline("tent", std::string("won; progress ") + (passed ? "stored" : "NOT stored"));
    host::reportLevel("tent", true);
    if (!passed) return fail("the won checkpoint was not stored");

    tick(1.2f);
    if (!tap("Button_next")) return fail("no tap-to-continue");
    tick(2.5f);
    if (!tap("spineNext")) return fail("no next button on the result");
    tick(0.1f);
    if (!ratingOn) {
        if (firstOf<qv::RatingLayer>() != nullptr) return fail("a rating screen although the setting is off");
        host::timeline("tent", "no rating screen: IsRatingPage is off");
    } else if (ratedBefore) {
        // A returning player who rated in an earlier run is not asked again.
        if (firstOf<qv::RatingLayer>() != nullptr) return fail("a rating screen although the player rated before");
        host::timeline("tent", "no rating screen: the player rated in an earlier run");
    } else {
        if (firstOf<qv::RatingLayer>() == nullptr) return fail("no rating screen");
        host::timeline("tent", "rating screen");
        tap("ButtonStar5");
        if (!tap("ButtonClose")) return fail("no confirm button on the rating screen");
    }
    tick(0.5f);
    if (runningName() != "StartScene" || findNode("MissionLayer") == nullptr) {
        return fail("not back on the mission screen (running: " + runningName() + ")");
    }
    host::timeline("tent", "back on the start scene with the mission screen open");
    return true;
}

const bool registered = host::registerSession("tent", playTent);

}  // namespace
