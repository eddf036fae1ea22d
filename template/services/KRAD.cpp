#include "template/services/KRAD.h"

#include "template/jni/KRJni.h"

// The Java ad layer is absent on this platform: commands reach nobody and queries answer
// with the neutral value a failed Java look-up gives. Each call is noted for callers' checks.

namespace {
std::string flag(bool on)
{
    return on ? "true" : "false";
}
}  // namespace

void KRAD::loadAD()
{
    KRJavaCallLog::record("loadAD");
}
void KRAD::cacheInterstritial()
{
    KRJavaCallLog::record("cacheInterstritial");
}

float KRAD::getAdHeight()
{
    // Java's height (0 without an ad network) converted to window points.
    KRJavaCallLog::record("getAdHeight");
    return 0.0f;
}

void KRAD::showMCAdStickee(bool show, int position)
{
    KRJavaCallLog::record("showMCAdStickee", {flag(show), std::to_string(position)});
}

void KRAD::pauseMCAdStickee()
{
    KRJavaCallLog::record("pauseMCAdStickee");
}
void KRAD::resumeMCAdStickee()
{
    KRJavaCallLog::record("resumeMCAdStickee");
}
void KRAD::pauseNativeAD()
{
    KRJavaCallLog::record("pauseNativeAD");
}
void KRAD::resumeNativeAD()
{
    KRJavaCallLog::record("resumeNativeAD");
}
void KRAD::hideNativeAD()
{
    KRJavaCallLog::record("hideNativeAD");
}

bool KRAD::hasNativeAD()
{
    KRJavaCallLog::record("hasNativeAD");
    return false;
}

void KRAD::setInnerNativeTokens(const std::string& first, const std::string& second)
{
    KRJavaCallLog::record("setInnerNativeTokens", {first, second});
}
