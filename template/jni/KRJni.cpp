/*
 * Gives native code one C++ function per Java helper, and keeps a bounded log of Java calls beside
 * them. Each wrapper passes the krjni entry of its own name to the call helper for its return
 * type, and the arguments go through unchanged except in the text-bounds and the two keyed
 * notification wrappers. The wrappers do not write to the log themselves. The log's methods share
 * one mutex, and a serial number lets a reader pick up where it left off.
 */
#include "template/jni/KRJni.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <mutex>

#include "template/jni/KRJniCall.h"

namespace {
// Guards the log and the serial together; log() does no locking itself, so its callers must hold
// this first.
std::mutex g_mutex;
// Grows for the life of the process and is not reset by clear(). The first call gets 1, so
// callsAfter(0) returns everything still kept.
unsigned long long g_serial = 0;
// A deque, because old calls leave at the front while new ones join at the back. As a local static
// it is ready even if a call comes during static initialization.
std::deque<KRJavaCall>& log()
{
    static std::deque<KRJavaCall> calls;
    return calls;
}
}  // namespace

void KRJavaCallLog::record(const char* method, std::vector<std::string> args)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The number is drawn under the same lock as the push, so the log is ordered by serial.
    log().push_back(KRJavaCall{method, std::move(args), ++g_serial});
    // Each record adds one call, so dropping one is enough to hold the limit; the oldest goes
    // first.
    if (log().size() > kMaxCalls) {
        log().pop_front();
    }
}

// A reader passes the serial of the last call it has seen. With 4, 5 and 6 kept, callsAfter(5)
// returns only 6, while callsAfter(1) returns all three, and the jump from 1 to 4 shows that calls
// were dropped or cleared in between.
std::vector<KRJavaCall> KRJavaCallLog::callsAfter(unsigned long long serial)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<KRJavaCall> out;
    for (const KRJavaCall& call : log()) {
        if (call.serial > serial) {
            out.push_back(call);
        }
    }
    return out;
}

std::vector<KRJavaCall> KRJavaCallLog::calls()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::vector<KRJavaCall>(log().begin(), log().end());
}

// Counts only the calls still kept: those dropped at the limit or removed by clear() no longer
// show up.
std::size_t KRJavaCallLog::count(const std::string& method)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::size_t n = 0;
    for (const KRJavaCall& call : log()) {
        n += call.method == method ? 1 : 0;
    }
    return n;
}

// Numbering continues after this: if the last call was 6, the next is 7, so a reader that
// remembers 6 still finds it.
void KRJavaCallLog::clear()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    log().clear();
}

bool isRewardedVideoReadyJNI()
{
    // The krjni:: prefix matters in every wrapper: without it the name would mean the global
    // function being defined, not the entry that describes the Java method.
    return krjni::callBool(krjni::isRewardedVideoReadyJNI);
}

void showRewardedVideoJNI(const char* a, const char* b)
{
    krjni::callVoid(krjni::showRewardedVideoJNI, a, b);
}

bool isVideoOnlyReadyJNI()
{
    return krjni::callBool(krjni::isVideoOnlyReadyJNI);
}

void showVideoOnlyJNI(const char* a)
{
    krjni::callVoid(krjni::showVideoOnlyJNI, a);
}

bool isTapjoyOfferWallHasRewardJNI()
{
    return krjni::callBool(krjni::isTapjoyOfferWallHasRewardJNI);
}

// The command wrappers return nothing, so a caller cannot learn from them whether Java acted.
void showTapjoyOfferWallJNI()
{
    krjni::callVoid(krjni::showTapjoyOfferWallJNI);
}

bool isCBHasMoreGamesJNI()
{
    return krjni::callBool(krjni::isCBHasMoreGamesJNI);
}

void showCBMoreGamesJNI()
{
    krjni::callVoid(krjni::showCBMoreGamesJNI);
}

void gotoRateAppJNI()
{
    krjni::callVoid(krjni::gotoRateAppJNI);
}

void loadADJNI()
{
    krjni::callVoid(krjni::loadADJNI);
}

void removeADJNI()
{
    krjni::callVoid(krjni::removeADJNI);
}

// The return type decides the helper: an entry whose Java method returns a float has to go through
// callFloat, and likewise for the others.
float getAdHeightJNI()
{
    return krjni::callFloat(krjni::getAdHeightJNI);
}

void gotoCheckingIsFBLikeJNI()
{
    krjni::callVoid(krjni::gotoCheckingIsFBLikeJNI);
}

void showADJNI(bool a, bool b, int c)
{
    krjni::callVoid(krjni::showADJNI, a, b, c);
}

void setADPositionJNI(bool a)
{
    krjni::callVoid(krjni::setADPositionJNI, a);
}

