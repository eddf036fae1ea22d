/*
 * Decides which kinds of item each wave holds. updateCurrentStep() opens the stages one after
 * another and draws their quotas; fillWave() then picks a generator by the seconds played. The
 * generator's first draw sets how many items come, and further draws with the quotas left choose
 * the mix. resetCardTypeInfo() counts that mix as issued and writes it to the slots, which the
 * caller reads. Slots, quotas and issued counts persist between calls, so a caller clears the
 * slots, updates the step and only then fills the wave.
 */
#include "MiniGames/WhackBoo/MiniGameWhackWavePlan.h"

#include "MiniGames/Shell/MiniGameService.h"

// Every generator draws a (mod 1000); then r (mod 100) once, only when the bracket of a (with the
// quotas left) reads it; r2 (mod 100) where a further draw is named.
namespace {
// The stage that a number of seconds played opens (0: none).
int stageOf(int n)
{
    // Second 5 still belongs to stage 2 and second 6 opens stage 3. Second 0 and everything past
    // 55 give 0, which leaves the current stage as it is.
    if (n >= 1 && n <= 5) return 2;
    if (n >= 6 && n <= 15) return 3;
    if (n >= 16 && n <= 25) return 4;
    if (n >= 26 && n <= 35) return 5;
    if (n >= 36 && n <= 45) return 6;
    if (n >= 46 && n <= 55) return 7;
    return 0;
}

bool within(int v, int low, int high)
{
    return v >= low && v <= high;
}
}  // namespace

whackSelectState* whackSelectState::create()
{
    return eng::createObject<whackSelectState>();
}

MiniGameWhackWavePlan::MiniGameWhackWavePlan()
{
    for (int i = 0; i < kSlotCount; ++i) {
        whackSelectState* slot = whackSelectState::create();
        // The plan keeps its own reference to each slot for its whole life; the destructor returns
        // it.
        slot->retain();
        selectStates.push_back(slot);
    }
}

MiniGameWhackWavePlan::~MiniGameWhackWavePlan()
{
    for (whackSelectState* slot : selectStates) {
        slot->release();
    }
}

void MiniGameWhackWavePlan::clearSlots()
{
    // Empties the slots only. Quotas and issued counts belong to the stage and stay.
    for (whackSelectState* slot : selectStates) {
        slot->whackType = kWhackNone;
        slot->isTaken = false;
    }
}

int MiniGameWhackWavePlan::getSlotType(int slot) const
{
    // An index outside the slots reads as an empty slot.
    return slot >= 0 && slot < static_cast<int>(selectStates.size()) ? selectStates[slot]->whackType : kWhackNone;
}

int MiniGameWhackWavePlan::draw(int bound)
{
    // Gives 0 to bound - 1, so bound must be at least 1. Every random choice of the plan passes
    // through here; with a source that replays a fixed list, one draw more or less shifts all that
    // follow.
    return drawSource ? drawSource(bound) : createRandomInt(0, bound - 1);
}

void MiniGameWhackWavePlan::resetStepNum()
{
    stageWaves = 0;
    // -1 stands for a kind to which the stage gives no quota.
    doubleCoinQuota = shieldQuota = clockQuota = bombQuota = -1;
    doubleCoinIssued = shieldIssued = clockIssued = bombIssued = 0;
}

void MiniGameWhackWavePlan::setStageQuotas(int doubles, int shielded, int clocks, int bombs)
{
    // Has to come first, as it sets all four quotas to -1. The stage itself is not changed, so a
    // later updateCurrentStep() that opens a stage replaces these numbers.
    resetStepNum();
    doubleCoinQuota = doubles;
    shieldQuota = shielded;
    clockQuota = clocks;
    bombQuota = bombs;
}

int MiniGameWhackWavePlan::getQuota(int kind) const
{
    switch (kind) {
        case kWhackDoubleCoin: return doubleCoinQuota;
        case kWhackShieldCoin: return shieldQuota;
        case kWhackClock: return clockQuota;
        case kWhackBomb: return bombQuota;
        default: return -1;
    }
}

