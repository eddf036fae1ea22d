/*
 * Holds the presenters' platform-neutral behaviour: the delayed start interstitial and the
 * emptying of callbacks.
 */
#include "promokit/core/bridge/Showers.h"

#include "promokit/core/runtime/Schedule.h"

namespace tolvane {

void ScreenShower::show()
{
    const AppScreenItem item = getAppScreenItem();
    const float delay = item.getStartFullDelayTime();
    if (item.getFrame() != FrameType::StartFull || delay == 0.0f) {
        doShow();
        return;
    }
    static const char* const kTimer = "ScreenShowerDoShow";
    Schedule::getInstance()->schedule(
        [this] {
            // Removing the timer first keeps a throwing doShow() from leaving it armed. kTimer
            // needs no capture because it is static.
            Schedule::getInstance()->unschedule(kTimer);
            doShow();
        },
        delay, kTimer);
}

void BannerShower::destroy()
{
    didHide_.set(nullptr);
    didClick_.set(nullptr);
    didShow_.set(nullptr);
}

NativeShower* NativeShower::build()
{
    return nullptr;  // no native view on Android
}

void NativeShower::destroy()
{
    didShow_.set(nullptr);
    didHide_.set(nullptr);
    didClick_.set(nullptr);
}

}  // namespace tolvane
