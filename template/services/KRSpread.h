#pragma once
// Application, promotion and device services of the Java side. Without a Java side every
// query answers false, 0 or the empty text; safe-area insets are 0 on Android.
#include <string>

class KRSpread {
public:
    static float getSafeAreaTop();
    static float getSafeAreaBottom();
    static void getSafeAreaInsets(float& top, float& bottom, float& left, float& right);
    static bool isClickBackToStart();
    static bool isCBHasMoreGames();
    static void showCBMoreGames();
    static void flurryLogEventForApp(const char* event, bool timed);
    static void open4488qUrl();
    static bool openOtherAppUrl(const char* package, const char* url);
    static bool isAppInstalled(const char* package);
    static bool didAddToScreen();
    static void addToScreen();
    static void saveStartGameFlurryEvent();
    static void showPrivacyPolicy();
    static void gotoRateApp();
    static std::string getAppName();
    static std::string getAppVersion();
    static std::string getTalkingDataDeviceID();
    // -1 unless the configuration's friend-game switch is on.
    static int getCurrentFriendGamesType();
    static void openFriendGamesAdType(int type);
    static void setNotification(const char* message, long seconds, const char* key, int id);
    static void cancalNotification(const char* key, int id);
};
