#pragma once
#include <map>
#include <string>

#include "promokit/model/Serializable.h"

namespace tolvane {

// The remote app configuration: feature switches, rates, statistics switches and the
// game-function settings. A plain value with no shared state, so a holder may publish
// copies of it to other threads (for example as std::shared_ptr<const AppConfigItem>).
class AppConfigItem : public Serializable {
public:
    using BoolMap = std::map<std::string, bool>;
    using FloatMap = std::map<std::string, float>;
    using StringMap = std::map<std::string, std::string>;

    // Keeps what it cannot read; false only when the text is not a JSON document.
    bool deserialize(const std::string& body) override;

    virtual bool getShowStartInterstitial() const { return showStartInterstitial_; }
    virtual void setShowStartInterstitial(bool v) { showStartInterstitial_ = v; }
    virtual bool getShowStickee() const { return showStickee_; }
    virtual void setShowStickee(bool v) { showStickee_ = v; }
    virtual bool getShowLocalCbInterstitial() const { return showLocalCbInterstitial_; }
    virtual void setShowLocalCbInterstitial(bool v) { showLocalCbInterstitial_ = v; }
    virtual bool getShowChargingBoost() const { return showChargingBoost_; }
    virtual void setShowChargingBoost(bool v) { showChargingBoost_ = v; }
    virtual bool getShowFriendGame() const { return showFriendGame_; }
    virtual void setShowFriendGame(bool v) { showFriendGame_ = v; }
    virtual bool getShowMoreGame() const { return showMoreGame_; }
    virtual void setShowMoreGame(bool v) { showMoreGame_ = v; }
    virtual bool getShowRatingPage() const { return showRatingPage_; }
    virtual void setShowRatingPage(bool v) { showRatingPage_ = v; }
    virtual bool getShowGameWall() const { return showGameWall_; }
    virtual void setShowGameWall(bool v) { showGameWall_ = v; }
    virtual bool getShowRewardVideo() const { return showRewardVideo_; }
    virtual void setShowRewardVideo(bool v) { showRewardVideo_ = v; }
    virtual float getHBannerDuration() const { return hBannerDuration_; }
    virtual void setHBannerDuration(float v) { hBannerDuration_ = v; }
    virtual bool getCBVideoFirst() const { return cbVideoFirst_; }
    virtual void setCBVideoFirst(bool v) { cbVideoFirst_ = v; }
    virtual float getCBVideoRate() const { return cbVideoRate_; }
    virtual void setCBVideoRate(float v) { cbVideoRate_ = v; }
    virtual float getCbInterstitialRate() const { return cbInterstitialRate_; }
    virtual void setCbInterstitialRate(float v) { cbInterstitialRate_ = v; }
    virtual const std::string& getCbInterstitialLocation() const { return cbInterstitialLocation_; }
    virtual void setCbInterstitialLocation(const std::string& v) { cbInterstitialLocation_ = v; }
    virtual bool getStaIsAdOn() const { return staIsAdOn_; }
    virtual void setStaIsAdOn(bool v) { staIsAdOn_ = v; }
    virtual bool getStaIsLevelOn() const { return staIsLevelOn_; }
    virtual void setStaIsLevelOn(bool v) { staIsLevelOn_ = v; }
    virtual bool getStaIsAdPresentOn() const { return staIsAdPresentOn_; }
    virtual void setStaIsAdPresentOn(bool v) { staIsAdPresentOn_ = v; }
    virtual bool getStaIsLastFalls() const { return staIsLastFalls_; }
    virtual void setStaIsLastFalls(bool v) { staIsLastFalls_ = v; }
    virtual bool getStaIsRetention() const { return staIsRetention_; }
    virtual void setStaIsRetention(bool v) { staIsRetention_ = v; }
    virtual bool getStaIsPassedFalls() const { return staIsPassedFalls_; }
    virtual void setStaIsPassedFalls(bool v) { staIsPassedFalls_ = v; }
    virtual const std::string& getStaCountries() const { return staCountries_; }
    virtual void setStaCountries(const std::string& v) { staCountries_ = v; }
    virtual const std::string& getLocalCbVersion() const { return localCbVersion_; }
    virtual void setLocalCbVersion(const std::string& v) { localCbVersion_ = v; }
    virtual const BoolMap& getGameFunctionSettingBool() const { return settingBool_; }
    virtual void setGameFunctionSettingBool(const BoolMap& v) { settingBool_ = v; }
    virtual const FloatMap& getGameFunctionSettingFloat() const { return settingFloat_; }
    virtual void setGameFunctionSettingFloat(const FloatMap& v) { settingFloat_ = v; }
    virtual const StringMap& getGameFunctionSettingString() const { return settingString_; }
    virtual void setGameFunctionSettingString(const StringMap& v) { settingString_ = v; }

private:
    bool showStartInterstitial_ = false;
    bool showStickee_ = false;
    bool showLocalCbInterstitial_ = false;
    bool showChargingBoost_ = false;
    bool showFriendGame_ = false;
    bool showMoreGame_ = false;
    bool showRatingPage_ = false;
    bool showGameWall_ = false;
    bool showRewardVideo_ = false;
    float hBannerDuration_ = 2.0f;
    bool cbVideoFirst_ = false;
    float cbVideoRate_ = 0.5f;
    float cbInterstitialRate_ = 0.5f;
    std::string cbInterstitialLocation_ = "None";
    bool staIsAdOn_ = true;
    bool staIsLevelOn_ = true;
    bool staIsAdPresentOn_ = false;
    bool staIsLastFalls_ = true;
    bool staIsRetention_ = true;
    bool staIsPassedFalls_ = true;
    std::string staCountries_ = "US,CA,AU,GB,DE,FR";
    std::string localCbVersion_ = "1.0.0";
    BoolMap settingBool_;
    FloatMap settingFloat_;
    StringMap settingString_;
};

}  // namespace tolvane