int MiniGameWhackWavePlan::getIssued(int kind) const
{
    switch (kind) {
        case kWhackDoubleCoin: return doubleCoinIssued;
        case kWhackShieldCoin: return shieldIssued;
        case kWhackClock: return clockIssued;
        case kWhackBomb: return bombIssued;
        default: return 0;
    }
}

bool MiniGameWhackWavePlan::getLastWave(int counts[5]) const
{
    // The counts are copied even when the result is false; they then come from an earlier wave.
    // They are the numbers asked for, not what fitted into the slots.
    for (int i = 0; i < 5; ++i) {
        counts[i] = lastWave[i];
    }
    return waveMade;
}

void MiniGameWhackWavePlan::updateCurrentStep(int n)
{
    const int stage = stageOf(n);
    if (stage != 0) {
        // A stage opens only from the one directly before it, and only after that one was marked
        // by a second call. The first call in stage 3 sets currentStage to 3, the next sets
        // stageMark to 3, and only then can stage 4 open. If the seconds jump past a stage, no
        // further stage opens and the old quotas stay.
        if (currentStage == stage - 1 && stageMark == stage - 1) {
            currentStage = stage;
            // Must precede the draws below, or it would wipe them. Kinds the case does not name
            // keep -1.
            resetStepNum();
            switch (stage) {
                // draw(3) + 3 gives 3 to 5 double coins for the whole stage, not for one wave.
                case 2: doubleCoinQuota = draw(3) + 3; break;
                case 3:
                    doubleCoinQuota = draw(3) + 3;
                    shieldQuota = draw(3) + 1;
                    break;
                case 4:
                    doubleCoinQuota = draw(3) + 3;
                    shieldQuota = draw(3) + 1;
                    clockQuota = 1;
                    break;
                case 5: bombQuota = draw(3) + 1; break;
                case 6:
                    // May come out as 0, which leaves the stage without shielded coins from its
                    // quota.
                    shieldQuota = draw(4);
                    clockQuota = 1;
                    bombQuota = draw(3) + 2;
                    break;
                default: bombQuota = draw(2) + 3; break;
            }
        } else if (currentStage == stage) {
            // Reached from the second wave of a stage on; this is what lets the next stage open.
            stageMark = currentStage;
        }
    }
    // Counts the opening wave as 1, since resetStepNum() has just set it to 0. init20To30Info()
    // uses it to shrink its shares.
    ++stageWaves;
}

void MiniGameWhackWavePlan::resetCardTypeInfo(int coins, int doubles, int shielded, int clocks, int bombs)
{
    // Issued counts rise by what was asked for, before anything is written, so items that find no
    // slot still use up quota.
    doubleCoinIssued += doubles;
    shieldIssued += shielded;
    clockIssued += clocks;
    bombIssued += bombs;
    const int counts[5] = {coins, doubles, shielded, clocks, bombs};
    for (int i = 0; i < 5; ++i) {
        lastWave[i] = counts[i];
    }
    waveMade = true;
    // Kinds fill the slots in order without gaps: counts of 1, 2, 1, 0, 0 put a coin in slot 0,
    // double coins in 1 and 2, and a shielded coin in 3.
    size_t slot = 0;
    for (int kind = 0; kind < 5; ++kind) {
        // With -1 as the first count no slot is written at all, yet the issued counts above have
        // already grown and waveMade is true.
        if (counts[kind] < 0) {
            break;  // a negative count stops the writing
        }
        for (int c = 0; c < counts[kind] && slot < selectStates.size(); ++c, ++slot) {
            selectStates[slot]->whackType = kind;
            selectStates[slot]->isTaken = false;
        }
    }
}

