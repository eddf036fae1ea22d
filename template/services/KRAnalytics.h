#pragma once
// Analytics facade: the game-analytics kit (missions, items, account, events), Flurry through
// the Java side, and the promotion kit's statistics (tokens, ads, banners, levels, pay).
#include <functional>
#include <map>
#include <string>

// Tracking ids handed to the statistics facade as plain integers (the game passes 1, 2, 14,
// 15, 1000 and so on: static_cast<QelvoTrackConst>(14)).
enum QelvoTrackConst : int {};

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
