/*
 * Gives the game one set of static calls for ads, promotion, analytics, notifications and device
 * queries, nearly all of them passed straight to a JNI function. A few add a step of their own:
 * they send an analytics event, store a flag, or check a switch before Java is asked. The class
 * keeps no state here, so queries are answered afresh on each call. C string arguments are handed
 * on as given.
 */
#include "template/services/KRSpread.h"

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAnalytics.h"

bool KRSpread::isCBVideoReady()
{
    return isRewardedVideoReadyJNI();
}
void KRSpread::showCBVideo(const char* first, const char* second)
{
    showRewardedVideoJNI(first, second);
}
bool KRSpread::isVideoOnlyReady()
{
    return isVideoOnlyReadyJNI();
}
void KRSpread::showVideoOnly(const char* placement)
{
    showVideoOnlyJNI(placement);
}
std::string KRSpread::getTalkingDataDeviceID()
{
    return getTalkingDataDeviceIDJNI();
}
void KRSpread::showMoreApp()
{
    showMoreAppJNI();
}
bool KRSpread::isCBHasMoreGames()
{
    return isCBHasMoreGamesJNI();
}
void KRSpread::showCBMoreGames()
{
    showCBMoreGamesJNI();
}
bool KRSpread::isCBHasInterstitial()
{
    return isCBHasInterstitialJNI();
}
void KRSpread::startGAIScreenForApp(const char* screen)
{
    startGAIScreenForAppJNI(screen);
}
// An event started with timed set is closed by flurryEndTimedEventForApp, which has to be given
// the same event name.
void KRSpread::flurryLogEventForApp(const char* event, bool timed)
{
    flurryLogEventForAppJNI(event, timed);
}
void KRSpread::flurryLogEventForCommon(const char* event)
{
    flurryLogEventForCommonJNI(event);
}
void KRSpread::flurryEndTimedEventForApp(const char* event)
{
    flurryEndTimedEventForAppJNI(event);
}

void KRSpread::loadChartBoost(const std::string& location)
{
    // The event goes out before the load is requested, so it records the attempt and says nothing
    // about its outcome.
    KRAnalytics::onEvent("AD_WillShowChartboost", {{"ShowTime", location}}, 3);
    loadChartBoostJNI();
}

bool KRSpread::loadChartBoostWithLocation(const std::string& location, const std::string& showTime)
{
    // The result is held back until the event is sent, so a failed load is reported too. The
    // location "main" gives the event name "cb_main"; the joined temporary string lives until
    // onEvent returns, which keeps its c_str() valid for the call.
    const bool loaded = loadChartBoostWithLocationJNI(location.c_str());
    KRAnalytics::onEvent(("cb_" + location).c_str(), {{"ShowTime", showTime}}, 3);
    return loaded;
}

void KRSpread::open4488qUrl()
{
    open4488qUrlJNI();
}
bool KRSpread::openOtherAppUrl(const char* package, const char* url)
{
    return openOtherAppUrlJNI(package, url);
}

void KRSpread::jumpBackToFirstApp(const char* first, const char* extra)
{
    // A null pointer must not reach %s, so the log shows an empty text instead. Java still gets
    // the original pointers.
    eng::log("KRSpread::jumpBackToFirstApp:%s extra:%s", first != nullptr ? first : "", extra != nullptr ? extra : "");
    jumpBackToFirstAppJNI(first, extra);
}

bool KRSpread::didAddToScreen()
{
    return didAddToScreenJNI();
}

void KRSpread::addToScreen()
{
    auto* store = eng::UserDefault::getInstance();
    // Written and flushed before Java is asked, so the flag stays set whatever becomes of the
    // shortcut request.
    store->setStringForKey("PROJ_INIT_ON_START_NUM_ADD", "1");
    store->flush();
    addToScreenJNI();
}

void KRSpread::showPrivacyPolicy()
{
    showPrivacyPolicyJNI();
}
void KRSpread::gotoRateApp()
{
    gotoRateAppJNI();
}
void KRSpread::sendRatingEmail()
{
    sendRatingEmailJNI();
}
void KRSpread::setIsPlayingMiniGame(bool playing)
{
    setIsPlayingMiniGameJNI(playing);
}
int KRSpread::getZonePassTime()
{
    return getZonePassTimeJNI();
}
void KRSpread::setNotification(const char* message, long seconds, const char* key, int id)
{
    setNotificationJNI(message, seconds, key, id);
}
void KRSpread::cancalNotification(const char* key, int id)
{
    cancelNotificationJNI(key, id);
}

bool KRSpread::isFriendGamesHasAd()
{
    // The switch has to be tested first: && stops there when it is off, and Java is not called.
    return AppConfig::getInstance()->getIsFriendGame() && isFriendGamesHasAdJNI();
}

int KRSpread::getCurrentFriendGamesType()
{
    if (!AppConfig::getInstance()->getIsFriendGame()) {
        // Lets a caller tell the switched-off case from a type number of 0.
        return -1;
    }
    return getCurrentFriendGamesTypeJNI();
}

void KRSpread::openFriendGamesAdType(int type)
{
    openFriendGamesAdTypeJNI(type);
}
std::string KRSpread::getAppVersion()
{
    return getAppVersionJNI();
}
std::string KRSpread::getAppName()
{
    return getAppNameJNI();
}
std::string KRSpread::getAppPackage()
{
    return getAppPackageJNI();
}
bool KRSpread::isSupportChargingBoost()
{
    return isSupportChargingBoostJNI();
}
bool KRSpread::isChargingBoostOpen()
{
    return isChargingBoostOpenJNI();
}
void KRSpread::openChargingBoostDirectly()
{
    openChargingBoostDirectlyJNI();
}

void KRSpread::showChargingBoostAlert()
{
    // Support is asked again at each call, so callers need no check of their own; without support
    // the call does nothing.
    if (isSupportChargingBoost()) showChargingBoostAlertJNI();
}

bool KRSpread::isAppInstalled(const char* package)
{
    return isAppInstalledJNI(package);
}
bool KRSpread::isTapjoyOfferWallHasReward()
{
    return isTapjoyOfferWallHasRewardJNI();
}
void KRSpread::showTapjoyOfferWall()
{
    showTapjoyOfferWallJNI();
}
bool KRSpread::isClickBackToStart()
{
    return isClickBackToStartJNI();
}

void KRSpread::getSafeAreaInsets(float& top, float& bottom, float& left, float& right)
{
    // All four outputs are written, so callers may pass uninitialised variables.
    top = bottom = left = right = 0.0f;
}
float KRSpread::getSafeAreaTop()
{
    return 0.0f;
}
float KRSpread::getSafeAreaBottom()
{
    return 0.0f;
}
