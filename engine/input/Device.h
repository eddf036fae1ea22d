// The device's sensors and screen as the game sees them: the accelerometer switch and its
// reading interval, and the screen's dots per inch.
#pragma once

namespace eng {

class Device {
public:
    // Turns the accelerometer on or off. While off, no acceleration event is delivered.
    static void setAccelerometerEnabled(bool on);
    static bool isAccelerometerEnabled();
    // Seconds between two readings of a held sensor value (see Accelerometer::hold).
    // Values of 0 or below, or not a number, are ignored.
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
    // Dots per inch of the screen (engine/render/Screen.h).
    static int getDPI();
};

}  // namespace eng
