#pragma once
// Per-screen ad decisions from the game-function settings, and the pending screen-banner
// state kept between willShowHBanner and showBanner.
#include <functional>
#include <map>
#include <string>

// Placement words handed to the ad facade.
extern const std::string kStikeezLocationStartScene;        // "StartScene"
extern const std::string kStikeezLocationDisplayInterface;  // "DisplayInterface"
extern const std::string kStikeezLocationBuildTent;         // "BuildTent"
extern const std::string kStikeezLocationWashBucket;        // "WashBucket"
extern const std::string kStikeezLocationTakeTheStove;      // "TakeTheStove"
extern const std::string kStikeezLocationWashCar;           // "WashCar"
extern const std::string kStikeezLocationCarRepairing;      // "CarRepairing"
extern const std::string kHbannerLocationTaskIntroToGame;   // "TaskIntroToGame"
extern const std::string kHbannerLocationMiniGameToTask;    // "MiniGameToTask"
extern const std::string kHbannerLocationMiniGameInnerBtn;  // "MiniGameInnerBtn"
extern const std::string kNativeADLocationTaskIntro;        // "TaskIntro"
extern const std::string kNativeADLocationStartAnimation;   // "StartAnimation"
extern const std::string kNativeADLocationMiniGame;         // "MiniGame"
extern const std::string kCBLocationTaskIntro;              // "TaskIntro"

class KRADManager {
public:
    // Shows the banner with the token (or the pending screen-banner decision) or hides it,
    // then clears the pending screen-banner state.
    static void showBanner(bool show, bool flag, const std::string& token);
    // show false hides the stickee at once; true shows it when "isOn_Stikeez_<S>Screen" allows.
    static void showMCAdStickee(bool show, const std::string& screen, int position);
    static bool hasNativeAd(const std::string& screen);
    static void showNativeAD(float x, float y, float width, float height, const std::string& screen,
                             const std::string& token);
    static void hideNativeAD();
    static void setInnerNativeADTokens(std::map<int, std::string> tokens);
    static void loadCB(const std::string& screen, float delay, std::function<void()> beforeAd,
                       std::map<int, std::string> tokens);
    static void showIntersitital(std::map<int, std::string> tokens);
    static void showVideoOnly(const std::string& placement);
    static void willShowHBanner(const std::string& screen, const std::string& token);
    // Seconds a screen waits after a button press before it leaves (0.6 by default).
    static float getHBannerButtonDelay();
};
