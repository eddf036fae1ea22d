#include "engine/input/Accelerometer.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/input/Device.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
const char* const kHoldKey = "eng.accelerometer.hold";
}

Accelerometer* Accelerometer::getInstance()
{
    static Accelerometer instance;
    return &instance;
}

Acceleration Accelerometer::fromDeviceReading(double ax, double ay, double az, double timestamp)
{
    Acceleration a;
    a.x = -ax / kStandardGravity;
    a.y = -ay / kStandardGravity;
    a.z = -az / kStandardGravity;
    a.timestamp = timestamp;
    return a;
}

bool Accelerometer::inject(const Acceleration& reading)
{
    if (!enabled_) return false;
    last_ = reading;
    ++delivered_;
    EventAcceleration event(reading);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    return true;
}

bool Accelerometer::injectDeviceReading(double ax, double ay, double az, double timestamp)
{
    return inject(fromDeviceReading(ax, ay, az, timestamp));
}

void Accelerometer::hold(const Acceleration& reading)
{
    held_ = reading;
    holding_ = true;
    reschedule();
}

void Accelerometer::releaseHold()
{
    holding_ = false;
    reschedule();
}

void Accelerometer::setEnabled(bool on)
{
    enabled_ = on;
    reschedule();
}

void Accelerometer::setInterval(float seconds)
{
    if (!(seconds > 0) || std::isinf(seconds)) return;
    interval_ = seconds;
    if (scheduled_) {
        // A new interval starts counting from now.
        Director::getInstance()->getScheduler()->unschedule(kHoldKey, this);
        scheduled_ = false;
    }
    reschedule();
}

void Accelerometer::reschedule()
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    bool want = enabled_ && holding_;
    // The Director's reset drops every timer; trust the scheduler over our flag.
    scheduled_ = scheduled_ && scheduler->isScheduled(kHoldKey, this);
    if (want && !scheduled_) {
        scheduler->schedule([this](float dt) { tick(dt); }, this, interval_, false, kHoldKey);
        scheduled_ = true;
    } else if (!want && scheduled_) {
        scheduler->unschedule(kHoldKey, this);
        scheduled_ = false;
    }
}

void Accelerometer::tick(float)
{
    if (!enabled_ || !holding_) return;
    Acceleration reading = held_;
    held_.timestamp += interval_;
    inject(reading);
}

void Accelerometer::reset()
{
    holding_ = false;
    enabled_ = false;
    reschedule();
    interval_ = 1.0f / 60.0f;
    held_ = Acceleration();
    last_ = Acceleration();
    delivered_ = 0;
}

void Device::setAccelerometerEnabled(bool on)
{
    Accelerometer::getInstance()->setEnabled(on);
}
bool Device::isAccelerometerEnabled()
{
    return Accelerometer::getInstance()->enabled_;
}
void Device::setAccelerometerInterval(float seconds)
{
    Accelerometer::getInstance()->setInterval(seconds);
}
float Device::getAccelerometerInterval()
{
    return Accelerometer::getInstance()->interval_;
}
int Device::getDPI()
{
    return Screen::getDPI();
}

}  // namespace eng