void showMoreAppJNI()
{
    krjni::callVoid(krjni::showMoreAppJNI);
}

bool isStickeeReadyJNI()
{
    return krjni::callBool(krjni::isStickeeReadyJNI);
}

void showMCAdStickeeJNI(bool a, int b)
{
    krjni::callVoid(krjni::showMCAdStickeeJNI, a, b);
}

void pauseMCAdStickeeJNI()
{
    krjni::callVoid(krjni::pauseMCAdStickeeJNI);
}

void resumeMCAdStickeeJNI()
{
    krjni::callVoid(krjni::resumeMCAdStickeeJNI);
}

void loadChartBoostJNI()
{
    krjni::callVoid(krjni::loadChartBoostJNI);
}

// Although it is named like a command, this one brings back a yes or no from Java.
bool loadChartBoostWithLocationJNI(const char* a)
{
    return krjni::callBool(krjni::loadChartBoostWithLocationJNI, a);
}

void startGAIScreenForAppJNI(const char* a)
{
    krjni::callVoid(krjni::startGAIScreenForAppJNI, a);
}

void flurryLogEventForAppJNI(const char* a, bool b)
{
    krjni::callVoid(krjni::flurryLogEventForAppJNI, a, b);
}

void flurryEndTimedEventForAppJNI(const char* a)
{
    krjni::callVoid(krjni::flurryEndTimedEventForAppJNI, a);
}

void flurryLogEventForCommonJNI(const char* a)
{
    krjni::callVoid(krjni::flurryLogEventForCommonJNI, a);
}

void setIsPlayingMiniGameJNI(bool a)
{
    krjni::callVoid(krjni::setIsPlayingMiniGameJNI, a);
}

void cacheInterstritialJNI()
{
    krjni::callVoid(krjni::cacheInterstritialJNI);
}

void showInterstritialJNI(const char* a)
{
    krjni::callVoid(krjni::showInterstritialJNI, a);
}

void showInterstritialOnlyJNI(const char* a)
{
    krjni::callVoid(krjni::showInterstritialOnlyJNI, a);
}

void showTJJNI()
{
    krjni::callVoid(krjni::showTJJNI);
}

bool canShareJNI()
{
    return krjni::callBool(krjni::canShareJNI);
}

void showPickPhotoWindowJNI()
{
    krjni::callVoid(krjni::showPickPhotoWindowJNI);
}

void saveToAlbumWithFileJNI(const char* a)
{
    krjni::callVoid(krjni::saveToAlbumWithFileJNI, a);
}

void shareByEmailWithFileJNI(const char* a)
{
    krjni::callVoid(krjni::shareByEmailWithFileJNI, a);
}

void shareToTwitterWithFileJNI(const char* a)
{
    krjni::callVoid(krjni::shareToTwitterWithFileJNI, a);
}

void shareToFaceBookWithFileJNI(const char* a)
{
    krjni::callVoid(krjni::shareToFaceBookWithFileJNI, a);
}

void showExitConfirmDlgJNI()
{
    krjni::callVoid(krjni::showExitConfirmDlgJNI);
}

void showLoadingIndicatorJNI()
{
    krjni::callVoid(krjni::showLoadingIndicatorJNI);
}

void hideLoadingIndicatorJNI()
{
    krjni::callVoid(krjni::hideLoadingIndicatorJNI);
}

// b, c and d convert into one another silently in C++, so a call with them in the wrong order
// still compiles.
void showBannerJNI(float a, bool b, bool c, int d, const char* e, const char* f)
{
    krjni::callVoid(krjni::showBannerJNI, a, b, c, d, e, f);
}

bool hasChartboostOnlyJNI()
{
    return krjni::callBool(krjni::hasChartboostOnlyJNI);
}

void showChartboostOnlyJNI(const char* a)
{
    krjni::callVoid(krjni::showChartboostOnlyJNI, a);
}

bool hasADMobInterstitialOnlyJNI()
{
    return krjni::callBool(krjni::hasADMobInterstitialOnlyJNI);
}

void showADMobInterstitialOnlyJNI(const char* a)
{
    krjni::callVoid(krjni::showADMobInterstitialOnlyJNI, a);
}

bool hasQelvoInterstitialOnlyJNI()
{
    return krjni::callBool(krjni::hasQelvoInterstitialOnlyJNI);
}

void showQelvoInterstitialOnlyJNI()
{
    krjni::callVoid(krjni::showQelvoInterstitialOnlyJNI);
}

void willShowInterstitlalJNI()
{
    krjni::callVoid(krjni::willShowInterstitlalJNI);
}

void tapjoyActionCompleteJNI()
{
    krjni::callVoid(krjni::tapjoyActionCompleteJNI);
}

