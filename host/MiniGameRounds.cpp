/*
 * Plays a round of two mini-games through injected touches, starting and finishing on the open
 * menu. One shared driver handles the screens around the game and hands the play itself to a
 * callback, which looks at the live scene and touches it before each engine step. A callback
 * answers false once its game is over or cannot be found, and the driver then looks for the game
 * over. A failed check logs its reason and returns false with the current screen left up, so a
 * following round cannot count on the menu.
 */
#include "MiniGameRounds.h"

#include <algorithm>
#include <functional>
#include <string>

#include "MiniGames/BreakOut/MiniGameBreakOutScene.h"
#include "MiniGames/Shell/MiniGameResult.h"
#include "MiniGames/WhackBoo/MiniGameWhackBooLayer.h"
#include "ScenePlay.h"
#include "engine/eng.h"

namespace host {
namespace {

bool fail(const std::string& why)
{
    timeline("minigame", "FAILED: " + why);
    return false;
}

// The centre is taken in the node's own space and then converted, so the tap lands right wherever
// the node's parents have moved it.
void tapAt(eng::Node* node)
{
    const eng::Size s = node->getContentSize();
    eng::input::tap(node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)));
}

// From the menu: the game's cell, its reminder and start; then `frame` once a frame (60 a
// second, at most `seconds`) until it answers false; the game over, the result and quit.
bool playRound(const Tick& tick, int id, const std::string& name, float seconds, const std::function<bool()>& frame)
{
    const std::string cell = "gameCell" + std::to_string(id);
    tick(2.0f);  // the menu's coin flies to its counter first
    // A cell below the grid's view is scrolled up into it first.
    for (int tries = 0; tries < 4 && runningName() != "MiniGameReminder"; ++tries) {
        // The first try taps without scrolling. Each later one drags finger 0 up by 120 in two
        // moves and waits a second for the list to settle.
        if (tries > 0) {
            eng::input::touchBegan(0, eng::Vec2(160, 200));
            eng::input::touchMoved(0, eng::Vec2(160, 260));
            eng::input::touchMoved(0, eng::Vec2(160, 320));
            eng::input::touchEnded(0, eng::Vec2(160, 320));
            tick(1.0f);
        }
        if (!tap(cell.c_str())) return fail("no " + name + " cell");
        tick(0.1f);
    }
    if (runningName() != "MiniGameReminder") return fail("no " + name + " reminder (running: " + runningName() + ")");
    if (!tap("startButton")) return fail("no start button");
    tick(0.7f);
    timeline("minigame", name + " started");
    // The limit counts frames, so 40 seconds are at most 2400 steps. Stepping the director
    // directly lets the callback see and touch every single frame.
    for (int i = 0; i < static_cast<int>(seconds * 60) && frame(); ++i) {
        eng::Director::getInstance()->step(1.0f / 60);
    }
    tick(0.4f);
    // A callback that found no game and a round that ran out of frames both end up here.
    if (firstOf<MiniGameGameOver>() == nullptr) return fail(name + " did not end");
    if (!tap("okButton")) return fail("no OK button on the game over");
    tick(1.5f);
    auto* result = firstOf<MiniGameResult>();
    if (result == nullptr) return fail("no result screen");
    timeline("minigame", name + " result: score " + std::to_string(result->getShownScore()) + ", " +
                             std::to_string(result->getCoins()) + " diamond(s) won");
    // Reported before quitting, so the score is kept even if the way back to the menu fails.
    reportRound(name, result->getShownScore(), result->getCoins());
    if (!tap("resultQuitButton")) return fail("no quit button on the result");
    tick(1.5f);
    if (runningName() != "MiniGameMainPage") return fail("not back on the menu (running: " + runningName() + ")");
    return true;
}

}  // namespace

bool playWhackRound(const Tick& tick)
{
    MiniGameWhackBooLayer* game = nullptr;
    return playRound(tick, 4, "whack", 40, [&game] {
        // Looked up on the first frame, since the game's scene exists only after the start button,
        // then kept for the round.
        if (game == nullptr) game = firstOf<MiniGameWhackBooLayer>();
        if (game == nullptr) return false;
        if (game->getGameState() == 1) return false;
        // Tap every coin and clock that is out; leave the bombs.
        for (MiniGameWhackItem* item : game->getWhackItems()) {
            if (item->whackState == 0 && item->whackType != kWhackBomb) tapAt(item);
        }
        return true;
    });
}

bool playBreakOutRound(const Tick& tick)
{
    MiniGameBreakOutScene* game = nullptr;
    float touchX = 0;
    int frames = 0;
    return playRound(tick, 8, "brick breaker", 60, [&] {
        if (game == nullptr) {
            game = firstOf<MiniGameBreakOutScene>();
            if (game == nullptr || game->getPlate() == nullptr) return false;
            touchX = game->getPlate()->getPositionX();
            // Finger 1 stays down from here and steers the plate until the game state leaves 0.
            eng::input::touchBegan(1, eng::Vec2(touchX, 20));
        }
        if (game->getGameState() != 0) {
            eng::input::touchEnded(1, eng::Vec2(touchX, 20));
            return false;
        }
        // Follow the lowest ball coming down for 20 s, then let the balls go.
        float target = game->getPlate()->getPositionX(), lowest = 1e9f;
        for (int i = 0; i < game->getBallsMade(); ++i) {
            Ball* ball = game->getBall(i);
            if (ball == nullptr || ball->isLost || ball->ySpeed >= 0 || ball->getPositionY() >= lowest) continue;
            lowest = ball->getPositionY();
            target = ball->getPositionX();
        }
        // After 1200 frames the plate is sent to the far side: a ball at x 100 sends it to the
        // right bound, one at 200 to the left.
        if (++frames > 1200) target = target < 160 ? game->getRightBound() : game->getLeftBound();
        // The finger moves by the plate's remaining distance, not to the target itself: with the
        // plate at 150 and the target at 180 it goes 30 further right, even if finger and plate
        // have drifted apart.
        touchX += target - game->getPlate()->getPositionX();
        eng::input::touchMoved(1, eng::Vec2(touchX, 20));
        // A second finger taps here, so the one holding the plate need not be lifted.
        if (game->getRocket() != nullptr && game->getRocket()->rocketState == 1) {
            eng::input::touchBegan(2, eng::Vec2(160, 300));
            eng::input::touchEnded(2, eng::Vec2(160, 300));
        }
        return true;
    });
}

}  // namespace host
