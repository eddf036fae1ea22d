#pragma once
// The coin balance ("RemainCoins") and an older second diamond balance ("RemainDiamonds")
// kept for older screens, and the listener of the legacy coin notification.
#include "engine/Ref.h"
#include "template/Singleton.h"

// The notification that carries coins won in a mini-game (an eng::Integer amount).
extern const char* const kGetCoinsNotificationKey;  // "kGetCoinsNotificationKey"

// The observer of the coin notification: adds the posted amount to the coins.
class UpdateCoinsObj : public eng::Ref {
public:
    static UpdateCoinsObj* create();
    bool init() { return true; }
    // Anything but a boxed integer is ignored.
    void refreshCoins(eng::Ref* object);
};

class CoinService {
public:
    CoinService();
    ~CoinService();
    CoinService(const CoinService&) = delete;
    CoinService& operator=(const CoinService&) = delete;

    int getRemainCoins();
    // Adds any amount, negative ones included (saturating), and flushes the store.
    void addCoins(int n);
    // False (nothing stored) when the balance is below n.
    bool useCoins(int n);
    void setCoins(int n);
    int getRemainDiamonds();
    void addDiamonds(int n);
    bool useDiamonds(int n);
    void setDiamonds(int n);

    void startCoinsUpdateListenser();
    void stopCoinsUpdateListenser();
    float getMiniCoinsToGameCoinsConvertValue() { return 1.0f; }

private:
    UpdateCoinsObj* updater_ = nullptr;
};
