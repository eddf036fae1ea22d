#pragma once
// Thin layer over the Java side's ad calls (banner, interstitials of each network, the
// floating stickee, native and video-only ads, the offer wall). Without a Java side nothing
// is shown and every readiness query answers false.
#include <functional>
#include <string>

class KRAD {
public:
    static void loadAD();
    static void removeAD();
    static void cacheInterstritial();
    static void showTJ();
    static void tapjoyActionComplete();
    static void willShowInterstitlal();
    static void willShowADToGetBonus();
    static void setWillPausingAllAdsOnNativeShow();
    static void showAD(bool first, bool second, int value);
    // Banner height in design units: Java's pixels times window height over frame height;
    // 0 without a view or with a frame height of 0 or less.
    static float getAdHeight();
    // The configuration's stickee switch, then Java's readiness (not asked when off).
    static bool isStickeeReady();
    static void showMCAdStickee(bool show, int position);
    static void showMCAdStickeeDirectly(bool show, int position);
    static void pauseMCAdStickee();
    static void resumeMCAdStickee();
    static void showBanner(float showTime, bool show, bool flag, int isScreenBanner, const char* screen,
                           const char* token);
    static bool hasVideoOnly();
    static void showVideoOnly();
    static bool hasChartboostOnly();
    static bool hasADMobInterstitialOnly();
    static bool hasQelvoInterstitialOnly();
    static void showChartboostOnly(const char* location);
    static void showADMobInterstitialOnly(const char* location);
    static void showQelvoInterstitialOnly();
    // False while "ShowInterstritialOnly" is off; else whether AdMob, Chartboost or the
    // maker's own interstitial is ready (asked in that order).
    static bool hasInterstitialGroupOnly();
    static void showInterstitialGroupOnly();
    static void showInterstritial(const std::string& placement, const char* location);
    static void showInterstritialOnly(const std::string& placement, const char* location);
    static bool hasNativeAD();
    static void showNativeAD(const std::string& theme, float x, float y, float width, float height, const char* token);
    static void pauseNativeAD();
    static void resumeNativeAD();
    static void hideNativeAD();
    static void setInnerNativeTokens(const std::string& first, const std::string& second);
    // With the configuration's start-interstitial switch on, the promotion kit shows its
    // start interstitial; `done` runs once on the engine's thread when it is over or not
    // shown, also for a request made while another one is pending. Switch off: at once.
    static void showStartInterstritial(const std::function<void()>& done);
};
