#include "template/GameAnalyticsService.h"

#include "template/KRSpread.h"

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

// The analytics kit's native wrapper is not linked yet: these reports go nowhere.
void GameAnalyticsService::enterMiniGamePage(const std::string&) {}
void GameAnalyticsService::onMissionBegin(const char*, const std::string&) {}
void GameAnalyticsService::onMissionCompleted(const char*, const std::string&) {}
void GameAnalyticsService::onMissionFailed(const char*, const std::string&, const std::string&) {}
void GameAnalyticsService::setUserLevel(int) {}
void GameAnalyticsService::showFriendGame(const std::string&) {}
void GameAnalyticsService::TriggerFriendGame(const std::string&) {}
