/*
 * Answers device and app queries by passing them to the JNI functions, apart from the writable
 * path, which comes from the engine's FileUtils. Remote notifications go the other way: they are
 * packed into a dictionary and posted through the engine's NotificationCenter.
 */
#include "template/services/KRApplication.h"

#include "engine/Boxed.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "template/jni/KRJni.h"

std::string KRApplication::cachePath()
{
    return eng::FileUtils::getInstance()->getWritablePath();
}
std::string KRApplication::getCountryCode()
{
    return currentCountryCodeJNI();
}
std::string KRApplication::getLanguageCode()
{
    return currentLanguageCodeJNI();
}
std::string KRApplication::getDeviceID()
{
    return getDeviceIDJNI();
}
std::string KRApplication::getDeviceMac()
{
    return getDeviceMacJNI();
}
std::string KRApplication::getDeviceName()
{
    return getDeviceNameJNI();
}
std::string KRApplication::getAppID()
{
    return getAppIDJNI();
}
std::string KRApplication::getAppVersion()
{
    return getAppVersionJNI();
}
void KRApplication::openURL(const char* url, bool)
{
    openURLJNI(url);
}
long long KRApplication::boundsOfTexts(const char* text, const char* font, float size, float width, float height)
{
    return boundsOfTextsJNI(text, font, size, width, height);
}

void KRApplication::didReceiveRemoteNotification(const char* content, const char* key)
{
    if (content == nullptr) return;
    eng::Dictionary* info = eng::Dictionary::create();
    if (info == nullptr) return;
    info->setObject(content, "KRAPPLICATION_NOTIFICATION_CONTENT");
    // The key entry is left out when no key came, so observers must allow for its absence.
    if (key != nullptr) info->setObject(key, "KRAPPLICATION_NOTIFICATION_KEY");
    eng::NotificationCenter::getInstance()->postNotification("KRAPPLICATION_NOTIFICATION", info);
}

void KRLoadingIndicator::showLoadingIndicator()
{
    showLoadingIndicatorJNI();
}
void KRLoadingIndicator::hideLoadingIndicator()
{
    hideLoadingIndicatorJNI();
}
void KRLoadingIndicator::displayComplated(const std::string&)
{
    // Makes the same call as hideLoadingIndicator, so no completion text appears.
    hideLoadingIndicatorJNI();
}

GameSharedService* GameSharedService::getGameInstance()
{
    // The lambda runs once, on the first call, and its result is kept for good: even a null is
    // returned to later callers without another try. The extra retain keeps the object alive for
    // the rest of the process.
    static GameSharedService* service = [] {
        GameSharedService* made = eng::createObject<GameSharedService>();
        if (made != nullptr) made->retain();  // never released
        return made;
    }();
    return service;
}
