#pragma once
// Analytics facade: the game-analytics kit (missions, items, account, events), Flurry through
// the Java side, and the promotion kit's statistics (tokens, ads, banners, levels, pay).
#include <functional>
#include <map>
#include <string>

// Tracking ids handed to the statistics facade, named by the place that shows the ad or the
// element. The number travels in the ad token to Java and on to the servers: never renumber.
enum QelvoTrackConst : int {
    kTrackMissionBanner = 1,
    kTrackCheckpointBanner = 2,  // on entering a level and when the task intro hands over
    kTrackMiniGameBanner = 3,    // a mini-game round and its result
    kTrackTaskIntroToGameHBanner = 4,
    kTrackMiniGameMenuCloseHBanner = 5,
    kTrackMiniGameStartHBanner = 6,   // the pre-round reminder's start button
    kTrackMiniGameResumeHBanner = 7,  // the pause screen's resume button
    kTrackTaskIntroNative = 8,
    kTrackWellDoneNative = 9,  // the congratulation and well-done screens
    kTrackStartAnimationNative = 10,
    kTrackMiniGameReminderNative = 11,
    kTrackMiniGameResultNative = 12,
    kTrackMiniGamePauseNative = 13,
    kTrackInnerNativeFirst = 14,  // the two inner native-ad tokens handed over at start
    kTrackInnerNativeSecond = 15,
    kTrackTaskIntroInterstitial = 16,
    kTrackDisplayInterstitial = 17,  // the congratulation and display screens
    kTrackMiniGameResultInterstitial = 20,
    kTrackUnlockToolVideo = 22,  // the lost-map level's hint
    kTrackDiamondAlertBonus = 23,
    kTrackDiamondAlertVideo = 24,
    kTrackDailyBonusBonus = 25,
    kTrackDailyBonusVideo = 26,
    kTrackExitNative = 27,
    kTrackMiniGameButtonClick = 100,    // the common UI's mini-game button
    kTrackDiamondAlertPlayClick = 101,  // the get-diamonds dialog's play button
    kTrackDramaBanner = 1000,
};

class KRAnalytics {
public:
    static void onMissionBegin(const char* name);
    static void onMissionCompleted(const char* name);
    static void onMissionFailed(const char* name, const char* reason);
    static void onItemUse(const char* item, int count);
    // The account of the analytics device id, then its level / game server.
    static void setLevel(int level);
    static void setGameServer(const char* server);
    static void onStart(const char* appId, const char* channel);
    // Flag bit 1: the game-analytics kit with the parameters; bit 2: Flurry's common log
    // with the name only.
    static void onEvent(const char* name, const std::map<std::string, std::string>& params, int flags);

    // The statistics token text of an id and a level.
    static std::string getToken(QelvoTrackConst id, int level);
    static void onAdShow(const std::string& token);
    static void onAdClick(const std::string& token);
    static void onShowBanner(const std::string& token, bool isScreenBanner);
    static void onBannerLoaded(const std::string& token, bool isScreenBanner);
    // Forgets both banner kinds.
    static void onHideBanner();
    static void onShowUI(QelvoTrackConst id, int level);
    static void onClickUI(QelvoTrackConst id, int level);
    static void onPlayLevel(int level);
    static void onLevelEnd(int level, bool passed);
    static void setIsPay(bool pay);
    static void onPay(float amount);

    static void setLevelGetter(std::function<int()> getter);
    // The registered getter; with none registered, one returning 1 is stored and returned.
    static std::function<int()> getLevelGetter();
};
