#pragma once
// The only way the game changes the running scene: by scene id and one integer argument.
#include <functional>

#include "engine/Node.h"
#include "template/Singleton.h"

namespace qv {

// 1 the start scene (argument: open the mission screen), 2 the drama scene (argument: the
// drama id), 3 to 19 the checkpoint scene (argument: the checkpoint id).
enum eSceneID : int {
    kSceneIDStart = 1,
    kSceneIDDrama = 2,
    kSceneIDCheckpointFirst = 3,
    kSceneIDCheckpointLast = 19,
};

class SceneManager : public Singleton<SceneManager> {
public:
    using SceneFactory = std::function<eng::Scene*(int argument)>;

    // Starts with the story's scenes (registerStoryScenes).
    SceneManager();

    // Builds the scene of the id and shows it: run directly when nothing runs yet, else
    // through a 0.1 s fade. The kept id (always 0) or an id outside 1 to 19 changes nothing.
    void replaceSceneByID(eSceneID id, int argument);
    // The checkpoint scene for the id, shown through a 0.1 s cross-fade.
    void replaceSceneToCheckpointByOtherApp(int checkpointID);

    // The builder of an id: the manager names no scene class. The story's scenes come from
    // registerStoryScenes, the checkpoint scene registers its own (CheckpointBase); an id
    // without one builds nothing.
    void setSceneFactory(eSceneID id, SceneFactory factory);

    int getCurrentSceneID() const { return currentSceneID; }

private:
    eng::Scene* createScene(int id, int argument) const;
    void show(eng::Scene* scene, bool crossFade) const;

    int currentSceneID = 0;
    SceneFactory factories[kSceneIDCheckpointLast + 1];
};

// The start and drama scenes' builders (Scenes/SceneTable.cpp), given to the manager when it
// is made.
void registerStoryScenes(SceneManager& scenes);

}  // namespace qv
