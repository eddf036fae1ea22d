#include "template/services/KRSpread.h"

#include "engine/UserDefault.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"

// The Java class is absent on this platform: each query answers as a failed Java look-up
// does, and each call is noted for callers' checks.

namespace {
std::string text(const char* s)
{
    return s ? s : "";
}
std::string flag(bool on)
{
    return on ? "true" : "false";
}
}  // namespace

float KRSpread::getSafeAreaTop()
{
    return 0.0f;
}
float KRSpread::getSafeAreaBottom()
{
    return 0.0f;
}

void KRSpread::getSafeAreaInsets(float& top, float& bottom, float& left, float& right)
{
    top = bottom = left = right = 0.0f;
}

bool KRSpread::isClickBackToStart()
{
    KRJavaCallLog::record("isClickBackToStart");
    return false;
}

bool KRSpread::isCBHasMoreGames()
{
    KRJavaCallLog::record("isCBHasMoreGames");
    return false;
}

void KRSpread::showCBMoreGames()
{
    KRJavaCallLog::record("showCBMoreGames");
}

void KRSpread::flurryLogEventForApp(const char* event, bool timed)
{
    KRJavaCallLog::record("flurryLogEventForApp", {text(event), flag(timed)});
}

void KRSpread::open4488qUrl()
{
    KRJavaCallLog::record("open4488qUrl");
}

bool KRSpread::openOtherAppUrl(const char* package, const char* url)
{
    KRJavaCallLog::record("openOtherAppUrl", {text(package), text(url)});
    return false;
}

bool KRSpread::isAppInstalled(const char* package)
{
    KRJavaCallLog::record("isAppInstalled", {text(package)});
    return false;
}

bool KRSpread::didAddToScreen()
{
    KRJavaCallLog::record("didAddToScreen");
    return false;
}

void KRSpread::addToScreen()
{
    auto* store = eng::UserDefault::getInstance();
    store->setStringForKey("PROJ_INIT_ON_START_NUM_ADD", "1");
    store->flush();
    KRJavaCallLog::record("addToScreen");
}

void KRSpread::saveStartGameFlurryEvent() {}
void KRSpread::showPrivacyPolicy()
{
    KRJavaCallLog::record("showPrivacyPolicy");
}
void KRSpread::gotoRateApp()
{
    KRJavaCallLog::record("gotoRateApp");
}

std::string KRSpread::getAppName()
{
    KRJavaCallLog::record("getAppName");
    return std::string();
}

std::string KRSpread::getAppVersion()
{
    KRJavaCallLog::record("getAppVersion");
    return std::string();
}

std::string KRSpread::getTalkingDataDeviceID()
{
    KRJavaCallLog::record("getTalkingDataDeviceID");
    return std::string();
}

int KRSpread::getCurrentFriendGamesType()
{
    if (!AppConfig::getInstance()->getIsFriendGame()) {
        return -1;  // Java is not asked while the configuration's switch is off
    }
    KRJavaCallLog::record("getCurrentFriendGamesType");
    return 0;
}

void KRSpread::openFriendGamesAdType(int type)
{
    KRJavaCallLog::record("openFriendGamesAdType", {std::to_string(type)});
}

void KRSpread::setNotification(const char* message, long seconds, const char* key, int id)
{
    // Java takes the key ahead of the seconds.
    KRJavaCallLog::record("setNotificationNew",
                          {text(message), text(key), std::to_string(seconds), std::to_string(id)});
}

void KRSpread::cancalNotification(const char*, int id)
{
    // Java cancels by id only.
    KRJavaCallLog::record("cancelAllNotificationNew", {std::to_string(id)});
}
