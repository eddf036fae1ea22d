#pragma once
// Per-screen ad decisions from the game-function settings (whether an ad shows, which
// network serves it, after what delay, with which look), and the pending screen-banner state
// kept between willShowHBanner and showBanner. Engine thread only.
#include <functional>
#include <map>
#include <string>

#include "engine/Ref.h"

// Placement words handed to the ad facade.
extern const std::string kCBLocationTaskIntro;                  // "TaskIntro"
extern const std::string kCBLocationCDisplayInterface;          // "CDisplayInterface"
extern const std::string kCBLocationUnlockItem;                 // "UnlockItem"
extern const std::string kCBLocationDisplayScene;               // "DisplayScene"
extern const std::string kCBLocationTaskIntroScene;             // "TaskIntroScene"
extern const std::string kHbannerLocationTaskIntroToGame;       // "TaskIntroToGame"
extern const std::string kHbannerLocationTaskIntroToTask;       // "TaskIntroToTask"
extern const std::string kHbannerLocationMiniGameToTask;        // "MiniGameToTask"
extern const std::string kHbannerLocationMiniGameInnerBtn;      // "MiniGameInnerBtn"
extern const std::string kStikeezLocationStartScene;            // "StartScene"
extern const std::string kStikeezLocationWashCar;               // "WashCar"
extern const std::string kStikeezLocationPrepareFood;           // "PrepareFood"
extern const std::string kStikeezLocationCarRepairing;          // "CarRepairing"
extern const std::string kStikeezLocationBuildTent;             // "BuildTent"
extern const std::string kStikeezLocationWashBucket;            // "WashBucket"
extern const std::string kStikeezLocationPrepareingFishing;     // "PrepareingFishing"
extern const std::string kStikeezLocationTakeTheStove;          // "TakeTheStove"
extern const std::string kStikeezLocationBBQ;                   // "BBQ"
extern const std::string kStikeezLocationMakeHammock;           // "MakeHammock"
extern const std::string kStikeezLocationWatchStars;            // "WatchStars"
extern const std::string kStikeezLocationDisplayInterface;      // "DisplayInterface"
extern const std::string kStikeezLocationTaskIntroScene;        // "TaskIntroScene"
extern const std::string kNativeADLocationTaskIntro;            // "TaskIntro"
extern const std::string kNativeADLocationStartAnimation;       // "StartAnimation"
extern const std::string kNativeADLocationCongratulationLayer;  // "CongratulationLayer"
extern const std::string kNativeADLocationMiniGame;             // "MiniGame"
extern const std::string kNativeADLocationTaskIntroScene;       // "TaskIntroScene"

// Game-function keys of the story screens.
extern const std::string kIsShowDramaHomeEveryTime;   // "isShow_DramaHome_EveryTime"
extern const std::string kIsShowDramaLevelEveryTime;  // "isShow_DramaLevel_EveryTime"
extern const std::string kIsLockLevel;                // "isLock_Level"

// The engine object on whose one-shot callbacks the delayed shows run; one for the process.
class KRADManagerListener : public eng::Ref {
public:
    static KRADManagerListener* getInstance();
    bool init() { return true; }
    void showChartboostOnlyListener(float);
    void showADMobInterstitialOnlyListener(float);
    void showQelvoInterstitialOnlyListener(float);
    void showMCAdStickeeListener(float);

    bool stickeeShow = false;
    int stickeePosition = 0;
};

class KRADManager {
public:
    // Per-screen interstitial: the network by the rates, shown after the configured delay.
    static void loadCB(const std::string& screen, float delay, std::function<void()> beforeAd,
                       std::map<int, std::string> tokens);
    static void willShowHBanner(const std::string& screen, const std::string& token);
    // Shows (or hides) the banner for the screen, with the pending screen-banner decision and
    // token of willShowHBanner, then clears that state. The game hands its statistics token as
    // the screen word: with no pending decision it is what Java and the statistics receive.
    static void showBanner(bool show, bool flag, const std::string& screen);
    static float getHBannerButtonDelay();
    static bool getWillShowHBanner(const std::string& screen);
    // show false cancels a pending show and hides at once; true shows after the configured
    // delay when "isOn_Stikeez_<S>Screen" allows.
    static void showMCAdStickee(bool show, const std::string& screen, int position);
    static bool hasNativeAd(const std::string& screen);
    // The rectangle in design coordinates (origin lower left); Java receives screen pixels
    // and a theme drawn by the configured weights.
    static void showNativeAD(float x, float y, float width, float height, const std::string& screen,
                             const std::string& token);
    static void hideNativeAD();
    static void setWillPausingAllAdsOnNativeShow();
    static void showVideoOnly(const std::string& placement);
    static void showIntersititalOnly(const std::string& location);
    static void showIntersitital(std::map<int, std::string> tokens);
    static void showCBVideo(std::map<int, std::string> tokens);
    static void setInnerNativeADTokens(std::map<int, std::string> tokens);
    static bool hasBonusAd();
    static void showBonusAd(const std::string& placement);
    // True (prefer the interstitial group) when a fresh draw is at least
    // "rate_VideoVsADInterstitial_<placement>".
    static bool getBonusAdType(const std::string& placement);
    static bool getIsLock(const std::string& screen);
    static float getVideoUnlockRate(const std::string& screen);
    static float getBannerBtnScale(const std::string& screen);
    static float getADHeight(const std::string& screen);
    static float getADWidth(const std::string& screen);
    static bool getIsVideoBtnShow(const std::string& screen);
    static float getVideoBtnShowTime(const std::string& screen);
    static bool getBPlayGiftGame(const std::string& screen);
    static bool getBShowTapjoy();
    static void showTapjoy();

    // The facade's one random source: a draw in [0, 1), never 1. Unseeded it reseeds from the
    // clock on every draw (from the run's seed sequence when the run has a fixed seed); seeded
    // (tests) it gives a repeatable sequence.
    static double nextAdRandom();
    static void seedRandom(unsigned seed);
    static void unseedRandom();
    // The four native-ad themes, 1 to 4, as Java receives them.
    static const std::string& nativeTheme(int number);
};
