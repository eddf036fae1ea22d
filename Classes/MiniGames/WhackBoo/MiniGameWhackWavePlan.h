#pragma once
// Whack's wave plan: which kinds of items each wave puts out as the seconds played go by. A stage
// plan grants each stage a quota of double coins, shielded coins, clocks and bombs; the generator
// of the seconds played draws the size and make-up of each wave within what the quotas leave;
// the slot writer puts the wave into the nine slots that the layer hands to free holes. The plan
// knows no layer: its draws and slots are its own.
#include <functional>
#include <vector>

#include "engine/Ref.h"

// Item kinds.
enum WhackKind { kWhackCoin = 0, kWhackDoubleCoin = 1, kWhackShieldCoin = 2, kWhackClock = 3, kWhackBomb = 4 };
constexpr int kWhackNone = 255;

// One of the nine wave slots.
class whackSelectState : public eng::Ref {
public:
    static whackSelectState* create();
    bool init() { return true; }
    int whackType = kWhackNone;
    bool isTaken = false;
};

class MiniGameWhackWavePlan {
public:
    static constexpr int kSlotCount = 9;

    MiniGameWhackWavePlan();
    ~MiniGameWhackWavePlan();
    MiniGameWhackWavePlan(const MiniGameWhackWavePlan&) = delete;
    MiniGameWhackWavePlan& operator=(const MiniGameWhackWavePlan&) = delete;

    // Advances the stage plan for n seconds played; at the start of every wave.
    void updateCurrentStep(int n);
    void resetStepNum();
    // Counts the last four kinds as issued and writes the wave into the slots from slot 0 in kind
    // order; a negative count stops the writing.
    void resetCardTypeInfo(int coins, int doubles, int shielded, int clocks, int bombs);
    void init10To20Info();
    void init20To30Info();
    void init30To40Info();
    void init40To50Info();
    void init50To60Info();
    void init60To70Info();
    // The generator of n seconds played makes the wave's slots.
    void fillWave(int n);

    // Every slot empty and not taken.
    void clearSlots();
    const std::vector<whackSelectState*>& getSlots() const { return selectStates; }
    int getSlotType(int slot) const;

    // Draws in [0, bound): createRandomInt unless a source is set (a table of draws).
    int draw(int bound);
    void setDrawSource(const std::function<int(int)>& source) { drawSource = source; }
    // A stage's quotas with nothing issued yet (-1 = none).
    void setStageQuotas(int doubles, int shielded, int clocks, int bombs);
    void setStageWaves(int waves) { stageWaves = waves; }

    int getCurrentStage() const { return currentStage; }
    int getStageMark() const { return stageMark; }
    int getStageWaves() const { return stageWaves; }
    // Quota and issued count of a kind 1 to 4 (double coin, shielded, clock, bomb).
    int getQuota(int kind) const;
    int getIssued(int kind) const;
    // The counts of the last wave a generator made; false when it made none.
    bool getLastWave(int counts[5]) const;

private:
    int remaining(int quota, int issued) const { return quota - issued; }
    void wave(int coins, int doubles, int shielded, int clocks, int bombs)
    {
        resetCardTypeInfo(coins, doubles, shielded, clocks, bombs);
    }
    // The one-place bracket of init20To30Info; r < 0 when the bracket has not drawn it yet.
    void onePlaceWave(int r);

    std::vector<whackSelectState*> selectStates;  // retained
    int stageMark = 1;
    int currentStage = 1;
    int stageWaves = 0;
    int doubleCoinQuota = -1, shieldQuota = -1, clockQuota = -1, bombQuota = -1;
    int doubleCoinIssued = 0, shieldIssued = 0, clockIssued = 0, bombIssued = 0;
    std::function<int(int)> drawSource;
    int lastWave[5] = {0, 0, 0, 0, 0};
    bool waveMade = false;
};
