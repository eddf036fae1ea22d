#pragma once
// Application, promotion and device services of the Java side: rewarded and video-only ads
// by their promotion names, more-games and friend-game lists, the offer wall, rating, the
// home-screen shortcut, notifications, the charging-boost screen and safe-area insets.
// Without a Java side every query answers false, 0 or the empty text.
#include <string>

class KRSpread {
public:
    static bool isCBVideoReady();
    static void showCBVideo(const char* first, const char* second);
    static bool isVideoOnlyReady();
    static void showVideoOnly(const char* placement);
    static std::string getTalkingDataDeviceID();
    static void showMoreApp();
    static bool isCBHasMoreGames();
    static void showCBMoreGames();
    static bool isCBHasInterstitial();
    static void startGAIScreenForApp(const char* screen);
    static void flurryLogEventForApp(const char* event, bool timed);
    static void flurryLogEventForCommon(const char* event);
    static void flurryEndTimedEventForApp(const char* event);
    // Sends "AD_WillShowChartboost" with the location, then asks Java to load.
    static void loadChartBoost(const std::string& location);
    // Asks Java to load the location; sends "cb_<location>" with the show time either way.
    static bool loadChartBoostWithLocation(const std::string& location, const std::string& showTime);
    static void open4488qUrl();
    static bool openOtherAppUrl(const char* package, const char* url);
    static void jumpBackToFirstApp(const char* first, const char* extra);
    static bool didAddToScreen();
    // Stores "PROJ_INIT_ON_START_NUM_ADD" = "1" (flushed), then asks Java for the shortcut.
    static void addToScreen();
    static void showPrivacyPolicy();
    static void gotoRateApp();
    static void sendRatingEmail();
    static void setIsPlayingMiniGame(bool playing);
    static int getZonePassTime();
    // Java receives (message, key, seconds, id).
    static void setNotification(const char* message, long seconds, const char* key, int id);
    // Java cancels by the id only.
    static void cancalNotification(const char* key, int id);
    // False (Java not asked) while the configuration's friend-game switch is off.
    static bool isFriendGamesHasAd();
    // -1 (Java not asked) while the configuration's friend-game switch is off.
    static int getCurrentFriendGamesType();
    static void openFriendGamesAdType(int type);
    static std::string getAppVersion();
    static std::string getAppName();
    static std::string getAppPackage();
    static bool isSupportChargingBoost();
    static bool isChargingBoostOpen();
    static void openChargingBoostDirectly();
    // Asks Java only when the charging boost is supported.
    static void showChargingBoostAlert();
    static bool isAppInstalled(const char* package);
    static bool isTapjoyOfferWallHasReward();
    static void showTapjoyOfferWall();
    static bool isClickBackToStart();
    // Safe-area insets are 0 on Android.
    static void getSafeAreaInsets(float& top, float& bottom, float& left, float& right);
    static float getSafeAreaTop();
    static float getSafeAreaBottom();
    static bool shouldShowReward() { return false; }

    // Platform stubs: nothing on Android.
    static void loadRewardRequest(const char*) {}
    static void cancleRewardRequest() {}
    static void openUrl(const char*, const char*, const char*, const char*, const char*) {}
    static void saveStartGameFlurryEvent() {}
    static void saveDrawEvent() {}
    static void flurryLogEventForApp(const char*, const char*, const char*, bool) {}
    static void showMarpoWebGame() {}
};
