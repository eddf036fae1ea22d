#pragma once

#include <functional>
#include <string>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Singleton.h"

namespace tolvane {

// Ad kinds of the statistics reports.
enum AdType {
    AdType_Banner = 0,
    AdType_HBanner = 1,
    AdType_Interstitial = 2,
    AdType_RewardedVideo = 3,
    AdType_Native = 4,
    AdType_Spread = 5,
};

// Kinds of in-game consumption; kind 0 is counted as "play_num".
enum GameConsume {
    GameConsume_Hp = 0,
    GameConsume_GoldHp = 1,
};

extern const char* const adType_banner;
extern const char* const adType_hbanner;
extern const char* const adType_interstitial;
extern const char* const adType_rewardedvideo;
extern const char* const adType_native;
extern const char* const adType_spread;
extern const char* const adType_gift;
extern const char* const adType_ad;
extern const char* const action_adShow;
extern const char* const action_adClick;
extern const char* const action_spread;
extern const char* const action_heart;
extern const char* const platform_googleplay;
extern const char* const platform_appstore;

extern const char* const kPlaytimes;
extern const char* const kPay;
extern const char* const kVersion;
extern const char* const kFirst_start;
extern const char* const kSecond_start;
extern const char* const kLastPassed;
extern const char* const kLevelPassed;
extern const char* const kConsume;
extern const char* const kLevelConsume;
extern const char* const kFB_user;

// The ad token that travels with an ad request through the Java ad layer: {"id":..,"level":..}.
// -1 in either part marks an invalid token.
struct _Token {
    int id = -1;
    int level = -1;

    _Token() = default;
    _Token(int id_, int level_) : id(id_), level(level_) {}
    // Parses a token text; anything but two 32-bit integer members "id" and "level" is invalid.
    explicit _Token(const char* text);

    bool isValid() const { return id != -1 && level != -1; }
    bool operator==(const _Token& o) const { return id == o.id && level == o.level; }
    bool operator!=(const _Token& o) const { return !(*this == o); }
    // The text form; empty for an invalid token.
    std::string toString() const;
};

// The statistics switches of the remote configuration, as the facade reads them.
struct StaSwitches {
    bool adOn = true;                             // "/sta_ad"
    bool levelOn = true;                          // "/sta_level"
    bool adPresentOn = false;                     // "/sta_show"
    bool lastFalls = true;                        // "/sta_wgg"
    bool retention = true;                        // "/sta_lc"
    bool passedFalls = true;                      // "/sta_gg"
    std::string countries = "US,CA,AU,GB,DE,FR";  // "/sta_countries"
};

// The game-facing face of the statistics store. The game's thread and Java threads call it at
// once; every operation holds the facade's lock for its whole run, so counters, banner state
// and the read-then-write of stored values stay consistent.
class QelvoSta : public Singleton<QelvoSta> {
public:
    QelvoSta() = default;
    virtual ~QelvoSta() = default;

    // Where the switches come from: by default the kit's current configuration item. Any thread.
    static void setSwitchSource(std::function<StaSwitches()> source);
    static StaSwitches currentSwitches();

    void start(const char* appId);
    void onAppLaunch();

    bool shouldTrackAD();
    bool shouldTrackADPresent();

    int getAppOpenTimes();
    void setAppOpenTimes(int times);
    bool isPay();
    void setIsPay(bool pay);
    void onPay(float amount);

    float getConsume(int kind);
    void setConsume(int kind, float value);
    float getLevelConsume(int kind, int level);
    void setLevelConsume(int kind, int level, float value);
    void onConsume(int kind, float amount, int level);

    bool isLevelPassed(int level);
    int getPassedLevel();
    int getLevelId(int level);
    virtual int getFirstLevelId();
    virtual void setFirstLevelId(int id);
    virtual int getLevelId();
    void onPlayLevel(int level);
    void onLevelEnd(int level, bool passed);

    std::string getToken(int id, int level);
    void onAdShow(const std::string& token);
    void onAdClick(const std::string& token);
    bool onShowBanner(const std::string& token, bool isHBanner);
    bool onBannerLoaded(const std::string& token, bool isHBanner);
    void onBannerFailToLoad(const std::string& token, bool isHBanner);
    void onHideBanner(bool isHBanner);
    void onShowUI(int id, int level);
    void onClickUI(int id, int level);
    void onAdPresent(int id, int adType, bool isShow);
    void onAdPresent(const std::string& token, int adType, bool isShow);
    int getAdPresentEventId(int adType);
    static const char* convertAdType(int adType);

    void onPage(const std::string& pageId);
    void onUserReviews(const std::string& content, int star, int level);
    bool isFBLogin();
    void onFBLogin();
    void onFBLogout();
    void onFBSpread(const std::string& version);
    void onFBSendGives();
    void onFBInvites();

private:
    void onAdAction(const std::string& token, const char* action);
    int levelConsumeInt(int kind, int level);

    RecursiveMutex mutex_;
    int adPresentEventIds_[6] GUARDED_BY(mutex_) = {0, 0, 0, 0, 0, 0};
    bool trackingDecided_ GUARDED_BY(mutex_) = false;
    bool countryTracked_ GUARDED_BY(mutex_) = false;
    bool bannerLoaded_ GUARDED_BY(mutex_) = false;
    bool hBannerLoaded_ GUARDED_BY(mutex_) = false;
    _Token bannerToken_ GUARDED_BY(mutex_);
    _Token hBannerToken_ GUARDED_BY(mutex_);
    int firstLevelId_ GUARDED_BY(mutex_) = 1;
    int currentLevel_ GUARDED_BY(mutex_) = -1;
};

}  // namespace tolvane
