// Java entry points of the statistics facade (Java class QelvoSta): each converts its Java
// arguments and calls the facade operation of the same name on the calling thread. Nothing is
// thrown to Java: a failure answers false, 0 or the empty string.
#include <jni.h>

#include "promokit/core/runtime/JniHelper.h"
#include "promokit/stores/QelvoSta.h"
#include "promokit/stores/Sta.h"

namespace {

// Entry points other than getStaAppVersion reach the facade through here from inside their try
// blocks, so an exception from getInstance() itself is caught too.
tolvane::QelvoSta* sta()
{
    return tolvane::QelvoSta::getInstance();
}

// The entry points call this inside their try blocks, before the facade operation starts; if the
// conversion throws, the operation never runs and the failure value is returned.
std::string in(JNIEnv* env, jstring s)
{
    return TLJniHelper::jstring2string(env, s);
}

// The result is a JNI local reference handed straight back to Java, which takes it over; it must
// not be deleted or kept on this side.
jstring out(JNIEnv* env, const std::string& s)
{
    return TLJniHelper::newString(env, s);
}

// Spells out the two values JNI defines for a Java boolean. In the other direction the entry
// points compare with JNI_FALSE, so any non-zero byte from Java counts as true.
jboolean b(bool v)
{
    return v ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

extern "C" {

// The exported names follow the JNI pattern of package, class and method, by which the Java VM
// looks natives up, so renaming any of them on one side alone breaks the link. This one asks Sta,
// not the facade, for the version.
JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoSta_getStaAppVersion(JNIEnv* env, jclass)
{
    try {
        return out(env, tolvane::Sta::getInstance()->getAppVersion());
    } catch (...) {
        return out(env, std::string());
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_start(JNIEnv* env, jclass, jstring appId)
{
    try {
        // c_str() points into a temporary string that lives until the end of this statement: the
        // pointer is valid during start() and dangles afterwards.
        sta()->start(in(env, appId).c_str());
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoSta_shouldTrackAD(JNIEnv*, jclass)
{
    try {
        return b(sta()->shouldTrackAD());
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT jint JNICALL Java_com_marpo_qelvogameshow_QelvoSta_getAppOpenTimes(JNIEnv*, jclass)
{
    try {
        return sta()->getAppOpenTimes();
    } catch (...) {
        return 0;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_setIsPay(JNIEnv*, jclass, jboolean pay)
{
    try {
        sta()->setIsPay(pay != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onPay(JNIEnv*, jclass, jfloat amount)
{
    try {
        sta()->onPay(amount);
    } catch (...) {}
}

JNIEXPORT jstring JNICALL Java_com_marpo_qelvogameshow_QelvoSta_getToken(JNIEnv* env, jclass, jint id, jint level)
{
    try {
        return out(env, sta()->getToken(id, level));
    } catch (...) {
        return out(env, std::string());
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onAdShow(JNIEnv* env, jclass, jstring token)
{
    try {
        sta()->onAdShow(in(env, token));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onAdClick(JNIEnv* env, jclass, jstring token)
{
    try {
        sta()->onAdClick(in(env, token));
    } catch (...) {}
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onShowBanner(JNIEnv* env, jclass, jstring token,
                                                                              jboolean isHBanner)
{
    try {
        // Java waits for the facade's answer, so this call cannot be moved to another thread
        // without losing it. A false may also mean that an exception was caught.
        return b(sta()->onShowBanner(in(env, token), isHBanner != JNI_FALSE));
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT jboolean JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onBannerLoaded(JNIEnv* env, jclass, jstring token,
                                                                                jboolean isHBanner)
{
    try {
        return b(sta()->onBannerLoaded(in(env, token), isHBanner != JNI_FALSE));
    } catch (...) {
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onBannerFailToLoad(JNIEnv* env, jclass, jstring token,
                                                                                jboolean isHBanner)
{
    try {
        sta()->onBannerFailToLoad(in(env, token), isHBanner != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onHideBanner(JNIEnv*, jclass, jboolean isHBanner)
{
    try {
        sta()->onHideBanner(isHBanner != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onShowUI(JNIEnv*, jclass, jint id, jint level)
{
    try {
        sta()->onShowUI(id, level);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onClickUI(JNIEnv*, jclass, jint id, jint level)
{
    try {
        sta()->onClickUI(id, level);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onAdPresent(JNIEnv*, jclass, jint id, jint adType,
                                                                         jboolean isShow)
{
    try {
        // onAdPresent is overloaded on its first argument: the int here selects the version taking
        // an id, and the std::string in onAdPresentByToken selects the one taking a token.
        sta()->onAdPresent(static_cast<int>(id), adType, isShow != JNI_FALSE);
    } catch (...) {}
}

// The separate Java name keeps the exported symbol distinct. Two C functions cannot share one
// name, and natives overloaded in Java would need the longer JNI names that carry the signature.
JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onAdPresentByToken(JNIEnv* env, jclass, jstring token,
                                                                                jint adType, jboolean isShow)
{
    try {
        sta()->onAdPresent(in(env, token), adType, isShow != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onPage(JNIEnv* env, jclass, jstring pageId)
{
    try {
        sta()->onPage(in(env, pageId));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onConsume(JNIEnv*, jclass, jint kind, jfloat amount,
                                                                       jint level)
{
    try {
        // The three numbers are positional and convert to one another silently, so a swap would
        // still compile: (2, 5.0, 7) has to arrive as kind 2, amount 5.0 and level 7.
        sta()->onConsume(kind, amount, level);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onPlayLevel(JNIEnv*, jclass, jint level)
{
    try {
        sta()->onPlayLevel(level);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onLevelEnd(JNIEnv*, jclass, jint level, jboolean passed)
{
    try {
        sta()->onLevelEnd(level, passed != JNI_FALSE);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onUserReviews(JNIEnv* env, jclass, jstring content,
                                                                           jint star, jint level)
{
    try {
        // star is forwarded without a range check, so 0 or 9 would reach the facade unchanged.
        sta()->onUserReviews(in(env, content), star, level);
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onFBLogin(JNIEnv*, jclass)
{
    // An exception must not unwind from native code into the Java VM. With no result to return,
    // the handler is empty and the event is simply lost.
    try {
        sta()->onFBLogin();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onFBLogout(JNIEnv*, jclass)
{
    try {
        sta()->onFBLogout();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onFBSpread(JNIEnv* env, jclass, jstring version)
{
    try {
        sta()->onFBSpread(in(env, version));
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onFBSendGives(JNIEnv*, jclass)
{
    try {
        sta()->onFBSendGives();
    } catch (...) {}
}

JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_QelvoSta_onFBInvites(JNIEnv*, jclass)
{
    try {
        sta()->onFBInvites();
    } catch (...) {}
}

}  // extern "C"
