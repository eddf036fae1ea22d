#pragma once
// Thin layer over the Java side's ad calls. Without a Java side nothing is shown and every
// readiness query answers false.

#include <string>

class KRAD {
public:
    static void loadAD();
    static void cacheInterstritial();
    // Banner height in window points (0 while Java reports none).
    static float getAdHeight();
    // Shows or hides the floating stickee directly, reading no setting.
    static void showMCAdStickee(bool show, int position);
    static void pauseMCAdStickee();
    static void resumeMCAdStickee();
    static void pauseNativeAD();
    static void resumeNativeAD();
    static void hideNativeAD();
    static bool hasNativeAD();
    static void setInnerNativeTokens(const std::string& first, const std::string& second);
};
