/*
 * Passes injected accelerometer readings to the Director's event dispatcher and backs the Device
 * calls. The switch in Device and the check in inject() share one flag on the single instance.
 */
#include "engine/input/Accelerometer.h"

#include "engine/Director.h"
#include "engine/input/Device.h"
#include "engine/render/Screen.h"

namespace eng {

Accelerometer* Accelerometer::getInstance()
{
    static Accelerometer instance;
    return &instance;
}

bool Accelerometer::inject(const Acceleration& reading)
{
    if (!enabled_) return false;
    // Counted before dispatch, so a listener that asks for the count sees its own reading
    // included.
    ++delivered_;
    EventAcceleration event(reading);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    return true;
}

void Accelerometer::reset()
{
    enabled_ = false;
    delivered_ = 0;
}

void Device::setAccelerometerEnabled(bool on)
{
    Accelerometer::getInstance()->enabled_ = on;
}
bool Device::isAccelerometerEnabled()
{
    return Accelerometer::getInstance()->enabled_;
}
void Device::setAccelerometerInterval(float) {}
int Device::getDPI()
{
    return Screen::getDPI();
}

}  // namespace eng
