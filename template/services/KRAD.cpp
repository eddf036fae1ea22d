/*
 * Passes ad requests on to the Java bridge, adding configuration switches, a unit conversion and
 * analytics events where the native side has a say. The one part with state is the start
 * interstitial: showStartInterstritial queues completions under a mutex, the end report is moved
 * to the engine's thread, and runStartCompletions empties the queue there. The other methods keep
 * nothing between calls.
 */
#include "template/services/KRAD.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "promokit/core/bridge/QelvoGameShow.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAnalytics.h"

void KRAD::loadAD()
{
    loadADJNI();
}
void KRAD::removeAD()
{
    removeADJNI();
}
void KRAD::cacheInterstritial()
{
    cacheInterstritialJNI();
}
void KRAD::showTJ()
{
    showTJJNI();
}
void KRAD::tapjoyActionComplete()
{
    tapjoyActionCompleteJNI();
}
void KRAD::willShowInterstitlal()
{
    willShowInterstitlalJNI();
}
void KRAD::willShowADToGetBonus()
{
    willShowADToGetBonusJNI();
}
void KRAD::setWillPausingAllAdsOnNativeShow()
{
    setWillPausingAllAdsOnNativeShowJNI();
}
void KRAD::showAD(bool first, bool second, int value)
{
    showADJNI(first, second, value);
}

float KRAD::getAdHeight()
{
    const float pixels = getAdHeightJNI();
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (view == nullptr) return 0.0f;
    const float frameHeight = view->getFrameSize().height;
    // The negated comparison also catches NaN, which "<= 0" would let through to the division.
    if (!(frameHeight > 0.0f)) return 0.0f;
    // 100 pixels on a frame 1280 high, with a window height of 640, give 50 design units.
    return pixels * director->getWinSize().height / frameHeight;
}

bool KRAD::isStickeeReady()
{
    return AppConfig::getInstance()->getIsStickee() && isStickeeReadyJNI();
}

void KRAD::showMCAdStickee(bool show, int position)
{
    showMCAdStickeeJNI(show, position);
}
// Makes the same Java call as showMCAdStickee. Neither looks at the configuration's stickee
// switch, which is read in isStickeeReady.
void KRAD::showMCAdStickeeDirectly(bool show, int position)
{
    showMCAdStickeeJNI(show, position);
}
void KRAD::pauseMCAdStickee()
{
    pauseMCAdStickeeJNI();
}
void KRAD::resumeMCAdStickee()
{
    resumeMCAdStickeeJNI();
}

void KRAD::showBanner(float showTime, bool show, bool flag, int isScreenBanner, const char* screen, const char* token)
{
    showBannerJNI(showTime, show, flag, isScreenBanner, screen, token);
}

bool KRAD::hasVideoOnly()
{
    return isVideoOnlyReadyJNI();
}
void KRAD::showVideoOnly()
{
    showVideoOnlyJNI("");
}
bool KRAD::hasChartboostOnly()
{
    return hasChartboostOnlyJNI();
}
bool KRAD::hasADMobInterstitialOnly()
{
    return hasADMobInterstitialOnlyJNI();
}
bool KRAD::hasQelvoInterstitialOnly()
{
    return hasQelvoInterstitialOnlyJNI();
}
void KRAD::showChartboostOnly(const char* location)
{
    showChartboostOnlyJNI(location);
}
void KRAD::showADMobInterstitialOnly(const char* location)
{
    showADMobInterstitialOnlyJNI(location);
}
void KRAD::showQelvoInterstitialOnly()
{
    showQelvoInterstitialOnlyJNI();
}

bool KRAD::hasInterstitialGroupOnly()
{
    // An absent setting counts as off, so no network is asked until the configuration turns the
    // group on.
    if (!AppConfig::getInstance()->getGameFunctionSettingBool("ShowInterstritialOnly", false)) {
        return false;
    }
    return hasADMobInterstitialOnly() || hasChartboostOnly() || hasQelvoInterstitialOnly();
}

