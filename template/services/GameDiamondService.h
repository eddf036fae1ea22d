#pragma once
// The diamond balance the game shows, spends and credits ("PROJECT_GAME_DIAMOND").
#include "template/Singleton.h"

class GameDiamondService : public qv::Singleton<GameDiamondService> {
public:
    GameDiamondService() = default;
    virtual ~GameDiamondService() = default;
    virtual int getDefaultDiamonds() { return defaultDiamonds; }
    virtual void setDefaultDiamonds(int n) { defaultDiamonds = n; }

    // The stored balance, or the default (20) when nothing is stored.
    int getDiamondCount();
    void setDiamondCount(int n);
    bool addDiamond(int n);
    // False (nothing stored) when the balance is below n.
    bool costDiamond(int n);

private:
    int defaultDiamonds = 20;
};