void MiniGameWhackWavePlan::fillWave(int n)
{
    // Stays false when a generator returns without a wave, which getLastWave() reports.
    waveMade = false;
    // The choice follows the seconds, not currentStage, and the numbers in the generators' names
    // are not these seconds: init10To20Info() serves 1 to 5. The last generator takes 46 and up,
    // and also 0.
    if (n >= 1 && n <= 5) {
        init10To20Info();
    } else if (n >= 6 && n <= 15) {
        init20To30Info();
    } else if (n >= 16 && n <= 25) {
        init30To40Info();
    } else if (n >= 26 && n <= 35) {
        init40To50Info();
    } else if (n >= 36 && n <= 45) {
        init50To60Info();
    } else {
        init60To70Info();
    }
}

void MiniGameWhackWavePlan::init10To20Info()
{
    const int a = draw(1000);
    const int d = remaining(doubleCoinQuota, doubleCoinIssued);
    // 350 of the 1000 values give two items, the others one.
    if (a > 649) {
        if (d > 0) {
            // While double coins are left, half of the pairs hold one. The third draw is made only
            // with two or more left: with d = 1 and a draw of 60 the test stops at d and two plain
            // coins come.
            if (draw(100) <= 49) {
                wave(1, 1, 0, 0, 0);
            } else if (d >= 2 && draw(100) < 30) {
                wave(0, 2, 0, 0, 0);
            } else {
                wave(2, 0, 0, 0, 0);
            }
        } else {
            wave(2, 0, 0, 0, 0);
        }
    } else if (d > 0 && draw(100) <= 49) {
        wave(0, 1, 0, 0, 0);
    } else {
        wave(1, 0, 0, 0, 0);
    }
}

// Chooses a single item from what is left of double and shielded coins. A negative r means the
// caller has not drawn yet; the draw is then made here, and only if one of the two quotas is open.
void MiniGameWhackWavePlan::onePlaceWave(int r)
{
    const int D = remaining(doubleCoinQuota, doubleCoinIssued);
    const int S = remaining(shieldQuota, shieldIssued);
    if (D <= 0 && S <= 0) {
        wave(1, 0, 0, 0, 0);
        return;
    }
    if (r < 0) {
        r = draw(100);  // the bracket's r, not drawn before
    }
    if (D > 0 && S > 0) {
        // Nearly even thirds: 0 to 32 a double coin, 33 to 65 a shielded one, 66 to 99 a plain
        // one.
        if (r < 33) {
            wave(0, 1, 0, 0, 0);
        } else if (r <= 65) {
            wave(0, 0, 1, 0, 0);
        } else {
            wave(1, 0, 0, 0, 0);
        }
    } else if (D > 0) {
        // As long as the stage has issued no double coin, one comes here whatever r is.
        if (r < 50 || doubleCoinIssued == 0) {
            wave(0, 1, 0, 0, 0);
        } else {
            wave(1, 0, 0, 0, 0);
        }
    } else if (r <= 49) {
        wave(0, 0, 1, 0, 0);
    } else {
        wave(1, 0, 0, 0, 0);
    }
}

