#include "LevelRound.h"

#include "Game/Checkpoint/CheckpointBase.h"
#include "Game/DataTable/DataManager.h"
#include "Game/SceneManager.h"
#include "Game/UICommon/CongratulationLayer/CongratulationLayer.h"
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"
#include "LevelPlayer.h"
#include "ScenePlay.h"

namespace host {

bool levelFailed(const std::string& name, const std::string& why)
{
    timeline(name.c_str(), "FAILED: " + why);
    return false;
}

bool levelLost(const std::string& name, const std::string& why)
{
    reportLevel(name, false);
    return levelFailed(name, why);
}

bool playLevelRound(const std::string& name, int checkpointId, int playedAs, const RoundRules& rules, const Tick& tick)
{
    const player::Level* level = player::levelAt(playedAs);
    if (level == nullptr) return levelLost(name, "no player for checkpoint " + std::to_string(playedAs));
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDCheckpointFirst, checkpointId);
    tick(0.5f);
    auto* checkpoint = firstOf<qv::CheckpointBase>();
    if (checkpoint == nullptr) return levelLost(name, "no checkpoint scene (running: " + runningName() + ")");
    if (checkpoint->getLevelLayer() == nullptr) return levelLost(name, "the checkpoint has no level");
    if (rules.needsToolsBar && checkpoint->toolsBarLayer == nullptr) {
        return levelLost(name, "the checkpoint has no tools bar");
    }
    timeline(name.c_str(), "checkpoint " + std::to_string(checkpointId) + ": task intro");
    tick(1.0f);
    // The intro's own: a level may have a "NextButton" of its own.
    auto* intro = dynamic_cast<eng::Node*>(checkpoint->getTaskIntroLayer());
    eng::Node* next = intro != nullptr ? intro->findDescendantByName("NextButton") : nullptr;
    if (next == nullptr) return levelLost(name, "no next button on the task intro");
    timeline("tap", "NextButton");
    eng::input::tap(centreOf(next));
    if (rules.afterIntro > 0) tick(rules.afterIntro);

    const player::Move move = level->player(player::Hands{tick, timeline});
    qv::CongratulationLayer* result = checkpoint->getCongratulationLayer();
    for (int i = 0; i < rules.moves && !(result != nullptr && result->isVisible()); ++i) tick(move(checkpoint).then);
    // The round ends within a wait, so a player's finger may still be down on the level: it
    // goes with the round rather than staying held into the next level or past the exit.
    eng::input::reset();
    if (result == nullptr || !result->isVisible()) return levelLost(name, "the level was not won");
    // A lost round shows the result too.
    if (!result->getSpineShow()) return levelLost(name, "lost");
    const bool passed = qv::DataManager::getInstance()->getUserInfo()->isPassedCheckpointID(checkpointId);
    timeline(name.c_str(), std::string("won; progress ") + (passed ? "stored" : "NOT stored"));
    reportLevel(name, true);
    return passed || levelFailed(name, "the won checkpoint was not stored");
}

}  // namespace host
