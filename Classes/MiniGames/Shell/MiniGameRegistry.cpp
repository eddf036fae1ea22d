#include "MiniGames/Shell/MiniGameRegistry.h"

#include "engine/Log.h"
#include "extension/utils/Registry.h"

namespace {
// Filled while the program loads, before anything reads it: a function-local table, so it exists
// whichever game's file registers first.
qv::Registry<int, MiniGameRegistration>& table()
{
    static qv::Registry<int, MiniGameRegistration> games;
    return games;
}
}  // namespace

bool registerMiniGameScene(int id, MiniGameSceneFactory factory, const char* source)
{
    if (factory == nullptr) {
        eng::log("mini-game %d: %s registers no scene", id, source);
        return false;
    }
    if (!table().add(id, MiniGameRegistration{factory, source})) {
        eng::log("mini-game %d: %s registers a second scene; %s keeps it", id, source, table().find(id)->source);
        return false;
    }
    return true;
}

const std::map<int, MiniGameRegistration>& miniGameRegistrations()
{
    return table().all();
}
