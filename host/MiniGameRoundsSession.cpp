// The "minigame-rounds" session of camp_host: from the start scene's mini-game menu, one round
// of every other game the menu lists, each started through its reminder and count-down (or tap
// layer), played by taps in the middle of the screen until its clock, a fall or a lost ball
// ends it, then the game over, the result and back to the menu. Card memory has its own
// session ("minigame").
#include <string>

#include "Game/SceneManager.h"
#include "HostSession.h"
#include "HostSettings.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameReminder.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "ScenePlay.h"
#include "engine/eng.h"

namespace {

using host::firstOf;
using host::runningName;
using host::tap;

bool fail(const std::string& why)
{
    host::timeline("rounds", "FAILED: " + why);
    return false;
}

// Plays one game from its reminder to the menu again.
bool playRound(int id, const host::Tick& tick)
{
    eng::Director::getInstance()->pushScene(MiniGameReminder::scene(id, false, nullptr));
    tick(0.1f);
    if (!tap("startButton")) return fail("no start button for game " + std::to_string(id));
    tick(0.7f);
    const std::string game = runningName();
    host::timeline("rounds", "game " + std::to_string(id) + ": " + game);
    // Taps in the middle start a tap layer, launch, cast or jump; the round ends by itself.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (int second = 0; second < 240 && firstOf<MiniGameGameOver>() == nullptr; ++second) {
        eng::input::tap(eng::Vec2(win.width / 2, win.height / 2));
        tick(1.0f);
    }
    MiniGameGameOver* over = firstOf<MiniGameGameOver>();
    if (over == nullptr) return fail(game + " did not end within four minutes of play");
    if (over->getOkMenu() == nullptr) return fail("the game over of " + game + " has no OK menu");
    for (int i = 0; i < 40 && !over->getOkMenu()->isEnabled(); ++i) tick(0.1f);
    if (!tap("okButton")) return fail("no OK button on the game over of " + game);
    tick(1.5f);
    auto* result = firstOf<MiniGameResult>();
    if (result == nullptr) return fail("no result screen after " + game);
    host::timeline("rounds", game + " result: score " + std::to_string(result->getShownScore()) + ", " +
                                 std::to_string(result->getCoins()) + " won");
    host::reportRound(game, result->getShownScore(), result->getCoins());
    if (!tap("resultQuitButton")) return fail("no quit button on the result of " + game);
    tick(1.5f);
    if (runningName() != "MiniGameMainPage") return fail("not back on the menu (running: " + runningName() + ")");
    return true;
}

bool playRounds(const host::Tick& tick)
{
    host::SessionSettings settings("rounds", {"minigameButton=true"});
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(0.5f);
    if (!tap("ButtonMiniGame")) return fail("no mini-game button");
    tick(0.1f);
    auto* menu = firstOf<MiniGameMainPage>();
    if (menu == nullptr) return fail("the menu did not open (running: " + runningName() + ")");
    int played = 0;
    for (int id : menu->getGameIds()) {
        if (id == 2) continue;  // card memory: the "minigame" session
        if (!playRound(id, tick)) return false;
        ++played;
    }
    if (played == 0) return fail("the menu lists no game to play besides card memory");
    if (!tap("closeMenuButton")) return fail("no close button on the menu");
    tick(0.7f);
    host::timeline("rounds", "every listed game played a round (" + std::to_string(played) + ")");
    return runningName() == "StartScene" || fail("the menu did not close");
}

const bool registered = host::registerSession("minigame-rounds", playRounds);

}  // namespace
