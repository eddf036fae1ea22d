/*
 * Keeps two integer balances, coins and diamonds, in the settings store and changes them by
 * reading, doing saturating arithmetic and writing back. No balance is cached, so a change made
 * elsewhere to the same key is seen by the next call, and each write is flushed at once. A posted
 * notification reaches the coins through the updater object, which calls addCoins on the singleton
 * while the listener is started.
 */
#include "template/services/CoinService.h"

#include "engine/Boxed.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "template/services/Balance.h"

const char* const kGetCoinsNotificationKey = "kGetCoinsNotificationKey";

namespace {
const char* const kCoinsKey = "RemainCoins";
const char* const kDiamondsKey = "RemainDiamonds";

int stored(const char* key)
{
    return balance::read(key, 0);
}

void store(const char* key, int n)
{
    auto* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey(key, n);
    settings->flush();
}

// Spends all or nothing: with 50 stored, n = 50 leaves 0 and returns true, while n = 51 returns
// false.
bool use(const char* key, int n)
{
    const int balance = stored(key);
    if (balance < n) return false;
    store(key, balance::minus(balance, n));
    return true;
}
}  // namespace

UpdateCoinsObj* UpdateCoinsObj::create()
{
    return eng::createObject<UpdateCoinsObj>();
}

void UpdateCoinsObj::refreshCoins(eng::Ref* object)
{
    auto* amount = dynamic_cast<eng::Integer*>(object);
    if (amount == nullptr) return;
    qv::Singleton<CoinService>::getInstance()->addCoins(amount->getValue());
}

CoinService::CoinService() : updater_(UpdateCoinsObj::create())
{
    eng::NotificationCenter::getInstance();  // built first, so it outlives this service
    // The retain keeps the updater alive while the service holds its raw pointer; the destructor
    // gives it back.
    if (updater_ != nullptr) updater_->retain();
}

CoinService::~CoinService()
{
    if (updater_ == nullptr) return;
    // Observers go first, because the registered callback holds a raw pointer to the updater that
    // the release may delete.
    eng::NotificationCenter::getInstance()->removeAllObservers(updater_);
    updater_->release();
}

int CoinService::getRemainCoins()
{
    return stored(kCoinsKey);
}

void CoinService::addCoins(int n)
{
    store(kCoinsKey, balance::plus(stored(kCoinsKey), n));
}

bool CoinService::useCoins(int n)
{
    return use(kCoinsKey, n);
}

void CoinService::setCoins(int n)
{
    store(kCoinsKey, n);
}

int CoinService::getRemainDiamonds()
{
    return stored(kDiamondsKey);
}

void CoinService::addDiamonds(int n)
{
    store(kDiamondsKey, balance::plus(stored(kDiamondsKey), n));
}

bool CoinService::useDiamonds(int n)
{
    return use(kDiamondsKey, n);
}

void CoinService::setDiamonds(int n)
{
    store(kDiamondsKey, n);
}

void CoinService::startCoinsUpdateListenser()
{
    if (updater_ == nullptr) return;
    // The callback captures a copy of this pointer and not the service itself.
    UpdateCoinsObj* updater = updater_;
    eng::NotificationCenter::getInstance()->addObserver(
        updater_, [updater](eng::Ref* object) { updater->refreshCoins(object); }, kGetCoinsNotificationKey);
}

void CoinService::stopCoinsUpdateListenser()
{
    if (updater_ == nullptr) return;
    eng::NotificationCenter::getInstance()->removeObserver(updater_, kGetCoinsNotificationKey);
}
