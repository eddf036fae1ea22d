#include "MiniGames/Shell/MiniGameRegistry.h"

#include "engine/Log.h"

namespace {
// Filled while the program loads, before anything reads it: a function-local table, so it exists
// whichever game's file registers first.
std::map<int, MiniGameRegistration>& table()
{
    static std::map<int, MiniGameRegistration> games;
    return games;
}
}  // namespace

bool registerMiniGameScene(int id, MiniGameSceneFactory factory, const char* source)
{
    if (factory == nullptr) {
        eng::log("mini-game %d: %s registers no scene", id, source);
        return false;
    }
    const auto placed = table().emplace(id, MiniGameRegistration{factory, source});
    if (!placed.second) {
        eng::log("mini-game %d: %s registers a second scene; %s keeps it", id, source, placed.first->second.source);
        return false;
    }
    return true;
}

const std::map<int, MiniGameRegistration>& miniGameRegistrations()
{
    return table();
}
