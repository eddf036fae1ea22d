#pragma once
// Native helpers that reach the template's Java class KRJni, one per static Java method.
// Without a Java side (no VM, or the method is missing) a helper calls nothing and a query
// gives false, 0 or "". Texts are UTF-8; a null text passes as the empty string.
//
// Every helper also notes the Java method it asks for and the arguments in Java's order,
// so callers can check what they asked of Java on a desktop build. The analytics reports
// are noted the same way, under their operation names ("onMissionBegin" with the mission
// name, "onLevelEnd" with level and passed, "onEvent" with the name, "key=value" params
// and "flags=n").
#include <string>
#include <vector>

struct KRJavaCall {
    std::string method;             // the static method of KRJni, as "showMCAdStickee"
    std::vector<std::string> args;  // each argument as text, in the Java signature's order
    unsigned long long serial = 0;  // 1 for the first call of the process, then counting up
};

// Keeps the latest kMaxCalls calls, so a long run does not grow it without end.
class KRJavaCallLog {
public:
    static constexpr std::size_t kMaxCalls = 1024;
    static void record(const char* method, std::vector<std::string> args = {});
    static std::vector<KRJavaCall> calls();
    // The kept calls whose serial is above the given one.
    static std::vector<KRJavaCall> callsAfter(unsigned long long serial);
    static std::size_t count(const std::string& method);
    static void clear();
};

// Arguments reach Java in the order of the helper's parameters, except two:
// setNotificationJNI hands Java (message, key, seconds, id) and cancelNotificationJNI the id
// only. boundsOfTextsJNI truncates width and height to whole numbers.
bool isRewardedVideoReadyJNI();
void showRewardedVideoJNI(const char* a, const char* b);
bool isVideoOnlyReadyJNI();
void showVideoOnlyJNI(const char* a);
bool isTapjoyOfferWallHasRewardJNI();
void showTapjoyOfferWallJNI();
bool isCBHasMoreGamesJNI();
void showCBMoreGamesJNI();
void gotoRateAppJNI();
void loadADJNI();
void removeADJNI();
float getAdHeightJNI();
void gotoCheckingIsFBLikeJNI();
void showADJNI(bool a, bool b, int c);
void setADPositionJNI(bool a);
void showMoreAppJNI();
bool isStickeeReadyJNI();
void showMCAdStickeeJNI(bool a, int b);
void pauseMCAdStickeeJNI();
void resumeMCAdStickeeJNI();
void loadChartBoostJNI();
bool loadChartBoostWithLocationJNI(const char* a);
void startGAIScreenForAppJNI(const char* a);
void flurryLogEventForAppJNI(const char* a, bool b);
void flurryEndTimedEventForAppJNI(const char* a);
void flurryLogEventForCommonJNI(const char* a);
void setIsPlayingMiniGameJNI(bool a);
void cacheInterstritialJNI();
void showInterstritialJNI(const char* a);
void showInterstritialOnlyJNI(const char* a);
void showTJJNI();
bool canShareJNI();
void showPickPhotoWindowJNI();
void saveToAlbumWithFileJNI(const char* a);
void shareByEmailWithFileJNI(const char* a);
void shareToTwitterWithFileJNI(const char* a);
void shareToFaceBookWithFileJNI(const char* a);
void showExitConfirmDlgJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();
void showBannerJNI(float a, bool b, bool c, int d, const char* e, const char* f);
bool hasChartboostOnlyJNI();
void showChartboostOnlyJNI(const char* a);
bool hasADMobInterstitialOnlyJNI();
void showADMobInterstitialOnlyJNI(const char* a);
bool hasQelvoInterstitialOnlyJNI();
void showQelvoInterstitialOnlyJNI();
void willShowInterstitlalJNI();
void tapjoyActionCompleteJNI();
bool isSessionOpenFBJNI();
void logoutFBJNI();
void loginFBJNI();
void getFriendsFBJNI();
void shareScoreFBJNI(int a);
void sharePictureFBJNI(const char* a, const char* b);
void shareAppLinkFBJNI(const char* a, const char* b);
void sendRequestFBJNI(const char* a, const char* b, const char* c, const char* d, const char* e);
void JNIshareResultToFB(const char* a);
void sendFBFeedDialogJNI();
void JNIaskForHelpToFB(const char* a);
void JNIshareResultToInstagram(const char* a);
void JNIaskForHelpToInstagram(const char* a);
void JNIshareResultToTwitter(const char* a);
void JNIaskForHelpToTwitter(const char* a);
std::string currentCountryCodeJNI();
std::string currentLanguageCodeJNI();
std::string getDeviceIDJNI();
std::string getTalkingDataDeviceIDJNI();
std::string getDeviceNameJNI();
std::string getDeviceMacJNI();
std::string getAppIDJNI();
std::string getAppVersionJNI();
void openURLJNI(const char* a);
void setBonusNotificationJNI(const char* a, const char* b, int c);
void setOpenAppNotificationJNI(const char* a, const char* b, int c);
void setLocalNotificationJNI(const char* a, const char* b, int c);
void cancelLocalNotificationJNI(int a);
long long boundsOfTextsJNI(const char* text, const char* font, float size, float width, float height);
void open4488qUrlJNI();
bool openOtherAppUrlJNI(const char* a, const char* b);
void jumpBackToFirstAppJNI(const char* a, const char* b);
bool didAddToScreenJNI();
void showPrivacyPolicyJNI();
void addToScreenJNI();
int getZonePassTimeJNI();
void setNotificationJNI(const char* message, long seconds, const char* key, int id);
void cancelNotificationJNI(const char* key, int id);
bool isFriendGamesHasAdJNI();
int getCurrentFriendGamesTypeJNI();
void openFriendGamesAdTypeJNI(int a);
void sendRatingEmailJNI();
void shareImageJNI(const char* a);
std::string getAppNameJNI();
std::string getAppPackageJNI();
bool isCBHasInterstitialJNI();
bool isSupportChargingBoostJNI();
bool isChargingBoostOpenJNI();
void showChargingBoostAlertJNI();
void openChargingBoostDirectlyJNI();
bool isAppInstalledJNI(const char* a);
void setWillPausingAllAdsOnNativeShowJNI();
bool hasNativeADJNI();
void showNativeADJNI(const char* a, float b, float c, float d, float e, const char* f);
void hideNativeADJNI();
void pauseNativeADJNI();
void resumeNativeADJNI();
void setInnerNativeTokensJNI(const char* a, const char* b);
void willShowADToGetBonusJNI();
bool isClickBackToStartJNI();
