/*
 * Forwards the game's analytics calls to three receivers: KRAnalytics for levels, payments, UI and
 * ad tokens, the QelvoSta singleton for plain banners, and the TDCC classes for the account,
 * items, missions and named events. The methods here keep nothing between calls. What they add is
 * the guard against empty input, the joining of mission ids and the fixed event names.
 */
#include "template/services/GameAnalyticsService.h"

#include "promokit/stores/QelvoSta.h"
#include "template/jni/KRJni.h"
#include "template/jni/TDCCTalkingDataGA.h"
#include "template/services/KRSpread.h"

const char* const GAMissionTypeMiniGameFree = "Mini_";
const char* const GAMissionTypeMiniGameTarget = "Main_";

namespace {

// A null prefix counts as empty, since building a std::string from a null pointer is undefined.
// "Mini_" and "3" give "Mini_3".
std::string joined(const char* prefix, const std::string& name)
{
    return std::string(prefix ? prefix : "") + name;
}

void namedEvent(const char* event, const std::string& showTime)
{
    if (showTime.empty()) return;
    // The same value goes out in two shapes, one "ShowTime=..." string for the call log and a key
    // and value for the kit, so a change to one needs the other.
    KRJavaCallLog::record("onEvent", {event, "ShowTime=" + showTime});
    TDCCTalkingDataGA::onEvent(event, {{"ShowTime", showTime}});
}

tolvane::QelvoSta* statistics()
{
    return tolvane::Singleton<tolvane::QelvoSta>::getInstance();
}

}  // namespace

void GameAnalyticsService::setUserLevel(int level)
{
    KRAnalytics::setLevel(level);
}

void GameAnalyticsService::refreshUserInfo()
{
    // Both values are fetched and checked before the account is touched, so no account is set
    // without a version to give it.
    const std::string version = KRSpread::getAppVersion();
    if (version.empty()) return;
    const std::string id = KRSpread::getTalkingDataDeviceID();
    if (id.empty()) return;
    // setAccount may hand back null; the game server is then left unset.
    if (TDCCAccount* account = TDCCAccount::setAccount(id.c_str())) account->setGameServer(version.c_str());
}

void GameAnalyticsService::itemOnUse(const std::string& item, int count)
{
    if (!item.empty()) TDCCItem::onUse(item.c_str(), count);
}

// Begin, completed and failed join prefix and name in the same way, so a mission keeps one id only
// if the caller passes the same pair each time.
void GameAnalyticsService::onMissionBegin(const char* prefix, const std::string& name)
{
    if (!name.empty()) TDCCMission::onBegin(joined(prefix, name).c_str());
}

void GameAnalyticsService::onMissionCompleted(const char* prefix, const std::string& name)
{
    if (!name.empty()) TDCCMission::onCompleted(joined(prefix, name).c_str());
}

void GameAnalyticsService::onMissionFailed(const char* prefix, const std::string& name, const std::string& reason)
{
    // Only the name is checked; an empty reason is still sent.
    if (!name.empty()) TDCCMission::onFailed(joined(prefix, name).c_str(), reason.c_str());
}

std::string GameAnalyticsService::getToken(QelvoTrackConst id, int level)
{
    return KRAnalytics::getToken(id, level);
}

void GameAnalyticsService::onAdShow(const std::string& token)
{
    KRAnalytics::onAdShow(token);
}

void GameAnalyticsService::onAdClick(const std::string& token)
{
    KRAnalytics::onAdClick(token);
}

void GameAnalyticsService::onShowBanner(const std::string& token)
{
    // The false selects the plain banner; show, loaded and hide must agree on it.
    statistics()->onShowBanner(token, false);
}

void GameAnalyticsService::onBannerLoaded(const std::string& token)
{
    statistics()->onBannerLoaded(token, false);
}

void GameAnalyticsService::onHideBanner()
{
    statistics()->onHideBanner(false);
}

void GameAnalyticsService::setIsPay(bool pay)
{
    KRAnalytics::setIsPay(pay);
}

void GameAnalyticsService::onPay(float amount)
{
    KRAnalytics::onPay(amount);
}

void GameAnalyticsService::onShowUI(QelvoTrackConst id, int level)
{
    KRAnalytics::onShowUI(id, level);
}

void GameAnalyticsService::onClickUI(QelvoTrackConst id, int level)
{
    KRAnalytics::onClickUI(id, level);
}

void GameAnalyticsService::onPlayLevel(int level)
{
    KRAnalytics::onPlayLevel(level);
}

void GameAnalyticsService::onLevelEnd(int level, bool passed)
{
    KRAnalytics::onLevelEnd(level, passed);
}

void GameAnalyticsService::loadChartboost(const std::string& placement)
{
    namedEvent("AD_Chartboost", placement);
}

void GameAnalyticsService::enterMiniGamePage(const std::string& source)
{
    namedEvent("Game_MiniGameMain", source);
}

void GameAnalyticsService::showVideo(const std::string& placement)
{
    namedEvent("AD_ShowVideo", placement);
}

void GameAnalyticsService::showFriendGame(const std::string& game)
{
    namedEvent("AD_ShowFriendGame", game);
}

void GameAnalyticsService::TriggerFriendGame(const std::string& game)
{
    namedEvent("AD_TriggerFriendGame", game);
}

void GameAnalyticsService::sceneFirstShow(const std::string& scene)
{
    namedEvent("Game_SceneFirstShow", scene);
}
