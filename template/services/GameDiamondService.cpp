/*
 * Reads, credits and spends one stored diamond count, going back to the settings store on each
 * call instead of keeping a copy.
 */
#include "template/services/GameDiamondService.h"

#include "engine/UserDefault.h"
#include "template/services/Balance.h"

namespace {
const char* const kDiamondKey = "PROJECT_GAME_DIAMOND";
}

int GameDiamondService::getDiamondCount()
{
    return balance::read(kDiamondKey, getDefaultDiamonds());
}

void GameDiamondService::setDiamondCount(int n)
{
    auto* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(kDiamondKey, n);
    store->flush();
}

bool GameDiamondService::addDiamond(int n)
{
    // On a fresh store the read gives 20, so adding 5 stores 25.
    setDiamondCount(balance::plus(getDiamondCount(), n));
    return true;
}

bool GameDiamondService::costDiamond(int n)
{
    const int balance = getDiamondCount();
    if (balance < n) {
        return false;
    }
    setDiamondCount(balance::minus(balance, n));
    return true;
}