bool isSessionOpenFBJNI()
{
    return krjni::callBool(krjni::isSessionOpenFBJNI);
}

void logoutFBJNI()
{
    krjni::callVoid(krjni::logoutFBJNI);
}

void loginFBJNI()
{
    krjni::callVoid(krjni::loginFBJNI);
}

void getFriendsFBJNI()
{
    krjni::callVoid(krjni::getFriendsFBJNI);
}

void shareScoreFBJNI(int a)
{
    krjni::callVoid(krjni::shareScoreFBJNI, a);
}

void sharePictureFBJNI(const char* a, const char* b)
{
    krjni::callVoid(krjni::sharePictureFBJNI, a, b);
}

void shareAppLinkFBJNI(const char* a, const char* b)
{
    krjni::callVoid(krjni::shareAppLinkFBJNI, a, b);
}

void sendRequestFBJNI(const char* a, const char* b, const char* c, const char* d, const char* e)
{
    krjni::callVoid(krjni::sendRequestFBJNI, a, b, c, d, e);
}

// Here and in the five similar functions below, JNI stands at the front of the name; the entry in
// krjni is spelled the same way.
void JNIshareResultToFB(const char* a)
{
    krjni::callVoid(krjni::JNIshareResultToFB, a);
}

void sendFBFeedDialogJNI()
{
    krjni::callVoid(krjni::sendFBFeedDialogJNI);
}

void JNIaskForHelpToFB(const char* a)
{
    krjni::callVoid(krjni::JNIaskForHelpToFB, a);
}

void JNIshareResultToInstagram(const char* a)
{
    krjni::callVoid(krjni::JNIshareResultToInstagram, a);
}

void JNIaskForHelpToInstagram(const char* a)
{
    krjni::callVoid(krjni::JNIaskForHelpToInstagram, a);
}

void JNIshareResultToTwitter(const char* a)
{
    krjni::callVoid(krjni::JNIshareResultToTwitter, a);
}

void JNIaskForHelpToTwitter(const char* a)
{
    krjni::callVoid(krjni::JNIaskForHelpToTwitter, a);
}

// The text comes back as a std::string of the caller's own, leaving no Java reference to release.
std::string currentCountryCodeJNI()
{
    return krjni::callString(krjni::currentCountryCodeJNI);
}

std::string currentLanguageCodeJNI()
{
    return krjni::callString(krjni::currentLanguageCodeJNI);
}

std::string getDeviceIDJNI()
{
    return krjni::callString(krjni::getDeviceIDJNI);
}

std::string getTalkingDataDeviceIDJNI()
{
    return krjni::callString(krjni::getTalkingDataDeviceIDJNI);
}

std::string getDeviceNameJNI()
{
    return krjni::callString(krjni::getDeviceNameJNI);
}

std::string getDeviceMacJNI()
{
    return krjni::callString(krjni::getDeviceMacJNI);
}

std::string getAppIDJNI()
{
    return krjni::callString(krjni::getAppIDJNI);
}

std::string getAppVersionJNI()
{
    return krjni::callString(krjni::getAppVersionJNI);
}

void openURLJNI(const char* a)
{
    krjni::callVoid(krjni::openURLJNI, a);
}

// This and the two setters below take the number as an int and pass it on as it is; only
// setNotificationJNI has to narrow a long.
void setBonusNotificationJNI(const char* a, const char* b, int c)
{
    krjni::callVoid(krjni::setBonusNotificationJNI, a, b, c);
}

void setOpenAppNotificationJNI(const char* a, const char* b, int c)
{
    krjni::callVoid(krjni::setOpenAppNotificationJNI, a, b, c);
}

void setLocalNotificationJNI(const char* a, const char* b, int c)
{
    krjni::callVoid(krjni::setLocalNotificationJNI, a, b, c);
}

void cancelLocalNotificationJNI(int a)
{
    krjni::callVoid(krjni::cancelLocalNotificationJNI, a);
}

