// What the template's Java classes call: KRJni's reports, PubShareService's offer-wall
// total and AppConfig's configuration queries. Java calls them on a thread of its own, so
// the reports convert their arguments there and hand the work to the engine's thread (the
// scheduler's queue the frame loop drains); the configuration queries answer at once from
// one consistent copy of the configuration. A null string where a text is needed does
// nothing; amounts of 0 or less are ignored by the callbacks.
#include <jni.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "promokit/core/runtime/JniHelper.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/services/AppConfig.h"
#include "template/services/KRApplication.h"
#include "template/services/KRSocial.h"

namespace {

// The work runs after the JNI call may have returned, so it must own everything it uses. Capture
// converted values, never env or a jstring: both belong to the calling thread and its call.
void onEngineThread(std::function<void()> work)
{
    eng::Director::getInstance()->getScheduler()->runOnEngineThread(std::move(work));
}

// Has to run on the thread that env belongs to, before any work is queued.
std::string text(JNIEnv* env, jstring s)
{
    return TLJniHelper::jstring2string(env, s);
}

jstring javaText(JNIEnv* env, const std::string& s)
{
    return TLJniHelper::newString(env, s);
}

// Runs fn with the registered Facebook delegate on the engine's thread; none, nothing.
void toDelegate(std::function<void(KRFacebookDelegate&)> fn)
{
    // Without a delegate nothing is queued. The second look inside the queued work is needed
    // because the delegate may be unregistered or replaced before the engine's thread gets to it.
    if (KRFacebook::delegate() == nullptr) return;
    onEngineThread([fn] {
        if (KRFacebookDelegate* d = KRFacebook::delegate()) fn(*d);
    });
}

// Called only from inside queued work, so these exports touch the singleton on the engine's thread
// alone.
JSBCommonFunctions* common()
{
    return JSBCommonFunctions::getInstance();
}

// The fields a friend is read from, looked up on one class.
struct FriendFields {
    // Whoever holds a filled FriendFields owns this reference and deletes it. It also keeps the
    // class loaded, which the field ids below need to stay valid. Null means that no class has
    // been looked up.
    jclass cls = nullptr;  // local reference
    jfieldID installed = nullptr;
    jfieldID uid = nullptr;
    jfieldID devices = nullptr;
};

// The friend fields of the element's class; none (and no reference kept) for a class that
// lacks one of them.
FriendFields friendFieldsOf(JNIEnv* env, jobject element)
{
    FriendFields f;
    f.cls = env->GetObjectClass(element);
    if (f.cls == nullptr) return FriendFields();
    f.installed = env->GetFieldID(f.cls, "bInstalled", "Z");
    // A failed GetFieldID leaves a Java exception pending, and further look-ups are not allowed
    // until it is cleared, so each look-up runs only if the one before it succeeded.
    if (f.installed != nullptr) f.uid = env->GetFieldID(f.cls, "uid", "Ljava/lang/String;");
    if (f.uid != nullptr) f.devices = env->GetFieldID(f.cls, "devices", "Ljava/lang/String;");
    // devices is the last link of the chain, so a non-null value here proves that all three fields
    // were found.
    if (TLJniHelper::clearException(env) || f.devices == nullptr) {
        env->DeleteLocalRef(f.cls);
        return FriendFields();
    }
    return f;
}

// The friends of a Java array, in array order. Null elements and elements of a class without
// the friend fields are skipped wherever they stand; every reference made per element is
// deleted as the list is read.
std::vector<KRFBFriend> friendsOf(JNIEnv* env, jobjectArray array)
{
    std::vector<KRFBFriend> out;
    if (env == nullptr || array == nullptr) return out;
    const jsize n = env->GetArrayLength(array);
    FriendFields fields;  // of the last friend's class
    for (jsize i = 0; i < n; ++i) {
        jobject element = env->GetObjectArrayElement(array, i);
        if (TLJniHelper::clearException(env) || element == nullptr) continue;
        // The look-up is repeated only when the class changes: for elements of classes A, A, B it
        // runs at the first and the third. Instances of a subclass pass the test too, as inherited
        // fields keep their ids.
        if (fields.cls == nullptr || !env->IsInstanceOf(element, fields.cls)) {
            FriendFields other = friendFieldsOf(env, element);
            // The fields already held stay untouched here, so the next element of the earlier
            // class needs no new look-up.
            if (other.cls == nullptr) {
                env->DeleteLocalRef(element);
                continue;
            }
            // The old class reference goes before the new one takes its place; ownership of the
            // new one moves from other to fields.
            if (fields.cls != nullptr) env->DeleteLocalRef(fields.cls);
            fields = other;
        }
        KRFBFriend f;
        f.installed = env->GetBooleanField(element, fields.installed) != JNI_FALSE;
        auto u = static_cast<jstring>(env->GetObjectField(element, fields.uid));
        auto d = static_cast<jstring>(env->GetObjectField(element, fields.devices));
        f.uid = text(env, u);
        f.devices = text(env, d);
        // Local references otherwise live until the native method returns, and their number is
        // limited, so a long friend list could exhaust them.
        if (u != nullptr) env->DeleteLocalRef(u);
        if (d != nullptr) env->DeleteLocalRef(d);
        env->DeleteLocalRef(element);
        // An exception still pending here would make the JNI calls of the next round illegal.
        TLJniHelper::clearException(env);
        out.push_back(f);
    }
    if (fields.cls != nullptr) env->DeleteLocalRef(fields.cls);
    return out;
}

}  // namespace