void MiniGameWhackWavePlan::init20To30Info()
{
    const int a = draw(1000);
    const int D = remaining(doubleCoinQuota, doubleCoinIssued);
    const int S = remaining(shieldQuota, shieldIssued);
    // 0 to 350 gives three items, 351 to 683 two, and the rest one.
    if (a <= 350) {
        if (D <= 0 && S <= 0) {
            wave(3, 0, 0, 0, 0);
            return;
        }
        // Shares of the remaining quotas that shrink with each wave of the stage, in whole
        // numbers. In wave 4 with D = 5 and S = 1, d is 2 * 5 / 10 = 1 and s is 2 * 1 / 10 = 0.
        // From wave 6 on they are 0 or less, so the range tests below fail and the fallback
        // decides.
        const int d = (6 - stageWaves) * D / 10;
        const int s = (6 - stageWaves) * S / 10;
        // No wave is written for a sum of 3, so cleared slots stay empty: wave 1 with D = 5 and S
        // = 3 gives d = 2 and s = 1. The return comes before r is drawn.
        if (d + s == 3) {
            return;
        }
        const int r = draw(100);
        if (d + s < 3) {
            // Looks at the quotas, not at the shares, so a double and a shielded coin can still
            // come when both shares have shrunk to 0.
            auto fallback = [&] {
                if (D > 0 && S > 0) {
                    wave(1, 1, 1, 0, 0);
                } else {
                    wave(3, 0, 0, 0, 0);
                }
            };
            // Double coins are tried first below 40 and shielded ones from 40 to 79. With d = 1
            // and r = 30 the wave is two coins and one double coin.
            if (r < 40) {
                if (within(d, 1, 2)) {
                    wave(3 - d, d, 0, 0, 0);
                } else if (within(s, 1, 2)) {
                    wave(3 - s, 0, s, 0, 0);
                } else {
                    fallback();
                }
            } else if (r < 80 && within(s, 1, 2)) {
                wave(3 - s, 0, s, 0, 0);
            } else {
                fallback();
            }
            return;
        }
        // The sum is above 3 here, so at least one share is positive and one of the two branches
        // writes a wave.
        auto second = [&] {
            if (s > 0) {
                wave(2, 0, 1, 0, 0);
            } else if (d > 0) {
                wave(2, 1, 0, 0, 0);
            }
        };
        if (r < 40) {
            wave(1, 1, 1, 0, 0);
        } else if (r < 60) {
            if (within(d, 1, 3)) {
                wave(3 - d, d, 0, 0, 0);
            } else if (within(s, 1, 3)) {
                wave(3 - s, 0, s, 0, 0);
            } else {
                second();
            }
        } else if (r < 80 && within(s, 1, 3)) {
            wave(3 - s, 0, s, 0, 0);
        } else {
            second();
        }
    } else if (a <= 683) {
        if (D > 0 && S > 0) {
            // With both kinds left, one more draw splits the pairs evenly between them.
            if (draw(100) > 49) {
                wave(1, 0, 1, 0, 0);
            } else {
                wave(1, 1, 0, 0, 0);
            }
        } else if (D > 0) {
            wave(1, 1, 0, 0, 0);
        } else if (S > 0) {
            wave(1, 0, 1, 0, 0);
        } else {
            wave(2, 0, 0, 0, 0);
        }
    } else {
        onePlaceWave(-1);
    }
}

