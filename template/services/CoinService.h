#pragma once
// The coin balance ("RemainCoins") kept for the mini-game pay-outs.
#include "template/Singleton.h"

class CoinService {
public:
    int getRemainCoins();
    // Adds any amount, negative ones included, and flushes the store.
    void addCoins(int n);
};
