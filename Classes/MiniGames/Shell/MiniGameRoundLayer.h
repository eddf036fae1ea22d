#pragma once
// The base of every game layer: the state of the round, the count-down that opens it, the start
// of play when the count-down or the tap layer ends, and the banner the game shows.
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGameReminder.h"
#include "MiniGames/Shell/MiniGameResult.h"

// The banner of a game on screen (with the game's placement token), the floating ad hidden when
// `hideStickee` is set.
void showMiniGameBanner(bool hideStickee);

class MiniGameRoundLayer : public MiniGameBaseLayer,
                           public MiniGameCountDownFinishedDelegate,
                           public MiniGameTapLayerFinishedDelegate,
                           public MiniGameGameOverDelegate {
public:
    void onEnter() override;
    // The count-down on the game's scene (the layer's parent) at z 10; the round waits for it.
    void initCountDownLayer();
    // The count-down or the tap layer ended: play, then what the game starts itself.
    void goStart() override;
    int getGameState() const { return gameState; }

protected:
    // What the layer asks of the banner each time it comes on screen.
    enum class EnterBanner { kNone, kShow, kShowWithoutStickee };
    explicit MiniGameRoundLayer(EnterBanner banner) : enterBanner(banner) {}
    // The game's own part of the start of play.
    virtual void startRound() {}

    // -1 waiting for the count-down or the tap layer, 0 playing, then the game's ending states.
    int gameState = 0;

private:
    EnterBanner enterBanner;
};
