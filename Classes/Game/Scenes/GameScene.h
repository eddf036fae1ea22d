#pragma once
// The engine scene that holds a game layer; traces and logs name it after the layer.
#include <string>

#include "engine/Node.h"

namespace qv {

class GameScene : public eng::Scene {
public:
    ENG_CREATE_FUNC(GameScene)
    static GameScene* createNamed(const std::string& name)
    {
        GameScene* scene = create();
        if (scene != nullptr) scene->setName(name);
        return scene;
    }
    std::string getDescription() const override { return getName().empty() ? eng::Scene::getDescription() : getName(); }
};

}  // namespace qv