void MiniGameWhackWavePlan::init30To40Info()
{
    const int a = draw(1000);
    const int D = remaining(doubleCoinQuota, doubleCoinIssued);
    const int S = remaining(shieldQuota, shieldIssued);
    const int K = remaining(clockQuota, clockIssued);
    // The clock tests read r; without a clock left, r is drawn only where the rest needs it.
    const int r = K > 0 ? draw(100) : -1;
    if (a <= 262) {
        // p is the number of items: 4 for a up to 52, 3 up to 262. The brackets further down give
        // two items up to 630 and one above.
        const int p = a <= 52 ? 4 : 3;
        // While the clock is unissued, half of the waves in each bracket bring it, the other
        // places being coins.
        if (K > 0 && r <= 49) {
            wave(p - 1, 0, 0, 1, 0);
            return;
        }
        if (D <= 0 && S <= 0) {
            wave(p, 0, 0, 0, 0);
            return;
        }
        const int r2 = draw(100);
        // Half of what is left, rounded down. D = 3 and S = 1 give d = 1 and s = 0; with p = 4 and
        // r2 = 20 that makes three coins and one double coin.
        const int d = D / 2, s = S / 2;
        if (d + s >= 4) {
            auto second = [&] {
                if (s > 0) {
                    wave(p - 1, 0, 1, 0, 0);
                } else if (d > 0) {
                    wave(p - 1, 1, 0, 0, 0);
                }
            };
            if (r2 < 40) {
                wave(1, 1, 1, 0, 0);
            } else if (r2 < 60) {
                if (within(d, 1, 3)) {
                    wave(p - d, d, 0, 0, 0);
                } else if (within(s, 1, 3)) {
                    wave(p - s, 0, s, 0, 0);
                } else {
                    second();
                }
            } else if (r2 < 80 && within(s, 1, 3)) {
                wave(p - s, 0, s, 0, 0);
            } else {
                second();
            }
            return;
        }
        // As in init20To30Info(), a sum of 3 writes nothing: D = 4 and S = 2 give 2 + 1. Here r2
        // has been drawn by then.
        if (d + s == 3) {
            return;
        }
        auto fallback = [&] {
            if (D <= 0 || S <= 0) {
                wave(p, 0, 0, 0, 0);
            } else {
                // p is 3 or 4, so one or two coins join the pair.
                wave(p - 2, 1, 1, 0, 0);
            }
        };
        if (r2 < 40) {
            if (within(d, 1, 2)) {
                wave(p - d, d, 0, 0, 0);
            } else if (within(s, 1, 2)) {
                wave(p - s, 0, s, 0, 0);
            } else {
                fallback();
            }
        } else if (r2 < 80 && within(s, 1, 2)) {
            wave(p - s, 0, s, 0, 0);
        } else {
            fallback();
        }
    } else if (a <= 630) {
        if (K > 0 && r < 50) {
            wave(1, 0, 0, 1, 0);
        } else if (D <= 0) {
            if (S <= 0) {
                wave(2, 0, 0, 0, 0);
            } else {
                wave(1, 0, 1, 0, 0);
            }
        } else if (S > 0 && draw(100) > 49) {
            wave(1, 0, 1, 0, 0);
        } else {
            wave(1, 1, 0, 0, 0);
        }
    } else if (K > 0 && r < 50) {
        wave(0, 0, 0, 1, 0);
    } else {
        // r is -1 here without a clock, or 50 to 99 with one. In the second case, with both other
        // kinds left, onePlaceWave() can give a shielded or a plain coin but no double one.
        onePlaceWave(r);
    }
}

void MiniGameWhackWavePlan::init40To50Info()
{
    const int a = draw(1000), r = draw(100);
    // Only the bomb quota steers this generator. Double and shielded coins come without a look at
    // their quotas, though they are still counted as issued.
    const bool bomb = remaining(bombQuota, bombIssued) > 0;
    // Four items up to 52, three up to 157, two up to 631, one above.
    if (a <= 52) {
        if (!bomb) {
            if (r < 40) {
                wave(2, 1, 1, 0, 0);
            } else if (r < 60) {
                wave(3, 0, 1, 0, 0);
            } else if (r < 80) {
                wave(3, 1, 0, 0, 0);
            } else {
                wave(0, 3, 1, 0, 0);
            }
        } else if (r < 30) {
            wave(3, 0, 0, 0, 1);
        } else if (r < 60) {
            wave(2, 1, 0, 0, 1);
        } else if (r < 80) {
            wave(1, 1, 1, 0, 1);
        } else {
            wave(0, 3, 1, 0, 0);
        }
    } else if (a <= 157) {
        if (!bomb) {
            if (r < 30) {
                wave(1, 1, 1, 0, 0);
            } else if (r < 50) {
                wave(2, 0, 1, 0, 0);
            } else if (r < 70) {
                wave(2, 1, 0, 0, 0);
            } else {
                wave(0, 2, 1, 0, 0);
            }
        } else if (draw(100) < 50) {
            wave(2, 0, 0, 0, 1);
        } else if (r < 60) {
            wave(1, 1, 0, 0, 1);
        } else if (r < 80) {
            wave(0, 1, 1, 0, 1);
        } else {
            wave(0, 2, 1, 0, 0);
        }
    } else if (a <= 631) {
        if (!bomb) {
            if (r < 33) {
                wave(0, 1, 1, 0, 0);
            } else if (r <= 65) {
                wave(1, 0, 1, 0, 0);
            } else {
                wave(1, 1, 0, 0, 0);
            }
        } else if (draw(100) < 50) {
            wave(1, 0, 0, 0, 1);
        } else if (r < 60) {
            wave(0, 1, 0, 0, 1);
        } else if (r < 80) {
            wave(0, 0, 1, 0, 1);
        } else {
            wave(1, 1, 0, 0, 0);
        }
    } else if (!bomb) {
        if (r < 33) {
            wave(1, 0, 0, 0, 0);
        } else if (r <= 65) {
            wave(0, 0, 1, 0, 0);
        } else {
            wave(0, 1, 0, 0, 0);
        }
    } else if (r < 50) {
        wave(0, 0, 0, 0, 1);
    } else if (r <= 65) {
        wave(0, 0, 1, 0, 0);
    } else {
        wave(0, 1, 0, 0, 0);
    }
}

