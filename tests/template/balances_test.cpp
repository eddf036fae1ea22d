// The stored balances: coins and the older second diamond balance refuse overdrafts, every
// balance stops at 0 and at the top of int and reads a damaged stored value safely, and the
// legacy coin notification adds a boxed integer amount and ignores any other object.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/Boxed.h"
#include "engine/Log.h"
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
        restartStore();
        EXPECT_EQ((c->*b.get)(), INT_MAX);  // flushed
        (c->*b.set)(4);
        (c->*b.add)(-10);
        EXPECT_EQ(stored(b.key), 0) << "a balance stops at 0";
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
    diamonds->setDiamondCount(3);
    diamonds->addDiamond(-5);
    EXPECT_EQ(diamonds->getDiamondCount(), 0) << "a balance stops at 0";
}

// What a damaged or hand-edited settings file may hold: a balance is never negative, and a
// number out of range or no number at all reads as the balance's default, not a wrapped value.
TEST_F(Balances, StoredBalancesReadAsNeverNegativeAndInRange)
{
    struct Stored {
        const char* text;
        bool negative;  // else out of range or not a number: the default
    };
    const Stored texts[] = {
        {"-2147483648", true}, {"-1", true}, {"99999999999", false}, {"1e400", false}, {"NaN", false}};
    struct Balance {
        const char* key;
        std::function<int()> read;
        int byDefault;
    };
    const Balance balances[] = {
        {"PROJECT_GAME_DIAMOND", [] { return GameDiamondService::getInstance()->getDiamondCount(); }, 20},
        {"RemainCoins", [] { return coins()->getRemainCoins(); }, 0},
        {"RemainDiamonds", [] { return coins()->getRemainDiamonds(); }, 0},
    };
    for (const Balance& b : balances) {
        for (const Stored& t : texts) {
            eng::UserDefault::getInstance()->setStringForKey(b.key, t.text);
            eng::clearCapturedLog();
            EXPECT_EQ(b.read(), t.negative ? 0 : b.byDefault) << b.key << " = " << t.text;
            EXPECT_TRUE(eng::logContains(b.key)) << b.key << " = " << t.text << ": the key is named";
        }
    }
    eng::UserDefault::getInstance()->setStringForKey("PROJECT_GAME_DIAMOND", "-5");
    EXPECT_FALSE(GameDiamondService::getInstance()->costDiamond(1));
    EXPECT_TRUE(GameDiamondService::getInstance()->addDiamond(30));
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 30);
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
