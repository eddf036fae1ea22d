/*
 * Keeps the runner's current speed and changes it gradually through steps registered with the
 * scheduler. standardSpeed is the lasting base, while speed is the value in force and may leave
 * the base for a time after a pick-up. Each step runs under its own key, stops itself on reaching
 * its goal and can be cancelled by that key. A pick-up goes through three stages: a ramp away from
 * the base, a wait, and a ramp back.
 */
#include "MiniGames/Parkour/MiniSpeedService.h"

#include <cmath>

#include "Game/GameDefine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
MiniSpeedService* g_instance = nullptr;

const char* const kAdd = "addSpeed";
const char* const kSubtract = "subtractSpeed";
const char* const kPropUp = "propUpSpeed";
const char* const kPropDown = "propDownSpeed";
const char* const kRestoreUp = "restoreUpSpeed";
const char* const kRestoreDown = "restoreDownSpeed";
const char* const kRestoreUpLater = "restoreUpSpeedLater";
const char* const kRestoreDownLater = "restoreDownSpeedLater";
}  // namespace

MiniSpeedService* MiniSpeedService::getInstance()
{
    if (g_instance == nullptr) {
        g_instance = new MiniSpeedService();
        g_instance->init();
        g_instance->restart();
    }
    return g_instance;
}

void MiniSpeedService::destroyInstance()
{
    if (g_instance == nullptr) {
        return;
    }
    // The global pointer is cleared first, so a later getInstance builds a new service. The steps
    // are stopped before the release because their callbacks hold a plain pointer to this object.
    MiniSpeedService* gone = g_instance;
    g_instance = nullptr;
    gone->stopAllSpeed();
    gone->release();
}

bool MiniSpeedService::hasInstance()
{
    return g_instance != nullptr;
}

float MiniSpeedService::increment(float dt)
{
    // Rounded to whole units: with sizeScale 1 and a frame of 1/60 second, 2.08 becomes 2.
    return std::round(125 * sizeScale * dt);
}

void MiniSpeedService::restart()
{
    standardSpeed = 200 * sizeScale;
    speed = standardSpeed;
}

void MiniSpeedService::run(const char* key, void (MiniSpeedService::*step)(float), float delay)
{
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // Removing the old entry first leaves one step per key and lets a restart take the new delay.
    // Interval 0 makes the step run every frame.
    scheduler->unschedule(key, this);
    scheduler->schedule([this, step](float dt) { (this->*step)(dt); }, this, 0, eng::kRepeatForever, delay, stepsPaused,
                        key);
}

void MiniSpeedService::stop(const char* key)
{
    eng::Director::getInstance()->getScheduler()->unschedule(key, this);
}

void MiniSpeedService::startAddSpeed()
{
    run(kAdd, &MiniSpeedService::addSpeed);
}

void MiniSpeedService::startSubtractSpeed()
{
    run(kSubtract, &MiniSpeedService::subtractSpeed);
}

void MiniSpeedService::addSpeed(float dt)
{
    // standardSpeed changes only once the target is reached; raising it earlier would push the
    // target ahead on every frame. With sizeScale 1 one run goes from 200 to 225, and at 300 no
    // further rise happens.
    const float target = standardSpeed + 25 * sizeScale;
    if (standardSpeed >= 300 * sizeScale) {
        stop(kAdd);
        return;
    }
    if (speed < target) {
        speed += increment(dt);
    }
    if (speed >= target) {
        speed = target;
        standardSpeed = target;
        stop(kAdd);
    }
}

void MiniSpeedService::subtractSpeed(float dt)
{
    const float target = standardSpeed - 25 * sizeScale;
    if (standardSpeed <= 300 * sizeScale) {
        stop(kSubtract);
        return;
    }
    if (speed > target) {
        speed -= increment(dt);
    }
    if (speed <= target) {
        speed = target;
        standardSpeed = target;
        stop(kSubtract);
    }
}

// Covers the waiting timers as well as the ramps, so a restore left over from an earlier pick-up
// cannot pull against a new one.
void MiniSpeedService::stopPickUpSteps()
{
    for (const char* key : {kPropUp, kPropDown, kRestoreUp, kRestoreDown, kRestoreUpLater, kRestoreDownLater}) {
        stop(key);
    }
}

void MiniSpeedService::startUpSpeed()
{
    stopPickUpSteps();
    run(kPropUp, &MiniSpeedService::propUpSpeed);
}

void MiniSpeedService::startDownSpeed()
{
    stopPickUpSteps();
    run(kPropDown, &MiniSpeedService::propDownSpeed);
}

void MiniSpeedService::propUpSpeed(float dt)
{
    const float top = standardSpeed + 50 * sizeScale;
    speed += increment(dt);
    if (speed < top) {
        return;
    }
    // Cuts off any overshoot. With sizeScale 1 and a base of 200 the speed holds at 250 for three
    // seconds before the restore starts.
    speed = top;
    stop(kPropUp);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // A single delayed call with its own key, which lets stopPickUpSteps cancel the wait.
    scheduler->schedule([this](float) { run(kRestoreUp, &MiniSpeedService::restoreUpSpeed); }, this, 0, 0, 3.0f,
                        stepsPaused, kRestoreUpLater);
}

void MiniSpeedService::propDownSpeed(float dt)
{
    const float bottom = standardSpeed - 50 * sizeScale;
    speed -= increment(dt);
    if (speed > bottom) {
        return;
    }
    // The mirror of propUpSpeed: a base of 200 gives 150 at sizeScale 1, held for the same three
    // seconds.
    speed = bottom;
    stop(kPropDown);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    scheduler->schedule([this](float) { run(kRestoreDown, &MiniSpeedService::restoreDownSpeed); }, this, 0, 0, 3.0f,
                        stepsPaused, kRestoreDownLater);
}

void MiniSpeedService::restoreUpSpeed(float dt)
{
    if (dt > 1.0f) {
        return;  // a long stall: no jump in speed
    }
    speed -= increment(dt);
    // Compares with the base as it is now, so a base raised during the pick-up is where the speed
    // settles.
    if (speed <= standardSpeed) {
        speed = standardSpeed;
        stop(kRestoreUp);
    }
}

void MiniSpeedService::restoreDownSpeed(float dt)
{
    if (dt > 1.0f) {
        return;
    }
    speed += increment(dt);
    if (speed >= standardSpeed) {
        speed = standardSpeed;
        stop(kRestoreDown);
    }
}

void MiniSpeedService::pauseSteps()
{
    // Pausing the target halts the steps already scheduled; the flag makes those scheduled during
    // the pause start paused as well.
    stepsPaused = true;
    eng::Director::getInstance()->getScheduler()->pauseTarget(this);
}

void MiniSpeedService::resumeSteps()
{
    stepsPaused = false;
    eng::Director::getInstance()->getScheduler()->resumeTarget(this);
}

void MiniSpeedService::stopAllSpeed()
{
    // standardSpeed is left as it was; restart() sets both values again.
    speed = 0;
    for (const char* key : {kAdd, kSubtract}) {
        stop(key);
    }
    stopPickUpSteps();
}