namespace {
// Truncated toward zero; out of range stops at the ends of int, NaN is 0.
int truncated(float value)
{
    // Only NaN differs from itself. It has to be caught first, since both comparisons below are
    // false for it and converting it to int is undefined.
    if (!(value == value)) return 0;
    // As a float this constant is 2147483648, because floats of that size lie 128 apart. The
    // largest float below it is 2147483520, which fits an int, so every value that passes can be
    // converted.
    if (value >= 2147483647.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    // Drops the fraction on both sides of zero: 3.9 gives 3 and -3.9 gives -3.
    return static_cast<int>(value);
}
}  // namespace

// Only the box is cut to whole numbers: 100.7 by 49.9 travels as 100 by 49, while the font size
// stays a float. The 64-bit answer is returned as it came, so taking it apart is left to the
// caller.
long long boundsOfTextsJNI(const char* text, const char* font, float size, float width, float height)
{
    // The width and height travel truncated to whole numbers.
    return krjni::callLong(krjni::boundsOfTextsJNI, text, font, size, truncated(width), truncated(height));
}

void open4488qUrlJNI()
{
    krjni::callVoid(krjni::open4488qUrlJNI);
}

bool openOtherAppUrlJNI(const char* a, const char* b)
{
    return krjni::callBool(krjni::openOtherAppUrlJNI, a, b);
}

void jumpBackToFirstAppJNI(const char* a, const char* b)
{
    krjni::callVoid(krjni::jumpBackToFirstAppJNI, a, b);
}

bool didAddToScreenJNI()
{
    return krjni::callBool(krjni::didAddToScreenJNI);
}

void showPrivacyPolicyJNI()
{
    krjni::callVoid(krjni::showPrivacyPolicyJNI);
}

void addToScreenJNI()
{
    krjni::callVoid(krjni::addToScreenJNI);
}

int getZonePassTimeJNI()
{
    return krjni::callInt(krjni::getZonePassTimeJNI);
}

void setNotificationJNI(const char* message, long seconds, const char* key, int id)
{
    // Java takes the key ahead of the seconds.
    const long clamped = std::max<long>(INT_MIN, std::min<long>(INT_MAX, seconds));
    // A long can be wider than Java's int. 3000000000 seconds becomes 2147483647 here, where a
    // bare cast would typically wrap to -1294967296.
    krjni::callVoid(krjni::setNotificationJNI, message, key, static_cast<int>(clamped), id);
}

// Callers must keep the id they gave to setNotificationJNI; the key is accepted to match that call
// but goes no further.
void cancelNotificationJNI(const char*, int id)
{
    // Java cancels by id only.
    krjni::callVoid(krjni::cancelNotificationJNI, id);
}

bool isFriendGamesHasAdJNI()
{
    return krjni::callBool(krjni::isFriendGamesHasAdJNI);
}

int getCurrentFriendGamesTypeJNI()
{
    return krjni::callInt(krjni::getCurrentFriendGamesTypeJNI);
}

void openFriendGamesAdTypeJNI(int a)
{
    krjni::callVoid(krjni::openFriendGamesAdTypeJNI, a);
}

void sendRatingEmailJNI()
{
    krjni::callVoid(krjni::sendRatingEmailJNI);
}

void shareImageJNI(const char* a)
{
    krjni::callVoid(krjni::shareImageJNI, a);
}

std::string getAppNameJNI()
{
    return krjni::callString(krjni::getAppNameJNI);
}

std::string getAppPackageJNI()
{
    return krjni::callString(krjni::getAppPackageJNI);
}

bool isCBHasInterstitialJNI()
{
    return krjni::callBool(krjni::isCBHasInterstitialJNI);
}

bool isSupportChargingBoostJNI()
{
    return krjni::callBool(krjni::isSupportChargingBoostJNI);
}

bool isChargingBoostOpenJNI()
{
    return krjni::callBool(krjni::isChargingBoostOpenJNI);
}

void showChargingBoostAlertJNI()
{
    krjni::callVoid(krjni::showChargingBoostAlertJNI);
}

void openChargingBoostDirectlyJNI()
{
    krjni::callVoid(krjni::openChargingBoostDirectlyJNI);
}

bool isAppInstalledJNI(const char* a)
{
    return krjni::callBool(krjni::isAppInstalledJNI, a);
}

void setWillPausingAllAdsOnNativeShowJNI()
{
    krjni::callVoid(krjni::setWillPausingAllAdsOnNativeShowJNI);
}

bool hasNativeADJNI()
{
    return krjni::callBool(krjni::hasNativeADJNI);
}

// The four floats are passed on with their fractions, unlike the box in boundsOfTextsJNI, and
// since they share one type their order is up to the caller.
void showNativeADJNI(const char* a, float b, float c, float d, float e, const char* f)
{
    krjni::callVoid(krjni::showNativeADJNI, a, b, c, d, e, f);
}

void hideNativeADJNI()
{
    krjni::callVoid(krjni::hideNativeADJNI);
}

void pauseNativeADJNI()
{
    krjni::callVoid(krjni::pauseNativeADJNI);
}

void resumeNativeADJNI()
{
    krjni::callVoid(krjni::resumeNativeADJNI);
}

void setInnerNativeTokensJNI(const char* a, const char* b)
{
    krjni::callVoid(krjni::setInnerNativeTokensJNI, a, b);
}

void willShowADToGetBonusJNI()
{
    krjni::callVoid(krjni::willShowADToGetBonusJNI);
}

bool isClickBackToStartJNI()
{
    return krjni::callBool(krjni::isClickBackToStartJNI);
}
