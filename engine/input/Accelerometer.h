// The accelerometer stand-in. Readings reach the game as EventAcceleration through the
// Director's event dispatcher, each axis in units of g with the device's sign inverted.
#pragma once
#include "engine/Event.h"

namespace eng {

constexpr double kStandardGravity = 9.80665;

class Accelerometer {
public:
    static Accelerometer* getInstance();

    // A raw device reading in m/s^2 turned into the engine's units: each axis divided by
    // standard gravity, sign inverted.
    static Acceleration fromDeviceReading(double ax, double ay, double az, double timestamp = 0);

    // Delivers one reading now, on the calling thread (the engine's, as the dispatcher
    // expects). Nothing happens (false) while the accelerometer is off.
    bool inject(const Acceleration& reading);
    bool injectDeviceReading(double ax, double ay, double az, double timestamp = 0);

    // Holds a reading, as a sensor that keeps reporting the same value: while the
    // accelerometer is on, it is delivered once every interval of engine time (driven by the
    // Director's scheduler), its timestamp advancing by the interval each time.
    void hold(const Acceleration& reading);
    // Stops reporting the held reading.
    void releaseHold();
    bool isHolding() const { return holding_; }

    // Number of readings delivered since the last reset, and the last one.
    unsigned long long deliveredCount() const { return delivered_; }
    const Acceleration& lastDelivered() const { return last_; }

    // Back to the start state: off, interval 1/60 s, nothing held, counters cleared.
    void reset();

private:
    friend class Device;
    Accelerometer() = default;
    void setEnabled(bool on);
    void setInterval(float seconds);
    void reschedule();
    void tick(float dt);

    bool enabled_ = false;
    float interval_ = 1.0f / 60.0f;
    bool holding_ = false;
    bool scheduled_ = false;
    Acceleration held_;
    Acceleration last_;
    unsigned long long delivered_ = 0;
};

}  // namespace eng
