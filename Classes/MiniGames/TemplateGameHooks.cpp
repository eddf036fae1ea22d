// Hands the template's screens the game's mini-game menu and progress store.
#include "Game/Utils/GameDataService.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "template/Singleton.h"
#include "template/nodes/GameHooks.h"

namespace {

bool install()
{
    qv::TemplateGameHooks& hooks = qv::templateGameHooks();
    hooks.miniGameMenuScene = [] { return MiniGameMainPage::scene(); };
    hooks.setMiniGameLocation = [](const std::string& location) {
        MiniGameService::getInstance()->setMiniGameLocation(location);
    };
    hooks.setEnterFromHandBook = [](bool on) {
        qv::Singleton<GameDataService>::getInstance()->setEnterFromHandBook(on);
    };
    return true;
}

}  // namespace

// Installed when the library loads; programs linking the game statically call it themselves.
bool installTemplateGameHooks()
{
    static const bool installed = install();
    return installed;
}

static const bool kTemplateGameHooksInstalled = installTemplateGameHooks();
