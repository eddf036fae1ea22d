#pragma once
// Read-only view of the remote app configuration that the promotion kit downloads and keeps:
// feature switches, banner and cross-promotion numbers, statistics switches, and the
// game-function settings asked by key with a default. Read on the engine's thread and on
// Java callers' threads: every read takes one value (or a copy of a text) from one
// consistent snapshot of the kit's configuration item and keeps no reference into it.
#include <map>
#include <memory>
#include <string>

#include "template/services/CustomCBData.h"

namespace tolvane {
class AppConfigItem;
}

// Answers a test or the host gives in place of a downloaded configuration: while set, they
// are the configuration (switches off and settings missing unless given).
struct AppConfigAnswers {
    bool isStartInterstitial = false;
    bool isStickee = false;
    bool isFriendGame = false;
    bool isMoreGame = false;
    bool isRatingPage = false;
    bool isRewardVideo = false;
    bool isLocalCBInterstitial = false;
    bool isChargingBoost = false;
    bool isGameWall = false;
    bool isCBVideoFirst = false;
    float hBannerShowTime = 2.0f;
    float cbVideoRate = 0.5f;
    float cbInterstitialRate = 0.5f;
    std::string cbInterstitialLocation = "None";
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

class AppConfig {
public:
    static AppConfig* getInstance();
    virtual ~AppConfig() = default;

    virtual bool getIsStartInterstitial();
    virtual bool getIsStickee();
    virtual bool getIsLocalCBInterstititial();
    virtual bool getIsChargingBoost();
    virtual bool getIsFriendGame();
    virtual bool getIsMoreGame();
    virtual bool getIsRatingPage();
    virtual bool getIsGameWall();
    virtual bool getIsRewardVideo();
    virtual float getHBannerShowTime();
    virtual bool getIsCBVideoFirst();
    virtual float getCBVideoRate();
    virtual float getCBInterstitialRate();
    virtual std::string getCBInterstitialLocation();
    virtual bool getStaIsAdOn();
    virtual bool getStaIsLevelOn();
    virtual bool getStaIsAdPresentOn();
    virtual bool getStaIsLastFalls();
    virtual bool getStaIsRetention();
    virtual bool getStaIsPassedFalls();
    virtual std::string getStaCountries();

    // The setting under the key (matched exactly, each kind its own map), or the default.
    bool getGameFunctionSettingBool(const std::string& key, bool defaultValue);
    float getGameFunctionSettingFloat(const std::string& key, float defaultValue);
    std::string getGameFunctionSettingString(const std::string& key, const std::string& defaultValue);

    // The current local cross-promotion entry as Java sees it; the initial record (id -1,
    // not available) when the kit has none available.
    CustomCBData getCustomCBData();
    // Marks the kit's current cross-promotion entry presented.
    void setCurrentCustomCBShowed();
    // Both ask the kit for a configuration refresh and return at once.
    void cacheAppConfig();
    void cacheAppConfigInner();

    // The configuration in force: the host's answers while set, else the kit's snapshot.
    static std::shared_ptr<const tolvane::AppConfigItem> item();
    static void setHostAnswers(const AppConfigAnswers& answers);
    static void resetHostAnswers();

private:
    AppConfig() = default;
};
