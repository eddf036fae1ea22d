#pragma once
// Fixture of the tap and count-down levels' tests: the checkpoint fixture with a fixed run
// seed (so a round replays while its waves differ), the way into play (task intro, start
// event, count-down) and the timer bar's reading.
#include <string>

#include "engine/WidgetsMore.h"
#include "support/checkpoint_env.h"
#include "template/RandomSeed.h"

namespace checkpoint_test {

class ArcadeEnv : public CheckpointEnv {
protected:
    void SetUp() override
    {
        CheckpointEnv::SetUp();
        // A round whose waves put a worm and an apple in the timers' last seconds.
        qv::RandomSeed::setRunSeed(1013);
    }
    void TearDown() override
    {
        qv::RandomSeed::clearRunSeed();
        CheckpointEnv::TearDown();
    }

    // Opens the checkpoint and leaves the task intro; false when there is no level.
    bool enter(int checkpointId)
    {
        qv::CheckpointBase* cp = open(checkpointId);
        if (cp == nullptr || cp->getLevelLayer() == nullptr) return false;
        leaveTaskIntro();
        return true;
    }
    // Steps until the count-down has ended (at most `limit` seconds); false when it did not.
    bool waitForCountDown(float limit = 10.0f)
    {
        for (float t = 0; t < limit && eventCount("CountDownOverEvent") == 0; t += 0.05f) wait(0.05f);
        return eventCount("CountDownOverEvent") == 1;
    }
    // Steps until the result screen shows (at most `limit` seconds).
    bool waitForResult(float limit)
    {
        for (float t = 0; t < limit && !congratulationShown(); t += 0.05f) wait(0.05f);
        return congratulationShown();
    }
    static float percentOf(const std::string& bar)
    {
        auto* loading = dynamic_cast<eng::ui::LoadingBar*>(find(bar));
        return loading != nullptr ? loading->getPercent() : -1;
    }
    static bool won() { return checkpoint() != nullptr && checkpoint()->getCongratulationLayer()->getSpineShow(); }
};

}  // namespace checkpoint_test
