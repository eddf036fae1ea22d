#include "template/KRAD.h"

// The Java ad layer is absent on this platform: commands reach nobody and queries answer
// with the neutral value a failed Java look-up gives.

void KRAD::loadAD() {}
void KRAD::cacheInterstritial() {}

float KRAD::getAdHeight()
{
    // Java's height converted to window points; Java reports none here.
    return 0.0f;
}

void KRAD::showMCAdStickee(bool, int) {}
void KRAD::pauseMCAdStickee() {}
void KRAD::resumeMCAdStickee() {}
void KRAD::pauseNativeAD() {}
void KRAD::resumeNativeAD() {}
void KRAD::hideNativeAD() {}
bool KRAD::hasNativeAD() { return false; }
void KRAD::setInnerNativeTokens(const std::string&, const std::string&) {}