// Java finds a native method by this symbol, built from package, class and method name:
// KR_EXPORT(videoDismiss) ends in KRJni_videoDismiss. Moving or renaming the Java class means
// changing the prefix, and extern "C" keeps the compiler from altering the name.
#define KR_EXPORT(name) extern "C" JNIEXPORT void JNICALL Java_com_velmora_qelvo_template_KRJni_##name

// The kind is passed on unfiltered, since 0 and negative kinds pay nothing but still have to
// resume the sound.
KR_EXPORT(videoDismiss)(JNIEnv*, jclass, jint kind)
{
    onEngineThread([kind] { common()->videoDismiss(kind); });
}

KR_EXPORT(receivedRewardFromBee7)(JNIEnv*, jclass, jint amount)
{
    // Saves a trip through the queue. The callback tests the amount again, because native code can
    // also reach it without passing here.
    if (amount <= 0) return;
    onEngineThread([amount] { common()->receivedRewardFromBee7(amount); });
}

KR_EXPORT(didCloseRewardFromBee7)(JNIEnv*, jclass, jint amount)
{
    if (amount <= 0) return;
    onEngineThread([amount] { common()->didCloseRewardFromBee7(amount); });
}

KR_EXPORT(nativeAddTapjoyCurrency)(JNIEnv*, jclass, jint amount)
{
    onEngineThread([amount] { common()->addTapjoyCurrency(amount); });
}

KR_EXPORT(nativeSetLinkerFromParam)(JNIEnv* env, jclass, jstring link)
{
    if (link == nullptr) return;
    // Converted now because the link is a local reference that ends with this call; the lambda
    // keeps the text, so c_str() stays valid while the callback runs.
    const std::string value = text(env, link);
    onEngineThread([value] { common()->setLinkerFromUrlParam(value.c_str()); });
}

KR_EXPORT(nativePhotoIsPickedWithData)(JNIEnv* env, jclass, jstring data)
{
    text(env, data);  // read, nothing more on this platform
}

KR_EXPORT(nativeDidReceiveRemoteNotification)(JNIEnv* env, jclass, jstring content, jstring key)
{
    if (content == nullptr) return;
    const std::string body = text(env, content);
    // A std::string cannot say "null", so the absence of a key travels separately: an empty key
    // arrives as "", a missing one as nullptr.
    const bool hasKey = key != nullptr;
    const std::string keyText = text(env, key);
    onEngineThread([body, hasKey, keyText] {
        KRApplication::didReceiveRemoteNotification(body.c_str(), hasKey ? keyText.c_str() : nullptr);
    });
}

KR_EXPORT(nativeDidRegisterForRemoteNotificationsWithDeviceToken)(JNIEnv* env, jclass, jstring token)
{
    if (token == nullptr) return;
    // As with the other text reports, the queued work holds a plain copy of the token and no Java
    // reference.
    const std::string value = text(env, token);
    onEngineThread([value] { KRApplication::didRegisterForRemoteNotificationsWithDeviceToken(value); });
}

KR_EXPORT(nativeDidReceiveFacebookRequestData)(JNIEnv* env, jclass, jstring data)
{
    if (data == nullptr) return;
    const std::string value = text(env, data);
    onEngineThread([value] { KRFacebook::handleRequestData(value); });
}

