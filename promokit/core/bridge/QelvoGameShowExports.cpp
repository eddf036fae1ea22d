// Java's QelvoGameShow natives: each converts its Java arguments, calls the facade (or a
// presenter) and converts the result back. Nothing is thrown to Java: a C++ exception gives
// false, 0 or the empty string. (The main-loop, pause, resume and context natives live with
// the runtime.)
#include <jni.h>

#include "promokit/core/bridge/AndroidDelegate.h"
#include "promokit/core/bridge/QelvoGameShow.h"
#include "promokit/core/bridge/Showers.h"
#include "promokit/core/runtime/JniHelper.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/requests/AppConfigManager.h"

namespace {

// Gives the facade a std::string of its own, so queued work does not hold on to a Java reference
// that ends with the native call.
std::string in(JNIEnv* env, jstring s)
{
    return TLJniHelper::jstring2string(env, s);
}

jstring out(JNIEnv* env, const std::string& s)
{
    return TLJniHelper::newString(env, s);
}

// Spells out the two JNI constants, so Java sees exactly 0 or 1.
jboolean b(bool v)
{
    return v ? JNI_TRUE : JNI_FALSE;
}

// The JSON of the current native item, or the empty text when there is none.
std::string nativeItemText()
{
    // The same copy is tested and serialised, so the text cannot describe a different item from
    // the one found present.
    const tolvane::AppNativeItem item = QelvoGameShow::getNativeItem();
    return item.getPackage().empty() ? std::string() : item.serialize();
}

// A click on the Java banner: the presenter's click callback with the item it holds, on the
// kit's main thread like every other view report.
void clickBanner()
{
    // Runs the callback that cacheBanner() stored on the presenter. That callback raises
    // didClickBanner and reports the click to the controller.
    tolvane::BannerShower* banner = tolvane::BannerShower::getInstance();
    auto callback = banner->getDidClickCallBack();
    // With no callback set, calling it would throw, so the click is dropped.
    if (!callback) {
        return;
    }
    // Copied at the moment of the click. If the rotation moves from item A to item B before the
    // queued function runs, the click still counts for A.
    const tolvane::AppBannerItem item = banner->getItem();
    tolvane::Schedule::getInstance()->performFunctionInMainThread([callback, item] { callback(item); });
}

}  // namespace

extern "C" {

// The Java VM binds these functions by symbol name: package, class and method joined with
// underscores. Renaming one, or the Java method behind it, breaks the link when Java calls it.
// This one passes the process-wide delegate, so a repeated start keeps the same receiver.
JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_start(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::startWithDelegate(AndroidDelegate::getInstance()));
    } catch (...) {
        return JNI_FALSE;
    }
}

