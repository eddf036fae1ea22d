// The "minigame" session of camp_host: the mini-game menu opened from the start scene, card
// memory chosen, started through its reminder and count-down and played by tapping pairs to
// the game over, the result and its pay-out, then back to the menu, which counts the won
// diamonds up; then a round of whack and one of brick breaker the same way
// (MiniGameRounds.cpp). The diamond balance is shown before and after. Every tap goes through
// the engine's touch injection.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Game/SceneManager.h"
#include "HostSession.h"
#include "HostSettings.h"
#include "MiniGameRounds.h"
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"
#include "MiniGames/Shell/MiniGameMainPage.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "ScenePlay.h"
#include "engine/eng.h"
#include "template/services/GameDiamondService.h"

namespace {

using host::firstOf;
using host::runningName;
using host::tap;

bool fail(const std::string& why)
{
    host::timeline("minigame", "FAILED: " + why);
    return false;
}

std::string balance()
{
    return std::to_string(GameDiamondService::getInstance()->getDiamondCount());
}

void tapCard(MiniGameCardItem* card)
{
    const eng::Size s = card->getContentSize();
    eng::input::tap(card->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)));
}

bool playMiniGame(const host::Tick& tick)
{
    // The start scene shows its mini-game button when the configuration allows it.
    host::SessionSettings settings("minigame", {"minigameButton=true"});
    qv::SceneManager::getInstance()->replaceSceneByID(qv::kSceneIDStart, 0);
    tick(0.5f);
    if (runningName() != "StartScene") return fail("no start scene (running: " + runningName() + ")");
    const std::string before = balance();
    host::timeline("minigame", "diamond balance before: " + before);

    if (!tap("ButtonMiniGame")) return fail("no mini-game button");
    tick(0.1f);
    auto* menu = firstOf<MiniGameMainPage>();
    if (menu == nullptr) return fail("the menu did not open (running: " + runningName() + ")");
    host::timeline("minigame", "menu: " + std::to_string(menu->getGameIds().size()) +
                                   " game(s) listed, counter shows " + std::to_string(menu->getShownBalance()));
    if (!tap("gameCell2")) return fail("no card memory cell");
    tick(0.1f);
    if (runningName() != "MiniGameReminder") return fail("no reminder (running: " + runningName() + ")");
    host::timeline("minigame", "card memory reminder");
    if (!tap("startButton")) return fail("no start button");
    tick(0.7f);
    auto* game = firstOf<MiniGameCardMemoryLayer>();
    if (game == nullptr) return fail("card memory did not start (running: " + runningName() + ")");
    host::timeline("minigame", "count-down 3, 2, 1, GO");
    tick(4.0f);
    if (game->getGameState() != 0) return fail("the count-down did not start the round");

    std::map<int, std::vector<MiniGameCardItem*>> pairs;
    for (MiniGameCardItem* card : game->getCardItems()) {
        if (card != nullptr) pairs[card->getCardPicType()].push_back(card);
    }
    const bool paired =
        std::all_of(pairs.begin(), pairs.end(), [](const auto& pair) { return pair.second.size() == 2; });
    if (pairs.size() != 8 || !paired) return fail("the deck does not hold eight pairs");
    // One wrong pair first, then every pair.
    tapCard(pairs.begin()->second[0]);
    tapCard(std::next(pairs.begin())->second[0]);
    tick(1.8f);
    host::timeline("minigame", "a wrong pair turns back; score " + std::to_string(MiniGameCardMemoryLayer::score));
    for (auto& pair : pairs) {
        tapCard(pair.second[0]);
        tapCard(pair.second[1]);
        tick(1.2f);
    }
    if (game->getGameState() != 1) return fail("the round did not end with every card face up");
    host::timeline("minigame",
                   "all pairs found; game over with score " + std::to_string(MiniGameCardMemoryLayer::score));
    tick(0.4f);
    if (!tap("okButton")) return fail("no OK button on the game over");
    tick(1.5f);
    auto* result = firstOf<MiniGameResult>();
    if (result == nullptr) return fail("no result screen");
    host::timeline("minigame", "result: score " + std::to_string(result->getShownScore()) + ", best " +
                                   std::to_string(result->getHighScore()) + ", " + std::to_string(result->getCoins()) +
                                   " diamond(s) won, medal bar at " + std::to_string(result->getEndPercent()) + "%");
    host::reportRound("card memory", result->getShownScore(), result->getCoins());
    if (!tap("resultQuitButton")) return fail("no quit button on the result");
    tick(1.5f);
    menu = firstOf<MiniGameMainPage>();  // the menu on screen now, whichever object it is
    if (menu == nullptr) return fail("not back on the menu (running: " + runningName() + ")");
    host::timeline("minigame", "menu counter counted up to " + std::to_string(menu->getShownBalance()) +
                                   "; diamond balance after: " + balance() + " (before: " + before + ")");
    if (!host::playWhackRound(tick) || !host::playBreakOutRound(tick)) return false;
    if (!tap("closeMenuButton")) return fail("no close button on the menu");
    tick(0.7f);
    if (runningName() != "StartScene") return fail("the menu did not close (running: " + runningName() + ")");
    host::timeline("minigame", "menu closed: back on the start scene");
    return true;
}

const bool registered = host::registerSession("minigame", playMiniGame);

}  // namespace
