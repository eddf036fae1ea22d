/*
 * Answers device questions by calling the Java helper through JavaCall, with fixed values for
 * device type, OS name, direction and platform. Wake and sleep callbacks are not kept here but
 * handed to the lifecycle functions. The JNI export at the end stores an id pushed from Java,
 * which getDeviceId() prefers to asking the helper.
 */
#include "promokit/core/runtime/DeviceInfoManagerAndroid.h"

#include "promokit/core/runtime/KitJavaMethods.h"
#include "promokit/core/runtime/KitLifecycle.h"
#include "promokit/core/runtime/TypeConvert.h"

namespace tolvane {

using namespace javaapi;

namespace {

std::string askString(const JavaMethod& method)
{
    return JavaCall(method).callString("", "");
}

}  // namespace

std::string DeviceInfoManagerAndroid::getDeviceId() const
{
    std::string pushed = pushedDeviceId();
    // Java is asked only while no id has been pushed.
    return pushed.empty() ? askString(TLHelper_getDeviceId) : pushed;
}

DeviceType DeviceInfoManagerAndroid::getDeviceType() const
{
    return DeviceType::Android;
}

std::string DeviceInfoManagerAndroid::getOSName() const
{
    return "android";
}

int DeviceInfoManagerAndroid::getDeviceWidth() const
{
    // 0 is the answer when the Java call fails, so a caller must not divide by it unchecked.
    return JavaCall(TLHelper_getDeviceWidth).callInt(0);
}

int DeviceInfoManagerAndroid::getDeviceHeight() const
{
    return JavaCall(TLHelper_getDeviceHeight).callInt(0);
}

DeviceDirection DeviceInfoManagerAndroid::getDeviceDirection() const
{
    return DeviceDirection::Vertical;
}

std::string DeviceInfoManagerAndroid::getPackageName() const
{
    return askString(TLHelper_getPackageName);
}

std::string DeviceInfoManagerAndroid::getAppVersion() const
{
    return askString(TLHelper_getAppVersion);
}

std::string DeviceInfoManagerAndroid::getCountry() const
{
    return convertCountry(askString(TLHelper_getCountry));
}

Language DeviceInfoManagerAndroid::getLanguage() const
{
    // The temporary string lives until the full expression ends, so the pointer stays valid during
    // the conversion.
    return TypeConvert::toLanguage(askString(TLHelper_getLanguage).c_str());
}

Platform DeviceInfoManagerAndroid::getPlatform() const
{
    return Platform::GooglePlay;
}

void DeviceInfoManagerAndroid::preloadStoreURL(const std::string&, const std::string&) {}

void DeviceInfoManagerAndroid::openStoreURL(const std::string& package, const std::string& storeURL, StoreJumpAction)
{
    // Both actions reach the same Java call, so the bool form with false opens the page here too.
    JavaCall(TLHelper_openStoreURL).callVoid(package, storeURL);
}

bool DeviceInfoManagerAndroid::getAppIsInstalled(const std::string& package) const
{
    return JavaCall(TLHelper_getAppIsInstalled).callBool(false, package);
}

void DeviceInfoManagerAndroid::setWeakupCallback(const std::function<void()>& callback)
{
    lifecycle::setWakeFunction(callback);
}

void DeviceInfoManagerAndroid::setSleepCallback(const std::function<void()>& callback)
{
    lifecycle::setSleepFunction(callback);
}

bool DeviceInfoManagerAndroid::getNetworkIsAvailable() const
{
    // A failed call reads as offline.
    return JavaCall(TLHelper_getNetworkIsAvailable).callBool(false);
}

DeviceInfoManager* createJniDeviceInfoManager()
{
    static DeviceInfoManager* instance = new DeviceInfoManagerAndroid();
    return instance;
}

#ifdef __ANDROID__
DeviceInfoManager* createPlatformDeviceInfoManager()
{
    // Compiled for Android only; the host source defines the same function under the opposite
    // condition, so a build gets one definition.
    return createJniDeviceInfoManager();
}
#endif

}  // namespace tolvane

extern "C" JNIEXPORT void JNICALL Java_com_marpo_qelvogameshow_TLHelper_setDeviceId(JNIEnv* env, jclass, jstring id)
{
    try {
        // An empty id is ignored by setDeviceId(), so Java can replace a pushed id this way but
        // not clear it.
        tolvane::DeviceInfoManager::getInstance()->setDeviceId(TLJniHelper::jstring2string(env, id));
    } catch (...) {
        // Nothing may cross into Java.
    }
}
