/*
 * Owns the single hooks table, built on first use, and calls through it. Every hook is tested
 * before its call, because an empty std::function throws when invoked.
 */
#include "template/nodes/GameHooks.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace qv {

TemplateGameHooks& templateGameHooks()
{
    static TemplateGameHooks hooks;
    return hooks;
}

namespace tpl {

void openMiniGameMenu(const std::string& location)
{
    TemplateGameHooks& hooks = templateGameHooks();
    // The location is passed on first, so it stays set even when no menu opens.
    if (hooks.setMiniGameLocation) hooks.setMiniGameLocation(location);
    eng::Scene* menu = hooks.miniGameMenuScene ? hooks.miniGameMenuScene() : nullptr;
    if (menu == nullptr) {
        eng::log("template: no mini-game menu to open");
        return;
    }
    eng::Director::getInstance()->pushScene(menu);
}

void setEnterFromHandBook(bool on)
{
    TemplateGameHooks& hooks = templateGameHooks();
    if (hooks.setEnterFromHandBook) hooks.setEnterFromHandBook(on);
}

}  // namespace tpl
}  // namespace qv