KR_EXPORT(nativeFbShareScoreDidFinish)(JNIEnv*, jclass)
{
    // The share results carry no arguments, so nothing needs converting and the whole report is
    // the choice of delegate method.
    toDelegate([](KRFacebookDelegate& d) { d.shareScoreDidFinish(); });
}
KR_EXPORT(nativeFbShareScoreDidFailed)(JNIEnv*, jclass)
{
    toDelegate([](KRFacebookDelegate& d) { d.shareScoreDidFailed(); });
}
KR_EXPORT(nativeFbSharePictureDidFailed)(JNIEnv*, jclass)
{
    toDelegate([](KRFacebookDelegate& d) { d.sharePictureDidFailed(); });
}
KR_EXPORT(nativeFbSharePictureDidFinish)(JNIEnv*, jclass)
{
    toDelegate([](KRFacebookDelegate& d) { d.sharePictureDidFinish(); });
}
KR_EXPORT(nativeFbShareAppLinkDidFailed)(JNIEnv*, jclass)
{
    toDelegate([](KRFacebookDelegate& d) { d.shareAppLinkDidFailed(); });
}
KR_EXPORT(nativeFbShareAppLinkDidFinish)(JNIEnv*, jclass)
{
    toDelegate([](KRFacebookDelegate& d) { d.shareAppLinkDidFinish(); });
}

KR_EXPORT(nativeFbGetFriendsDidFailed)(JNIEnv* env, jclass, jstring error)
{
    // Tested before the conversion so that no text is copied when nobody listens; toDelegate still
    // makes its own checks.
    if (KRFacebook::delegate() == nullptr) return;
    const std::string value = text(env, error);
    toDelegate([value](KRFacebookDelegate& d) { d.getFriendsDidFailed(value); });
}

KR_EXPORT(nativeFbGetFriendsDidFinish)(JNIEnv* env, jclass, jobjectArray friends)
{
    if (KRFacebook::delegate() == nullptr) return;
    // The whole array is read on Java's thread, where env and the elements are usable. Only plain
    // C++ records cross over to the engine's thread.
    const std::vector<KRFBFriend> list = friendsOf(env, friends);
    toDelegate([list](KRFacebookDelegate& d) {
        // A captured value is const inside the lambda, so the delegate gets a copy that it may
        // change.
        std::vector<KRFBFriend> copy = list;
        d.getFriendsDidFinish(copy);
    });
}

// The spelling of the method name is part of the link with Java; changing it on one side alone
// breaks the binding.
KR_EXPORT(nativeFbSendRequstDidFinish)(JNIEnv* env, jclass, jstring result)
{
    if (KRFacebook::delegate() == nullptr) return;
    const std::string value = text(env, result);
    toDelegate([value](KRFacebookDelegate& d) { d.sendRequestDidFinish(value); });
}

KR_EXPORT(nativeFbSendRequstDidFailed)(JNIEnv* env, jclass, jstring error)
{
    if (KRFacebook::delegate() == nullptr) return;
    const std::string value = text(env, error);
    toDelegate([value](KRFacebookDelegate& d) { d.sendRequestDidFailed(value); });
}

KR_EXPORT(nativeFbLoginDidFailed)(JNIEnv* env, jclass, jstring error)
{
    if (KRFacebook::delegate() == nullptr) return;
    const std::string value = text(env, error);
    toDelegate([value](KRFacebookDelegate& d) { d.loginDidFailed(value); });
}

KR_EXPORT(nativeFbLoginDidFinish)
(JNIEnv* env, jclass, jstring a, jstring b, jstring c, jstring d, jstring e, jlong number)
{
    if (KRFacebook::delegate() == nullptr) return;
    // The five texts keep their order from the Java parameters through to loginDidFinish. They
    // share one type, so the compiler would not notice two of them being swapped.
    const std::string ta = text(env, a), tb = text(env, b), tc = text(env, c), td = text(env, d), te = text(env, e);
    // jlong has 64 bits, so no digit of the number is lost.
    const long long n = static_cast<long long>(number);
    toDelegate([=](KRFacebookDelegate& x) { x.loginDidFinish(ta, tb, tc, td, te, n); });
}

#undef KR_EXPORT

// Written out in full because KR_EXPORT would place the method in the class KRJni, while this one
// belongs to PubShareService.
extern "C" JNIEXPORT void JNICALL Java_com_velmora_qelvo_template_PubShareService_changeTotalMoney(JNIEnv*, jclass,
                                                                                                   jint amount)
{
    onEngineThread([amount] { common()->changeTotalMoneyFromTJ(amount); });
}

