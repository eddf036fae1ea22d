#pragma once
// What template screens use of the game above them. The template includes nothing of the
// game, so the game fills these in when it loads (Classes/MiniGames/TemplateGameHooks.cpp).
// An empty hook does nothing (logged), as on a build without the game.
#include <functional>
#include <string>

namespace eng {
class Scene;
}

namespace qv {

struct TemplateGameHooks {
    std::function<eng::Scene*()> miniGameMenuScene;               // the mini-game menu scene
    std::function<void(const std::string&)> setMiniGameLocation;  // its banner placement on close
    std::function<void(bool)> setEnterFromHandBook;               // the progress store's flag
};

TemplateGameHooks& templateGameHooks();

namespace tpl {
// Sets the mini-game menu's banner placement and pushes the menu above the running scene.
void openMiniGameMenu(const std::string& location);
void setEnterFromHandBook(bool on);
}  // namespace tpl

}  // namespace qv
