// The stored balances: coins and the older second diamond balance refuse overdrafts and
// saturate at the ends of int, the diamond balance saturates too, and the legacy coin
// notification adds a boxed integer amount and ignores any other object.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Boxed.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "support/foundation_env.h"
#include "template/services/CoinService.h"
#include "template/services/GameDiamondService.h"

namespace {

class Balances : public foundation_test::GameEnv {
protected:
    static CoinService* coins() { return qv::Singleton<CoinService>::getInstance(); }
    static int stored(const char* key) { return eng::UserDefault::getInstance()->getIntegerForKey(key, -1); }
};

TEST_F(Balances, CoinsAndOldDiamondsRefuseOverdraftsAndSaturate)
{
    struct Balance {
        const char* key;
        int (CoinService::*get)();
        void (CoinService::*add)(int);
        bool (CoinService::*use)(int);
        void (CoinService::*set)(int);
    };
    for (const Balance& b : {Balance{"RemainCoins", &CoinService::getRemainCoins, &CoinService::addCoins,
                                     &CoinService::useCoins, &CoinService::setCoins},
                             Balance{"RemainDiamonds", &CoinService::getRemainDiamonds, &CoinService::addDiamonds,
                                     &CoinService::useDiamonds, &CoinService::setDiamonds}}) {
        SCOPED_TRACE(b.key);
        CoinService* c = coins();
        EXPECT_EQ((c->*b.get)(), 0);
        (c->*b.add)(12);
        EXPECT_FALSE((c->*b.use)(13));
        EXPECT_EQ(stored(b.key), 12);
        EXPECT_TRUE((c->*b.use)(12));
        EXPECT_EQ((c->*b.get)(), 0);
        (c->*b.set)(INT_MAX - 1);
        (c->*b.add)(10);
        EXPECT_EQ(stored(b.key), INT_MAX);
        (c->*b.set)(INT_MIN + 1);
        (c->*b.add)(-10);
        EXPECT_EQ(stored(b.key), INT_MIN);
        restartStore();
        EXPECT_EQ((c->*b.get)(), INT_MIN);  // flushed
    }
    EXPECT_FLOAT_EQ(coins()->getMiniCoinsToGameCoinsConvertValue(), 1.0f);
}

TEST_F(Balances, DiamondsSaturateAndAFreshPlayersFirstCreditAddsToTheStartingTwenty)
{
    GameDiamondService* diamonds = GameDiamondService::getInstance();
    EXPECT_TRUE(diamonds->addDiamond(5));
    EXPECT_EQ(stored("PROJECT_GAME_DIAMOND"), 25);
    diamonds->setDiamondCount(INT_MAX - 3);
    diamonds->addDiamond(30);
    EXPECT_EQ(diamonds->getDiamondCount(), INT_MAX);
    diamonds->setDiamondCount(INT_MIN + 3);
    EXPECT_TRUE(diamonds->costDiamond(INT_MIN));  // the balance is not below INT_MIN
    EXPECT_EQ(diamonds->getDiamondCount(), 3);
}

TEST_F(Balances, TheCoinNotificationAddsABoxedAmountAndIgnoresOtherObjects)
{
    eng::NotificationCenter* centre = eng::NotificationCenter::getInstance();
    coins()->startCoinsUpdateListenser();
    coins()->startCoinsUpdateListenser();  // once only
    EXPECT_EQ(centre->observerCount(kGetCoinsNotificationKey), 1u);
    centre->postNotification(kGetCoinsNotificationKey, eng::Integer::create(7));
    centre->postNotification(kGetCoinsNotificationKey, eng::String::create("7"));
    centre->postNotification(kGetCoinsNotificationKey, nullptr);
    EXPECT_EQ(coins()->getRemainCoins(), 7);
    coins()->stopCoinsUpdateListenser();
    centre->postNotification(kGetCoinsNotificationKey, eng::Integer::create(7));
    EXPECT_EQ(coins()->getRemainCoins(), 7);
    EXPECT_EQ(centre->observerCount(kGetCoinsNotificationKey), 0u);
}

}  // namespace
