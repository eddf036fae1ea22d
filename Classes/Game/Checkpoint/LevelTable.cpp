// The table of the checkpoint levels, one line a level: each names the registration function
// that its folder's layer file defines (register<Folder>Level, which registers the level's
// opener under its level id). The checkpoint framework runs the table before it opens its
// first level and names no level itself; a level missing here opens in no checkpoint, which
// the test of the checkpoint table catches, and a line without its function does not link.
#include "Game/Checkpoint/CheckpointBase.h"

namespace qv {

#define QV_LEVEL(Folder)            \
    void register##Folder##Level(); \
    register##Folder##Level()

void registerCheckpointLevels()
{
    QV_LEVEL(FrogCrossRiver);
    QV_LEVEL(BuildTent);
    QV_LEVEL(CatchEarthworm);
    QV_LEVEL(MakeHammock);
    QV_LEVEL(CatchFruits);
    QV_LEVEL(Stargazing);
    QV_LEVEL(PrepareFood);
    QV_LEVEL(WashBucket);
    QV_LEVEL(BeLost);
    QV_LEVEL(PrepareFishing);
    QV_LEVEL(HarvestCarrots);
    QV_LEVEL(FightMosquitoes);
    QV_LEVEL(TakeTheStove);
    QV_LEVEL(WashCar);
    QV_LEVEL(Fishing);
    QV_LEVEL(BBQ);
    QV_LEVEL(CarRepairing);
}

#undef QV_LEVEL

}  // namespace qv
