// The story's scenes by id: the scene manager sits below them and names none, so it takes
// their builders from here when it is made.
#include "Game/SceneManager.h"
#include "Game/Scenes/DramaScene.h"
#include "Game/Scenes/StartScene.h"

namespace qv {

void registerStoryScenes(SceneManager& scenes)
{
    scenes.setSceneFactory(kSceneIDStart, [](int openMission) { return StartScene::scene(openMission != 0); });
    scenes.setSceneFactory(kSceneIDDrama, [](int dramaID) { return DramaScene::scene(dramaID); });
}

}  // namespace qv
