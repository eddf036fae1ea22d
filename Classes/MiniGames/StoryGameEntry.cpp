// Hands the story screens, which sit below the mini-games, their way in: the catalogue's load at
// start-up, the menu for their buttons and the banner placement the menu closes with.
#include "Game/MiniGameEntry.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameService.h"

namespace {

const bool entryInstalled = [] {
    qv::MiniGameEntry& entry = qv::MiniGameEntry::get();
    entry.loadCatalogue = [] {
        MiniGameSetting setting;  // every shell rule off, paid in diamonds
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", setting);
        MiniGameData::getInstance()->setCurrentLevel(25);
    };
    entry.createMenuScene = [] { return MiniGameMainPage::scene(); };
    entry.setMiniGameLocation = [](const std::string& name) {
        MiniGameService::getInstance()->setMiniGameLocation(name);
    };
    return true;
}();

}  // namespace