// Configuration queries: answered on the calling thread from one consistent copy.
#define AC_EXPORT(type, name) extern "C" JNIEXPORT type JNICALL Java_com_velmora_qelvo_template_AppConfig_##name
// One name serves both sides: the Java method and the AppConfig getter must be spelled alike, so a
// new query needs a getter of exactly that name. The result is turned into JNI_TRUE or JNI_FALSE
// explicitly.
#define AC_BOOL(name)                                                   \
    AC_EXPORT(jboolean, name)(JNIEnv*, jclass)                          \
    {                                                                   \
        return AppConfig::getInstance()->name() ? JNI_TRUE : JNI_FALSE; \
    }
#define AC_FLOAT(name)                                                \
    AC_EXPORT(jfloat, name)(JNIEnv*, jclass)                          \
    {                                                                 \
        return static_cast<jfloat>(AppConfig::getInstance()->name()); \
    }

// Each line expands to a complete exported function, so their order has no meaning. Removing one
// takes the native method away from Java.
AC_BOOL(getIsStartInterstitial)
AC_BOOL(getIsStickee)
AC_BOOL(getIsLocalCBInterstititial)
AC_BOOL(getIsChargingBoost)
AC_BOOL(getIsFriendGame)
AC_BOOL(getIsMoreGame)
AC_BOOL(getIsRatingPage)
AC_BOOL(getIsGameWall)
AC_BOOL(getIsRewardVideo)
AC_FLOAT(getHBannerShowTime)
AC_BOOL(getIsCBVideoFirst)
AC_FLOAT(getCBVideoRate)
AC_FLOAT(getCBInterstitialRate)

AC_EXPORT(jstring, getCBInterstitialLocation)(JNIEnv* env, jclass)
{
    // The text goes back as a newly made Java string, not as a view of the configuration's own
    // storage.
    return javaText(env, AppConfig::getInstance()->getCBInterstitialLocation());
}

namespace {
// Each query takes a fresh record of its own.
CustomCBData customRecord()
{
    // The test and the returned fields use the same copy, so one query never mixes two records.
    // Java's separate calls for id and name may still see different records if the configuration
    // changes between them.
    CustomCBData record = AppConfig::getInstance()->getCustomCBData();
    // A record that is not available is replaced by a default one, so Java gets default fields,
    // not the leftovers of an unusable record.
    return record.isAvailable() ? record : CustomCBData();
}
}  // namespace

AC_EXPORT(jint, getCustomCBDataTheId)(JNIEnv*, jclass)
{
    return static_cast<jint>(customRecord().theId);
}
AC_EXPORT(jstring, getCustomCBDataName)(JNIEnv* env, jclass)
{
    return javaText(env, customRecord().name);
}
AC_EXPORT(jstring, getCustomCBDataBundleId)(JNIEnv* env, jclass)
{
    return javaText(env, customRecord().bundleId);
}
AC_EXPORT(jstring, getCustomCBDataStoreURL)(JNIEnv* env, jclass)
{
    return javaText(env, customRecord().storeURL);
}
AC_EXPORT(jstring, getCustomCBDataLocalImagePath)(JNIEnv* env, jclass)
{
    return javaText(env, customRecord().getLocalImagePath());
}
AC_EXPORT(void, setCurrentCustomCBShowed)(JNIEnv*, jclass)
{
    // Runs directly on Java's calling thread, unlike the reports, which go through the engine's
    // queue.
    AppConfig::getInstance()->setCurrentCustomCBShowed();
}

AC_EXPORT(jboolean, getGameFunctionSettingBool)(JNIEnv* env, jclass, jstring key, jboolean dflt)
{
    const bool fallback = dflt != JNI_FALSE;
    // Without a key there is nothing to look up, so Java gets back the default it passed in.
    if (key == nullptr) return dflt;
    return AppConfig::getInstance()->getGameFunctionSettingBool(text(env, key), fallback) ? JNI_TRUE : JNI_FALSE;
}

AC_EXPORT(jfloat, getGameFunctionSettingFloat)(JNIEnv* env, jclass, jstring key, jfloat dflt)
{
    if (key == nullptr) return dflt;
    return static_cast<jfloat>(AppConfig::getInstance()->getGameFunctionSettingFloat(text(env, key), dflt));
}

AC_EXPORT(jstring, getGameFunctionSettingString)(JNIEnv* env, jclass, jstring key, jstring dflt)
{
    // Converted before the key is tested because both paths below need it: a null key answers with
    // the default as a new Java string, a real key passes it on as the fallback.
    const std::string fallback = text(env, dflt);
    if (key == nullptr) return javaText(env, fallback);
    return javaText(env, AppConfig::getInstance()->getGameFunctionSettingString(text(env, key), fallback));
}

#undef AC_BOOL
#undef AC_FLOAT
#undef AC_EXPORT