void MiniGameWhackWavePlan::init50To60Info()
{
    const int a = draw(1000), r = draw(100);
    const int S = remaining(shieldQuota, shieldIssued);
    const int K = remaining(clockQuota, clockIssued);
    const int B = remaining(bombQuota, bombIssued);
    // The first test of every bracket of p places: a bomb, a clock, or one double coin.
    auto firstTest = [&](int p) {
        if (B > 0 && r < 50) {
            if (K > 0) {
                wave(p - 2, 0, 0, 1, 1);
            } else {
                wave(p - 1, 0, 0, 0, 1);
            }
        } else if (B <= 0 && r < 50 && K > 0) {
            wave(p - 1, 0, 0, 1, 0);
        } else if (B <= 0 && K <= 0 && r < 40 && S <= 0) {
            wave(p - 1, 1, 0, 0, 0);
        } else {
            return false;
        }
        return true;
    };
    // Four items up to 435, three up to 819, two up to 973, one above.
    if (a <= 435) {
        if (firstTest(4)) {
            return;
        }
        if (within(r, 40, 79) && S <= 0) {
            wave(2, 2, 0, 0, 0);
        } else if (within(S, 1, 3)) {
            if (r < 40) {
                wave(2, 1, 1, 0, 0);
            } else if (r < 80) {
                // Uses up all shielded coins left: S = 3 gives one coin and three shielded ones.
                // The range test on S keeps the coin count from going below 0.
                wave(4 - S, 0, S, 0, 0);
            } else {
                wave(3, 0, 1, 0, 0);
            }
        } else if (r < 50) {
            wave(2, 2, 0, 0, 0);
        } else if (r < 80) {
            // With no shielded coins left, lower values of r were settled above, so r from 80 to
            // 89 gives one coin and three double coins and 90 up four plain coins.
            wave(3, 1, 0, 0, 0);
        } else if (r < 90) {
            wave(1, 3, 0, 0, 0);
        } else {
            wave(4, 0, 0, 0, 0);
        }
    } else if (a <= 819) {
        if (firstTest(3)) {
            return;
        }
        if (within(r, 40, 89) && S <= 0) {
            wave(1, 2, 0, 0, 0);
        } else if (within(S, 1, 3)) {
            if (r < 60) {
                wave(1, 1, 1, 0, 0);
            } else if (r < 80) {
                // With S = 3 no plain coin is left over and all three items are shielded.
                wave(3 - S, 0, S, 0, 0);
            } else {
                wave(2, 0, 1, 0, 0);
            }
        } else if (r <= 49) {
            wave(1, 2, 0, 0, 0);
        } else if (r < 80) {
            wave(2, 1, 0, 0, 0);
        } else if (r < 90) {
            wave(0, 3, 0, 0, 0);
        } else {
            wave(3, 0, 0, 0, 0);
        }
    } else if (a <= 973) {
        if (firstTest(2)) {
            return;
        }
        if (within(r, 40, 89) && S <= 0) {
            wave(0, 2, 0, 0, 0);
        } else if (within(S, 1, 3)) {
            // Of the 100 values, 60 pair the shielded coin with a plain one and the rest with a
            // double one; one shielded coin is issued either way.
            if (r < 60) {
                wave(1, 0, 1, 0, 0);
            } else {
                wave(0, 1, 1, 0, 0);
            }
        } else if (r < 70) {
            wave(2, 0, 0, 0, 0);
        } else if (r < 90) {
            wave(1, 1, 0, 0, 0);
        } else {
            wave(0, 2, 0, 0, 0);
        }
    } else if (B > 0 && r < 50) {
        wave(0, 0, 0, 0, 1);
    } else if (B <= 0 && K > 0 && r < 50) {
        wave(0, 0, 0, 1, 0);
    } else if (within(r, 60, 79) && S <= 0) {
        wave(1, 0, 0, 0, 0);
    } else if (r < 60 && S <= 0) {
        wave(0, 1, 0, 0, 0);
    } else if (within(S, 1, 3)) {
        if (r < 70) {
            wave(0, 0, 1, 0, 0);
        } else {
            wave(1, 0, 0, 0, 0);
        }
    } else if (r > 69) {
        wave(0, 1, 0, 0, 0);
    } else {
        wave(1, 0, 0, 0, 0);
    }
}

