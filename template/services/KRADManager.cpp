#include "template/services/KRADManager.h"

#include <sys/time.h>

#include <cstdint>
#include <cstdlib>

#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAD.h"

const std::string kStikeezLocationStartScene = "StartScene";
const std::string kStikeezLocationDisplayInterface = "DisplayInterface";
const std::string kStikeezLocationBuildTent = "BuildTent";
const std::string kStikeezLocationWashBucket = "WashBucket";
const std::string kStikeezLocationTakeTheStove = "TakeTheStove";
const std::string kStikeezLocationWashCar = "WashCar";
const std::string kStikeezLocationCarRepairing = "CarRepairing";
const std::string kHbannerLocationTaskIntroToGame = "TaskIntroToGame";
const std::string kHbannerLocationMiniGameToTask = "MiniGameToTask";
const std::string kHbannerLocationMiniGameInnerBtn = "MiniGameInnerBtn";
const std::string kNativeADLocationTaskIntro = "TaskIntro";
const std::string kNativeADLocationStartAnimation = "StartAnimation";
const std::string kNativeADLocationMiniGame = "MiniGame";
const std::string kCBLocationTaskIntro = "TaskIntro";

namespace {

const float kDefaultBannerShowTime = 2.0f;
const float kDefaultButtonDelay = 0.6f;

struct PendingBanner {
    bool screenBanner = false;
    std::string screen;
    std::string token;
    float showTime = kDefaultBannerShowTime;
    float buttonDelay = kDefaultButtonDelay;
};

PendingBanner& pending()
{
    static PendingBanner state;
    return state;
}

bool settingBool(const std::string& key, bool def)
{
    return AppConfig::getInstance()->getGameFunctionSettingBool(key, def);
}

float settingFloat(const std::string& key, float def)
{
    return AppConfig::getInstance()->getGameFunctionSettingFloat(key, def);
}

std::string tokenAt(const std::map<int, std::string>& tokens, int key)
{
    auto it = tokens.find(key);
    return it == tokens.end() ? std::string() : it->second;
}

// A fresh draw in [0, 1), reseeded from the clock on every call.
float nextAdRandom()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    const uint32_t seed = static_cast<uint32_t>(now.tv_sec) * 1000u + static_cast<uint32_t>(now.tv_usec / 1000) +
                          static_cast<uint32_t>(lrand48());
    srand48(static_cast<long>(static_cast<int32_t>(seed)));
    return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
}

bool willShowScreenBanner(const std::string& screen)
{
    if (!settingBool("isOn_HBanner_" + screen + "Screen", true)) {
        return false;
    }
    return nextAdRandom() < settingFloat("rate_HBanner_" + screen + "Screen", 1.0f);
}

std::string number(float value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void KRADManager::showBanner(bool show, bool flag, const std::string& token)
{
    PendingBanner& p = pending();
    KRJavaCallLog::record("showBanner", {number(p.showTime), show ? "true" : "false", flag ? "true" : "false",
                                         p.screenBanner ? "1" : "0", token, p.screenBanner ? p.token : std::string()});
    p.screenBanner = false;
    p.screen.clear();
    p.showTime = kDefaultBannerShowTime;
    p.buttonDelay = kDefaultButtonDelay;
}

void KRADManager::showMCAdStickee(bool show, const std::string& screen, int position)
{
    if (!show || !settingBool("isOn_Stikeez_" + screen + "Screen", true)) {
        KRAD::showMCAdStickee(false, 0);
        return;
    }
    KRAD::showMCAdStickee(true, position);
}

bool KRADManager::hasNativeAd(const std::string& screen)
{
    return settingBool("isShow_NativeAD", false) && settingBool("isShow_NativeAD_" + screen + "Screen", true) &&
           KRAD::hasNativeAD();
}

void KRADManager::showNativeAD(float, float, float, float, const std::string&, const std::string&) {}

void KRADManager::hideNativeAD()
{
    KRAD::hideNativeAD();
}

void KRADManager::setInnerNativeADTokens(std::map<int, std::string> tokens)
{
    KRAD::setInnerNativeTokens(tokenAt(tokens, 0), tokenAt(tokens, 1));
}

void KRADManager::loadCB(const std::string& screen, float, std::function<void()> beforeAd, std::map<int, std::string>)
{
    if (!settingBool("isShow_CB_" + screen + "Screen", true)) {
        return;
    }
    if (settingBool("isOn_CBAlert_" + screen + "Screen", true) && beforeAd) {
        beforeAd();
    }
    // No interstitial network is ready without a Java side, so nothing is scheduled.
}

void KRADManager::showIntersitital(std::map<int, std::string>) {}

void KRADManager::showVideoOnly(const std::string&) {}

void KRADManager::willShowHBanner(const std::string& screen, const std::string& token)
{
    PendingBanner& p = pending();
    p.screen = screen;
    p.screenBanner = willShowScreenBanner(screen);
    p.token = token;
    p.showTime = settingFloat("time_HBannerShow_" + screen + "Screen", kDefaultBannerShowTime);
    p.buttonDelay = settingFloat("time_HBannerButtonDelay_" + screen + "Screen", kDefaultButtonDelay);
}

float KRADManager::getHBannerButtonDelay()
{
    return pending().buttonDelay;
}
