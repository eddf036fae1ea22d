/*
 * Forwards game reports to three sinks: the TDCC kit for missions, items and the account, Flurry
 * by way of KRSpread, and the QelvoSta singleton for tokens, ads, banners, levels and pay. Events,
 * UI reports and level reports are also noted in KRJavaCallLog before they are forwarded. The
 * level getter is only kept here for callers to fetch; the reporting methods take their level as
 * an argument.
 */
#include "template/services/KRAnalytics.h"

#include "promokit/stores/QelvoSta.h"
#include "template/jni/KRJni.h"
#include "template/jni/TDCCTalkingDataGA.h"
#include "template/services/KRSpread.h"

namespace {

// Holds the one getter that setLevelGetter and getLevelGetter share. It is returned by reference
// so that both work on the same object, which is built on first use.
std::function<int()>& levelGetter()
{
    static std::function<int()> getter;
    return getter;
}

tolvane::QelvoSta* statistics()
{
    return tolvane::Singleton<tolvane::QelvoSta>::getInstance();
}

TDCCAccount* account()
{
    // The device id string is a temporary that lives until this statement ends, so its pointer is
    // valid only during the call.
    return TDCCAccount::setAccount(KRSpread::getTalkingDataDeviceID().c_str());
}

}  // namespace

void KRAnalytics::onMissionBegin(const char* name)
{
    TDCCMission::onBegin(name);
}

void KRAnalytics::onMissionCompleted(const char* name)
{
    TDCCMission::onCompleted(name);
}

void KRAnalytics::onMissionFailed(const char* name, const char* reason)
{
    TDCCMission::onFailed(name, reason);
}

void KRAnalytics::onItemUse(const char* item, int count)
{
    TDCCItem::onUse(item, count);
}

void KRAnalytics::setLevel(int level)
{
    // The account is fetched again on each call, and without one the level is dropped silently.
    if (TDCCAccount* a = account()) a->setLevel(level);
}

void KRAnalytics::setGameServer(const char* server)
{
    if (TDCCAccount* a = account()) a->setGameServer(server);
}

void KRAnalytics::onStart(const char* appId, const char* channel)
{
    TDCCTalkingDataGA::onStart(appId, channel);
}

void KRAnalytics::onEvent(const char* name, const std::map<std::string, std::string>& params, int flags)
{
    // Noted as one report, whatever the sinks.
    std::vector<std::string> noted{name != nullptr ? name : ""};
    // The map yields its entries in key order, so b=2 and a=1 with flags 3 are noted as name,
    // "a=1", "b=2", "flags=3".
    for (const auto& param : params) noted.push_back(param.first + "=" + param.second);
    noted.push_back("flags=" + std::to_string(flags));
    KRJavaCallLog::record("onEvent", std::move(noted));
    // The bits are tested separately: 3 reaches both sinks, while 0 or 4 leaves only the note in
    // the log.
    if ((flags & 1) != 0) TDCCTalkingDataGA::onEvent(name, params);
    if ((flags & 2) != 0) KRSpread::flurryLogEventForCommon(name);
}

std::string KRAnalytics::getToken(QelvoTrackConst id, int level)
{
    return statistics()->getToken(static_cast<int>(id), level);
}

void KRAnalytics::onAdShow(const std::string& token)
{
    statistics()->onAdShow(token);
}

void KRAnalytics::onAdClick(const std::string& token)
{
    statistics()->onAdClick(token);
}

void KRAnalytics::onShowBanner(const std::string& token, bool isScreenBanner)
{
    statistics()->onShowBanner(token, isScreenBanner);
}

void KRAnalytics::onBannerLoaded(const std::string& token, bool isScreenBanner)
{
    statistics()->onBannerLoaded(token, isScreenBanner);
}

void KRAnalytics::onHideBanner()
{
    // Banner state is kept per kind, so the screen banner (true) and the other kind (false) each
    // need their own call.
    statistics()->onHideBanner(true);
    statistics()->onHideBanner(false);
}

void KRAnalytics::onShowUI(QelvoTrackConst id, int level)
{
    // The id is logged as its number, so kTrackMiniGameButtonClick at level 3 is noted as "100",
    // "3".
    KRJavaCallLog::record("onShowUI", {std::to_string(static_cast<int>(id)), std::to_string(level)});
    statistics()->onShowUI(static_cast<int>(id), level);
}

void KRAnalytics::onClickUI(QelvoTrackConst id, int level)
{
    KRJavaCallLog::record("onClickUI", {std::to_string(static_cast<int>(id)), std::to_string(level)});
    statistics()->onClickUI(static_cast<int>(id), level);
}

void KRAnalytics::onPlayLevel(int level)
{
    KRJavaCallLog::record("onPlayLevel", {std::to_string(level)});
    statistics()->onPlayLevel(level);
}

void KRAnalytics::onLevelEnd(int level, bool passed)
{
    KRJavaCallLog::record("onLevelEnd", {std::to_string(level), passed ? "true" : "false"});
    statistics()->onLevelEnd(level, passed);
}

void KRAnalytics::setIsPay(bool pay)
{
    statistics()->setIsPay(pay);
}

void KRAnalytics::onPay(float amount)
{
    statistics()->onPay(amount);
}

void KRAnalytics::setLevelGetter(std::function<int()> getter)
{
    levelGetter() = std::move(getter);
}

std::function<int()> KRAnalytics::getLevelGetter()
{
    // An empty std::function throws when called, so a default is stored first. The caller gets a
    // copy, which a later setLevelGetter does not change.
    if (!levelGetter()) {
        levelGetter() = [] { return 1; };
    }
    return levelGetter();
}