void MiniGameWhackWavePlan::init60To70Info()
{
    const int a = draw(1000), r = draw(100);
    // No stage opens after second 55, so the bomb quota of the last one has to serve the rest of
    // the round. Once it is spent, the branches without bombs take over.
    const bool bomb = remaining(bombQuota, bombIssued) > 0;
    // Four items up to 567, three up to 794, two up to 930, one above. Larger waves are thus the
    // rule here, while in init10To20Info() single items are.
    if (a <= 567) {
        if (r < 50) {
            bomb ? wave(3, 0, 0, 0, 1) : wave(1, 2, 1, 0, 0);
        } else if (r < 80) {
            bomb ? wave(2, 1, 0, 0, 1) : wave(2, 1, 1, 0, 0);
        } else if (r < 90) {
            wave(1, 1, 2, 0, 0);
        } else {
            wave(4, 0, 0, 0, 0);
        }
    } else if (a <= 794) {
        if (bomb) {
            // While bombs are left, r below 80 brings one, and the last two branches bring none.
            if (r < 50) {
                wave(2, 0, 0, 0, 1);
            } else if (r < 80) {
                wave(1, 1, 0, 0, 1);
            } else if (r < 90) {
                wave(0, 1, 2, 0, 0);
            } else {
                wave(3, 0, 0, 0, 0);
            }
        } else if (r < 40) {
            wave(0, 2, 1, 0, 0);
        } else if (r < 70) {
            wave(1, 1, 1, 0, 0);
        } else if (r < 90) {
            wave(0, 1, 2, 0, 0);
        } else {
            wave(3, 0, 0, 0, 0);
        }
    } else if (a <= 930) {
        if (bomb) {
            // Here 70 of the 100 values bring a bomb: 50 with a plain coin and 20 with a double
            // one.
            if (r < 50) {
                wave(1, 0, 0, 0, 1);
            } else if (r < 70) {
                wave(0, 1, 0, 0, 1);
            } else {
                wave(1, 1, 0, 0, 0);
            }
        } else if (r < 43) {
            wave(1, 0, 1, 0, 0);
        } else if (r < 66) {
            wave(0, 1, 1, 0, 0);
        } else {
            wave(1, 1, 0, 0, 0);
        }
    } else if (bomb) {
        if (r < 50) {
            wave(0, 0, 0, 0, 1);
        } else if (r < 70) {
            // As the plan has it: nothing is written, one double coin and one bomb count.
            wave(-1, 1, 0, 0, 1);
        } else {
            wave(0, 0, 1, 0, 0);
        }
    } else if (r < 43) {
        wave(1, 0, 0, 0, 0);
    } else if (r < 66) {
        wave(0, 1, 0, 0, 0);
    } else {
        wave(0, 0, 1, 0, 0);
    }
}
