/*
 * Turns each main-loop call into a measured time step and hands it to the scheduler. The mutex
 * covers only the clock bookkeeping, so it is free again by the time timers and queued functions
 * run.
 */
#include "promokit/core/runtime/MainLoop.h"

#include "promokit/core/runtime/Schedule.h"

namespace tolvane {

MainLoop* MainLoop::getInstance()
{
    static MainLoop* instance = new MainLoop(*Schedule::getInstance());
    return instance;
}

MainLoop::MainLoop(Schedule& schedule, std::shared_ptr<const KitClock> clock)
    : schedule_(schedule), clock_(std::move(clock))
{}

float MainLoop::nextStep()
{
    const auto clock = clock_ ? clock_ : kitClock();
    double now = 0.0;
    Lock lock(mutex_);
    if (!clock->monotonicSeconds(now)) {
        lastStep_ = 0.0f;
        return lastStep_;
    }
    // The exchange consumes the request, so it zeroes a single step; when the clock could not be
    // read above, the request stays pending for the next successful reading.
    const bool restarting = restart_.exchange(false);
    if (!havePrevious_ || restarting) {
        lastStep_ = 0.0f;
    } else {
        const double step = now - previous_;
        lastStep_ = step > 0.0 ? static_cast<float>(step) : 0.0f;
    }
    havePrevious_ = true;
    previous_ = now;
    return lastStep_;
}

float MainLoop::tick()
{
    const float step = nextStep();
    schedule_.update(step);
    return step;
}

void MainLoop::restart()
{
    restart_.store(true);
}

float MainLoop::getLastStep() const
{
    Lock lock(mutex_);
    return lastStep_;
}

}  // namespace tolvane