// The spelling of the method name is part of the bound symbol and has to match the Java
// declaration. False also means that didFailedToShowInterstitial was raised, unless an exception
// cut the call short.
JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_willShowInterstitlal(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::willShowInterstitlal());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheInterstitial(JNIEnv*, jclass)
{
    try {
        // Only queues the fetch, so Java learns of a ready item by asking hasInterstitial() later.
        QelvoGameShow::cacheInterstitial();
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_hasInterstitial(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::hasInterstitial());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_showInterstitial(JNIEnv* env, jclass,
                                                                                   jstring location)
{
    try {
        // The text is converted inside the try block, so a failure in the conversion is caught
        // along with one in the facade.
        QelvoGameShow::showInterstitial(in(env, location));
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_isInterstitialCheckEnable(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::isInterstitialCheckEnable());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT jint JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getInterstitialDownloadMode(JNIEnv*, jclass)
{
    try {
        return QelvoGameShow::getInterstitialDownloadMode();
    } catch (...) {
        // Java cannot tell this 0 from a mode whose number is 0.
        return 0;
    }
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_isInterstitialEnable(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::isInterstitialEnable());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setInterstitialEnable(JNIEnv*, jclass,
                                                                                        jboolean enable)
{
    try {
        // Any nonzero jboolean counts as true, not just JNI_TRUE.
        QelvoGameShow::setInterstitialEnable(enable != JNI_FALSE);
    } catch (...) {}
}

// True can mean that the first start is still open, not only that a screen was shown in this run.
JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_isStartInterstitialShowed(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::isStartInterstitialShowed());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_enableStartInterstitialFirstStart(JNIEnv*, jclass)
{
    try {
        QelvoGameShow::enableStartInterstitialFirstStart();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_showStartInterstitial(JNIEnv* env, jclass,
                                                                                        jstring location)
{
    try {
        // The facade's result is not handed to Java. Java learns of the end through the
        // completion, which calls back into the Java class; a call made while another is pending
        // gets no callback of its own.
        QelvoGameShow::showStartInterstitial(AndroidDelegate::startInterstitialCompletion(), in(env, location));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheStickee(JNIEnv*, jclass)
{
    try {
        QelvoGameShow::cacheStickee();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_showStickeeNative(JNIEnv* env, jclass, jint position,
                                                                                    jstring location)
{
    try {
        // The position passes through unchanged, so 100 from Java means "keep the last one" here
        // too.
        QelvoGameShow::showStickee(position, in(env, location));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_hideStickee(JNIEnv*, jclass)
{
    try {
        QelvoGameShow::hideStickee();
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getStickeeIsShowing(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::getStickeeIsShowing());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_pauseStickee(JNIEnv*, jclass)
{
    try {
        // Pauses do not nest: however many pause calls came before, one resume ends the pause.
        QelvoGameShow::pauseStickee();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_resumeStickee(JNIEnv*, jclass)
{
    try {
        // Has no effect unless a pause came before, so Java may call it on each return to the
        // foreground.
        QelvoGameShow::resumeStickee();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheAlert(JNIEnv*, jclass)
{
    try {
        QelvoGameShow::cacheAlert();
    } catch (...) {}
}

// The check to make before reading the alert getters below, which give 0 or empty texts when there
// is no alert.
JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_hasAlert(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::hasAlert());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT jint JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getQelvoAlertDataTag(JNIEnv*, jclass)
{
    try {
        // Java has no unsigned int, so a tag above 2147483647 arrives negative: 4294967295 becomes
        // -1 with the same bits.
        return static_cast<jint>(QelvoGameShow::getQelvoAlertData().tag);
    } catch (...) {
        return 0;
    }
}

// Each alert getter asks the facade for the current alert again and picks one field from it;
// nothing is kept between the calls.
JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getQelvoAlertDataPackage(JNIEnv* env, jclass)
{
    try {
        return out(env, QelvoGameShow::getQelvoAlertData().package);
    } catch (...) {
        // Returns an empty Java string instead of null, so an exception looks to Java like an
        // alert without this text.
        return out(env, std::string());
    }
}

JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getQelvoAlertDataImageURL(JNIEnv* env, jclass)
{
    try {
        return out(env, QelvoGameShow::getQelvoAlertData().imageURL);
    } catch (...) {
        return out(env, std::string());
    }
}

JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getQelvoAlertDataStoreURL(JNIEnv* env, jclass)
{
    try {
        return out(env, QelvoGameShow::getQelvoAlertData().storeURL);
    } catch (...) {
        return out(env, std::string());
    }
}

JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getQelvoAlertDataName(JNIEnv* env, jclass)
{
    try {
        return out(env, QelvoGameShow::getQelvoAlertData().name);
    } catch (...) {
        return out(env, std::string());
    }
}

JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getQelvoAlertDataDescription(JNIEnv* env, jclass)
{
    try {
        return out(env, QelvoGameShow::getQelvoAlertData().description);
    } catch (...) {
        return out(env, std::string());
    }
}

// Java draws the dialog itself, so it has to report the show here; without that the controller
// does not count it and didDisplayAlert is not raised.
JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setAlertIsPresented(JNIEnv* env, jclass,
                                                                                      jstring location, jboolean counts)
{
    try {
        QelvoGameShow::setAlertIsPresented(in(env, location), counts != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setAlertIsClicked(JNIEnv*, jclass)
{
    try {
        // Takes no arguments, because the facade attributes the click to the alert presented last.
        // The presented report therefore has to come first.
        QelvoGameShow::setAlertIsClicked();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheBanner(JNIEnv*, jclass)
{
    try {
        // Also stores the click callback that setBannerIsClicked needs, so it has to run before
        // banner clicks can count.
        QelvoGameShow::cacheBanner();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_showBanner(JNIEnv* env, jclass, jstring location)
{
    try {
        QelvoGameShow::showBanner(in(env, location));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_hideBanner(JNIEnv*, jclass, jboolean flag)
{
    try {
        QelvoGameShow::hideBanner(flag != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setBannerPos(JNIEnv*, jclass, jboolean flag,
                                                                               jint value)
{
    try {
        // Both values go to the controller unchanged, and from there to the banner view.
        QelvoGameShow::setBannerPos(flag != JNI_FALSE, value);
    } catch (...) {}
}

// Java reports only that a click happened; the item is the one the native presenter holds at that
// moment.
JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setBannerIsClicked(JNIEnv*, jclass)
{
    try {
        clickBanner();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheNative(JNIEnv*, jclass)
{
    try {
        QelvoGameShow::cacheNative();
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_hasNative(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::hasNative());
    } catch (...) {
        return JNI_FALSE;
    }
}

// Java gets the item as one JSON text, empty when there is none. Tag, package and store URL from
// it are what the two native reports below take back.
JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_getNativeItem(JNIEnv* env, jclass)
{
    try {
        return out(env, nativeItemText());
    } catch (...) {
        return out(env, std::string());
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setNativeIsPresented(JNIEnv* env, jclass, jint tag,
                                                                                       jstring package,
                                                                                       jstring storeURL, jstring token)
{
    try {
        // The token comes back unchanged in didDisplayNative, so the app can tell which of its
        // native ads was shown.
        QelvoGameShow::setNativeIsPresented(tag, in(env, package), in(env, storeURL), in(env, token));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_setNativeIsClicked(JNIEnv* env, jclass, jint tag,
                                                                                     jstring package, jstring storeURL,
                                                                                     jstring token)
{
    try {
        // The click carries the item's values itself and does not depend on the controller's
        // current native item, which may have changed since the ad was drawn.
        QelvoGameShow::setNativeIsClicked(tag, in(env, package), in(env, storeURL), in(env, token));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheMore(JNIEnv*, jclass)
{
    try {
        // Attaches the callbacks that showMore relies on, so it comes first.
        QelvoGameShow::cacheMore();
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_hasMore(JNIEnv*, jclass)
{
    try {
        return b(QelvoGameShow::hasMore());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_showMore(JNIEnv* env, jclass, jstring location)
{
    try {
        // Returns nothing to Java: with an empty list nothing opens and no event follows, which
        // hasMore lets Java check beforehand.
        QelvoGameShow::showMore(in(env, location));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoGameShow_cacheAppConfig(JNIEnv*, jclass)
{
    try {
        // Bypasses the facade and starts the configuration manager directly on the calling Java
        // thread.
        tolvane::AppConfigManager::getInstance()->startAppConfig();
    } catch (...) {}
}

}  // extern "C"
