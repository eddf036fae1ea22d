#pragma once
// The diamond balance the game shows, spends and credits: the one owner of the stored
// "PROJECT_GAME_DIAMOND". Every reader and writer goes through it, so the default (20) that a
// fresh player sees is also what the first credit adds to.
#include "template/Singleton.h"

class GameDiamondService : public qv::Singleton<GameDiamondService> {
public:
    GameDiamondService() = default;
    virtual ~GameDiamondService() = default;
    virtual int getDefaultDiamonds() { return defaultDiamonds; }
    virtual void setDefaultDiamonds(int n) { defaultDiamonds = n; }

    // The stored balance, or the default (20) when nothing is stored.
    int getDiamondCount();
    // Stores n and flushes the settings store.
    void setDiamondCount(int n);
    // Adds any amount; the balance saturates at the ends of int instead of wrapping.
    bool addDiamond(int n);
    // False (nothing stored) when the balance is below n.
    bool costDiamond(int n);

private:
    int defaultDiamonds = 20;
};
