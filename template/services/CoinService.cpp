#include "template/services/CoinService.h"

#include "engine/UserDefault.h"

namespace {
const char* const kCoinsKey = "RemainCoins";
}

int CoinService::getRemainCoins()
{
    return eng::UserDefault::getInstance()->getIntegerForKey(kCoinsKey, 0);
}

void CoinService::addCoins(int n)
{
    auto* store = eng::UserDefault::getInstance();
    store->setIntegerForKey(kCoinsKey, getRemainCoins() + n);
    store->flush();
}
