// The accelerometer stand-in. Readings reach the game as EventAcceleration through the
// Director's event dispatcher, each axis in units of g with the device's sign inverted.
#pragma once
#include "engine/Event.h"

namespace eng {

class Accelerometer {
public:
    static Accelerometer* getInstance();

    // Delivers one reading now, on the calling thread (the engine's, as the dispatcher
    // expects). Nothing happens (false) while the accelerometer is off.
    bool inject(const Acceleration& reading);

    // Number of readings delivered since the last reset.
    unsigned long long deliveredCount() const { return delivered_; }

    // Back to the start state: off, counter cleared.
    void reset();

private:
    friend class Device;
    Accelerometer() = default;

    bool enabled_ = false;
    unsigned long long delivered_ = 0;
};

}  // namespace eng
