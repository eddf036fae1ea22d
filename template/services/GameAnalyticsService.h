#pragma once
// Named analytics events of the game on top of KRAnalytics; empty names and texts send nothing.
#include <functional>
#include <string>

#include "template/Singleton.h"
#include "template/services/KRAnalytics.h"

// Mission-type prefixes of the mini-game mission events.
extern const char* const GAMissionTypeMiniGameFree;    // "Mini_"
extern const char* const GAMissionTypeMiniGameTarget;  // "Main_"

class GameAnalyticsService : public qv::Singleton<GameAnalyticsService> {
public:
    GameAnalyticsService() = default;
    virtual ~GameAnalyticsService() = default;
    virtual std::function<int()> getLevelGetter() { return levelGetter; }
    virtual void setLevelGetter(std::function<int()> getter) { levelGetter = std::move(getter); }

    void setUserLevel(int level);
    // Sets the analytics account's game server to the app version, when both the version and
    // the analytics device id are known.
    void refreshUserInfo();
    void itemOnUse(const std::string& item, int count);
    void onMissionBegin(const char* prefix, const std::string& name);
    void onMissionCompleted(const char* prefix, const std::string& name);
    void onMissionFailed(const char* prefix, const std::string& name, const std::string& reason);
    std::string getToken(QelvoTrackConst id, int level);
    void onAdShow(const std::string& token);
    void onAdClick(const std::string& token);
    // The plain banner (not the screen banner).
    void onShowBanner(const std::string& token);
    void onBannerLoaded(const std::string& token);
    void onHideBanner();
    void setIsPay(bool pay);
    void onPay(float amount);
    void onShowUI(QelvoTrackConst id, int level);
    void onClickUI(QelvoTrackConst id, int level);
    void onPlayLevel(int level);
    void onLevelEnd(int level, bool passed);

    // The game-analytics kit's event of each name, with "ShowTime" = the text.
    void loadChartboost(const std::string& placement);  // "AD_Chartboost"
    void enterMiniGamePage(const std::string& source);  // "Game_MiniGameMain"
    void showVideo(const std::string& placement);       // "AD_ShowVideo"
    void showFriendGame(const std::string& game);       // "AD_ShowFriendGame"
    void TriggerFriendGame(const std::string& game);    // "AD_TriggerFriendGame"
    void sceneFirstShow(const std::string& scene);      // "Game_SceneFirstShow"

private:
    std::function<int()> levelGetter;
};
