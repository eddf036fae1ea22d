#pragma once
// The story screens' way into the mini-game shell, which sits above them: the shell installs
// these at static initialisation; until then start-up loads no catalogue and the menu buttons
// open nothing.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace qv {

struct MiniGameEntry {
    // Loads the catalogue (start-up).
    std::function<void()> loadCatalogue;
    // A new menu scene for the caller to push.
    std::function<eng::Scene*()> createMenuScene;
    // The banner placement the menu uses when it closes.
    std::function<void(const std::string&)> setMiniGameLocation;

    static MiniGameEntry& get();
};

}  // namespace qv
