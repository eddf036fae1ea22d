#pragma once
// Device and app identity, links, remote notifications and text bounds from the Java side;
// the loading indicator; and the sharing service's empty singleton.
#include <string>

#include "engine/Ref.h"

class KRApplication {
public:
    static std::string cachePath();
    static std::string getCountryCode();
    static std::string getLanguageCode();
    static std::string getDeviceID();
    static std::string getDeviceMac();
    static std::string getDeviceName();
    static std::string getAppID();
    static std::string getAppVersion();
    // The flag is not used on this platform.
    static void openURL(const char* url, bool inApp);
    static long long boundsOfTexts(const char* text, const char* font, float size, float width, float height);
    // Posts "KRAPPLICATION_NOTIFICATION" with a dictionary of the content (and the key, when
    // one came); nothing without content.
    static void didReceiveRemoteNotification(const char* content, const char* key);
    static void didRegisterForRemoteNotificationsWithDeviceToken(std::string) {}
    static void setLocalNotification(const std::string&, int, double, int) {}
    static void cancelLocalNotification(int) {}
};

class KRLoadingIndicator {
public:
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    // Hides the indicator; the text is not used.
    static void displayComplated(const std::string& text);
};

// Kept for older screens: a flag set to true and a number set to 0, nothing else.
class GameSharedService : public eng::Ref {
public:
    static GameSharedService* getGameInstance();
    bool init() { return true; }
    bool flag = true;
    int number = 0;
};