// Goes through showInterstritialOnly so that the event is sent here too, with "Undefine" in place
// of a placement.
void KRAD::showInterstitialGroupOnly()
{
    showInterstritialOnly("Undefine", "");
}

void KRAD::showInterstritial(const std::string& placement, const char* location)
{
    // Sent before the Java call, so it counts attempts to show, whether or not an ad appears.
    KRAnalytics::onEvent("AD_WillShowInterstritial", {{"ShowTime", placement}}, 3);
    showInterstritialJNI(location);
}

void KRAD::showInterstritialOnly(const std::string& placement, const char* location)
{
    KRAnalytics::onEvent("AD_WillShowInterstritialOnly", {{"ShowTime", placement}}, 3);
    showInterstritialOnlyJNI(location);
}

bool KRAD::hasNativeAD()
{
    return hasNativeADJNI();
}
void KRAD::showNativeAD(const std::string& theme, float x, float y, float width, float height, const char* token)
{
    showNativeADJNI(theme.c_str(), x, y, width, height, token);
}
void KRAD::pauseNativeAD()
{
    pauseNativeADJNI();
}
void KRAD::resumeNativeAD()
{
    resumeNativeADJNI();
}
void KRAD::hideNativeAD()
{
    hideNativeADJNI();
}
void KRAD::setInnerNativeTokens(const std::string& first, const std::string& second)
{
    setInnerNativeTokensJNI(first.c_str(), second.c_str());
}

namespace {

// Completions waiting for the kit's start interstitial. While one of ours is pending the
// later ones wait with it (the kit would drop them); the kit may report the end on another
// thread, so they all run once, on the engine's thread, when the pending one ends.
struct StartRequests {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
    bool pending = false;
};

StartRequests& startRequests()
{
    // Never deleted, so the mutex is still valid for a report that arrives while static objects
    // are being destroyed.
    static StartRequests* requests = new StartRequests();  // kit threads may report late
    return *requests;
}

void runStartCompletions()
{
    std::vector<std::function<void()>> done;
    {
        std::lock_guard<std::mutex> lock(startRequests().mutex);
        // Taking the queue and clearing pending happen under one lock, so a new request either
        // belongs to this batch or starts the next one.
        done.swap(startRequests().waiting);
        startRequests().pending = false;
    }
    // The completions run after the lock is released: one that calls showStartInterstritial again
    // would otherwise lock a mutex its own thread already holds.
    for (const auto& fn : done) {
        if (fn) fn();
    }
}

}  // namespace

void KRAD::showStartInterstritial(const std::function<void()>& done)
{
    if (!AppConfig::getInstance()->getIsStartInterstitial()) {
        if (done) done();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(startRequests().mutex);
        // Queued before the pending test and under the same lock, so a request that returns early
        // is sure to be in the batch of the pending one. Requests A, B and C made while A is
        // pending lead to one kit call and three completions, in that order. An empty function is
        // queued too and skipped when the batch runs.
        startRequests().waiting.push_back(done);
        if (startRequests().pending) return;
        startRequests().pending = true;
    }
    if (!QelvoGameShow::isStartInterstitialShowed()) {
        KRAnalytics::onEvent("AD_WillShowStartInterstritial", {}, 3);
    }
    // Copies of finish share this flag, so the kit's copy and the direct call below count as one.
    // The exchange returns the old value, and only the caller that sees false schedules the batch.
    // Without it, a second report could end a later request too early.
    auto fired = std::make_shared<std::atomic<bool>>(false);
    const auto finish = [fired] {
        if (fired->exchange(true)) return;
        eng::Director::getInstance()->getScheduler()->runOnEngineThread(runStartCompletions);
    };
    // The kit already has one pending (Java asked for its own): it will never call this request
    // back, and nothing shows for it, so it ends as a start interstitial not shown.
    if (!QelvoGameShow::showStartInterstitial(finish, "")) finish();
}
