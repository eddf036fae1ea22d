/*
 * Takes a round from the count-down into play and asks for the banner each time the layer enters,
 * as its EnterBanner choice says.
 */
#include "MiniGames/Shell/MiniGameRoundLayer.h"

#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"

void showMiniGameBanner(bool hideStickee)
{
    KRADManager::showBanner(true, true, KRAnalytics::getToken(kTrackMiniGameBanner, -1));
    if (hideStickee) KRAD::showMCAdStickee(false, 0);
}

void MiniGameRoundLayer::onEnter()
{
    MiniGameBaseLayer::onEnter();
    if (enterBanner != EnterBanner::kNone) showMiniGameBanner(enterBanner == EnterBanner::kShowWithoutStickee);
}

void MiniGameRoundLayer::initCountDownLayer()
{
    MiniGameCountDownLayer::showOn(getParent(), this);
    gameState = -1;
}

void MiniGameRoundLayer::goStart()
{
    // State 0 is set before startRound() runs, so that hook may move the round on.
    gameState = 0;
    startRound();
}
