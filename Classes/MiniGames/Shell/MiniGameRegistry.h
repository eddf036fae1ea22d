#pragma once
// The games' scene factories by catalogue id. Each game registers its own, in its source file,
// so the shell's factory and the menu know every game without including one:
//
//   MINIGAME_REGISTER_SCENE(MiniGameSortingScene::kGameId, &MiniGameSortingScene::scene)
//
// The registration runs when the program loads. A static library leaves out an object file that
// nothing references, and nothing references a game's file but the menu through this table:
// whatever links the game library statically links it whole, as the product, the host and the
// game's tests do.
#include <map>

namespace eng {
class Scene;
}

using MiniGameSceneFactory = eng::Scene* (*)();

struct MiniGameRegistration {
    MiniGameSceneFactory factory = nullptr;
    const char* source = "";  // the file that registered it
};

// Registers a game's scene factory under its catalogue id. A second factory for an id, or none,
// is refused with a log line (false); the first one stays.
bool registerMiniGameScene(int id, MiniGameSceneFactory factory, const char* source);
// Every registered game by catalogue id.
const std::map<int, MiniGameRegistration>& miniGameRegistrations();

#define MINIGAME_REGISTER_SCENE(id, factory) \
    static const bool kMiniGameSceneRegistered = ::registerMiniGameScene(id, factory, __FILE__);
