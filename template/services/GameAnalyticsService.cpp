#include "template/services/GameAnalyticsService.h"

#include "template/jni/KRJni.h"
#include "template/services/KRSpread.h"

const char* const GAMissionTypeMiniGameFree = "Mini_";
const char* const GAMissionTypeMiniGameTarget = "Main_";

void GameAnalyticsService::refreshUserInfo()
{
    // Java knows neither the app version nor the analytics device id here, so the account
    // stays untouched.
    if (KRSpread::getAppVersion().empty()) {
        return;
    }
}

// The analytics kit's native wrapper is not linked yet: each report is only noted in the
// call log, under the mission or event it would send. Empty names send nothing.
namespace {
std::string joined(const char* prefix, const std::string& name)
{
    return std::string(prefix ? prefix : "") + name;
}

void namedEvent(const char* event, const std::string& showTime)
{
    if (!showTime.empty()) {
        KRJavaCallLog::record("onEvent", {event, "ShowTime=" + showTime});
    }
}
}  // namespace

void GameAnalyticsService::enterMiniGamePage(const std::string& source)
{
    namedEvent("Game_MiniGameMain", source);
}

void GameAnalyticsService::onMissionBegin(const char* prefix, const std::string& name)
{
    if (!name.empty()) KRJavaCallLog::record("onMissionBegin", {joined(prefix, name)});
}

void GameAnalyticsService::onMissionCompleted(const char* prefix, const std::string& name)
{
    if (!name.empty()) KRJavaCallLog::record("onMissionCompleted", {joined(prefix, name)});
}

void GameAnalyticsService::onMissionFailed(const char* prefix, const std::string& name, const std::string& reason)
{
    if (!name.empty()) KRJavaCallLog::record("onMissionFailed", {joined(prefix, name), reason});
}

void GameAnalyticsService::setUserLevel(int) {}

void GameAnalyticsService::showFriendGame(const std::string& name)
{
    namedEvent("AD_ShowFriendGame", name);
}

void GameAnalyticsService::TriggerFriendGame(const std::string& name)
{
    namedEvent("AD_TriggerFriendGame", name);
}
