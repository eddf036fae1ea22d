// The device's sensors and screen as the game sees them: the accelerometer switch and the
// screen's dots per inch.
#pragma once

namespace eng {

class Device {
public:
    // Turns the accelerometer on or off. While off, no acceleration event is delivered.
    static void setAccelerometerEnabled(bool on);
    static bool isAccelerometerEnabled();
    // The reading interval is not kept: readings arrive only when injected.
    static void setAccelerometerInterval(float seconds);
    // Dots per inch of the screen (engine/render/Screen.h).
    static int getDPI();
};

}  // namespace eng
