/*
 * Turns a scene id and one integer into a built scene and hands it to the director. A table of
 * builders, filled through setSceneFactory and first by the constructor, maps ids to scenes. The
 * replace methods build first and show second, so a null build leaves the running scene alone.
 */
#include "Game/SceneManager.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace qv {

namespace {
const float kSwitchSeconds = 0.1f;
}

SceneManager::SceneManager()
{
    registerStoryScenes(*this);
}

void SceneManager::setSceneFactory(eSceneID id, SceneFactory factory)
{
    const int index = static_cast<int>(id);
    if (index < kSceneIDStart || index > kSceneIDCheckpointLast) {
        return;
    }
    if (index >= kSceneIDCheckpointFirst) {
        for (int i = kSceneIDCheckpointFirst; i <= kSceneIDCheckpointLast; ++i) {
            factories[i] = factory;  // one builder serves every checkpoint id
        }
        return;
    }
    factories[index] = std::move(factory);
}

eng::Scene* SceneManager::createScene(int id, int argument) const
{
    if (id < kSceneIDStart || id > kSceneIDCheckpointLast) {
        return nullptr;
    }
    return factories[id] ? factories[id](argument) : nullptr;
}

void SceneManager::show(eng::Scene* scene, bool crossFade) const
{
    auto* director = eng::Director::getInstance();
    // replaceScene needs a scene to replace, so the first one, with nothing running, waiting or
    // stacked, starts directly without a fade.
    const bool first =
        director->getRunningScene() == nullptr && director->getNextScene() == nullptr && director->getSceneCount() == 0;
    if (first) {
        director->runWithScene(scene);
        return;
    }
    if (crossFade) {
        director->replaceScene(eng::TransitionCrossFade::create(kSwitchSeconds, scene));
    } else {
        director->replaceScene(eng::TransitionFade::create(kSwitchSeconds, scene, eng::Color3B::BLACK));
    }
}

void SceneManager::replaceSceneByID(eSceneID id, int argument)
{
    if (static_cast<int>(id) == currentSceneID) {
        eng::log("replace the same scene!");
        return;
    }
    eng::Scene* scene = createScene(static_cast<int>(id), argument);
    if (scene == nullptr) {
        return;
    }
    show(scene, false);
}

void SceneManager::replaceSceneToCheckpointByOtherApp(int checkpointID)
{
    // The checkpoint slots share one builder, so the first slot serves and checkpointID goes on as
    // its argument.
    eng::Scene* scene = createScene(kSceneIDCheckpointFirst, checkpointID);
    if (scene == nullptr) {
        return;
    }
    show(scene, true);
}

}  // namespace qv
