// The screen's density. The host or a test sets it; Android's medium density by default.
#pragma once

namespace eng {

class Screen {
public:
    static constexpr int kDefaultDPI = 160;
    static int getDPI();
    // Values below 0 are stored as 0; callers that divide by the DPI must check for 0.
    static void setDPI(int dpi);
    static void reset() { setDPI(kDefaultDPI); }
};

}  // namespace eng
