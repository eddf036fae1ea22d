/*
 * Turns what happens in the game, such as launches, payments, consumption, level ends, ads and
 * banners, into events for the statistics store Sta. Counters and flags are kept in the user
 * settings, and most one-time facts are sent only when the stored value changes. Switches from the
 * configuration, or from a replaceable source, decide whether ad, level and retention events go
 * out. Ad events are tied together by a token, a small JSON text with id and level that getToken()
 * makes and later calls hand back. Methods call each other while holding mutex_, so it must be
 * lockable again by the same thread.
 */
#include "promokit/stores/QelvoSta.h"

#include <exception>
#include <vector>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Guarded.h"
#include "promokit/core/runtime/JsonUtil.h"
#include "promokit/core/runtime/KitJson.h"
#include "promokit/core/runtime/StringUtil.h"
#include "promokit/core/runtime/UserDefaultManager.h"
#include "promokit/model/AppConfigItem.h"
#include "promokit/model/NumberClamp.h"
#include "promokit/requests/AppConfigManager.h"
#include "promokit/stores/Sta.h"

namespace tolvane {

const char* const adType_banner = "banner";
const char* const adType_hbanner = "hbanner";
// Interstitials are reported under the word "screen".
const char* const adType_interstitial = "screen";
const char* const adType_rewardedvideo = "rewardedvideo";
const char* const adType_native = "native";
const char* const adType_spread = "spread";
const char* const adType_gift = "gift";
const char* const adType_ad = "ad";
const char* const action_adShow = "show";
const char* const action_adClick = "click";
const char* const action_spread = "spread";
const char* const action_heart = "heart";
const char* const platform_googleplay = "googleplay";
const char* const platform_appstore = "appstore";

// These names are the keys under which values lie in the settings of installed games. Renaming one
// makes the stored value unreachable, and the counter or flag starts again from its default.
const char* const kPlaytimes = "sta_playtimes";
const char* const kPay = "sta_pay";
const char* const kVersion = "sta_version";
const char* const kFirst_start = "sta_first_start";
const char* const kSecond_start = "sta_second_start";
const char* const kLastPassed = "sta_last_passed";
const char* const kLevelPassed = "sta_level_passed";
const char* const kConsume = "sta_consume";
const char* const kLevelConsume = "sta_consume_level";
const char* const kFB_user = "sta_fb_user";

namespace {

UserDefaultManager* settings()
{
    return UserDefaultManager::getInstance();
}

Guarded<std::function<StaSwitches()>>& switchSource()
{
    // Allocated once and never freed, so it can still be used while static objects are being
    // destroyed at exit.
    static auto* source = new Guarded<std::function<StaSwitches()>>();
    return *source;
}

StaSwitches switchesOfConfiguration()
{
    StaSwitches s;
    std::shared_ptr<const AppConfigItem> item = AppConfigManager::getInstance()->getAppConfigItem();
    // Until a configuration is there, the switches keep the defaults of StaSwitches.
    if (!item) {
        return s;
    }
    s.adOn = item->getStaIsAdOn();
    s.levelOn = item->getStaIsLevelOn();
    s.adPresentOn = item->getStaIsAdPresentOn();
    s.lastFalls = item->getStaIsLastFalls();
    s.retention = item->getStaIsRetention();
    s.passedFalls = item->getStaIsPassedFalls();
    s.countries = item->getStaCountries();
    return s;
}

// A JSON object handed to the statistics store's data event.
class DataObject {
public:
    DataObject() { doc_.SetObject(); }
    DataObject& add(const char* key, const std::string& value)
    {
        return addMember(
            key, tljson::Value(value.c_str(), static_cast<tljson::SizeType>(value.size()), doc_.GetAllocator()));
    }
    DataObject& add(const char* key, int value) { return addMember(key, tljson::Value(value)); }
    DataObject& add(const char* key, double value) { return addMember(key, tljson::Value(value)); }
    // Has a name of its own because, with a bool overload of add(), a string literal would convert
    // to bool in preference to std::string.
    DataObject& addBool(const char* key, bool value) { return addMember(key, tljson::Value(value)); }
    void send() { Sta::getInstance()->onEventData(doc_); }

private:
    DataObject& addMember(const char* key, tljson::Value value)
    {
        doc_.AddMember(tljson::Value(key, doc_.GetAllocator()), value, doc_.GetAllocator());
        return *this;
    }

    tljson::Document doc_;
};

std::string levelPassedKey(int level)
{
    // Level 7 gives "sta_level_passed_7".
    return StringUtil::format("%s_%d", kLevelPassed, level);
}

std::string consumeKey(int kind)
{
    return StringUtil::format("%s_%d", kConsume, kind);
}

std::string levelConsumeKey(int kind, int level)
{
    // The key puts the level before the kind, the reverse of the parameters: kind 2 on level 7
    // gives "sta_consume_level_7_2".
    return StringUtil::format("%s_%d_%d", kLevelConsume, level, kind);
}

}  // namespace

_Token::_Token(const char* text)
{
    // A text of two characters or fewer, such as "{}", cannot hold both values. It leaves the
    // members at their defaults.
    if (text == nullptr || std::string(text).size() <= 2) {
        return;
    }
    tljson::Document document;
    tljson::parse(document, text);  // a failed parse leaves null, which has no members
    try {
        // Both values are read before either member is set, so a missing level cannot leave a
        // token with only its id filled in.
        const int parsedId = JsonUtil::intValue("/id", document);
        const int parsedLevel = JsonUtil::intValue("/level", document);
        id = parsedId;
        level = parsedLevel;
    } catch (const std::exception&) {
        id = -1;
        level = -1;
    }
}

// Writes the form the constructor reads, for example {"id":3,"level":12}. An invalid token becomes
// an empty text, which the constructor and the ad methods turn away by its length.
std::string _Token::toString() const
{
    if (!isValid()) {
        return std::string();
    }
    tljson::StringBuffer buffer;
    tljson::Writer<tljson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("id");
    writer.Int(id);
    writer.Key("level");
    writer.Int(level);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void QelvoSta::setSwitchSource(std::function<StaSwitches()> source)
{
    switchSource().set(std::move(source));
}

// Asked anew at each use, so a changed configuration takes effect with the next event. The country
// decision in shouldTrackAD() is the exception. An empty source falls back to the configuration.
StaSwitches QelvoSta::currentSwitches()
{
    const std::function<StaSwitches()> source = switchSource().get();
    return source ? source() : switchesOfConfiguration();
}

void QelvoSta::start(const char* appId)
{
    Lock lock(mutex_);
    // An app id that is already set means statistics are running; returning here keeps the same
    // launch from being counted twice.
    if (!Sta::getInstance()->getAppId().empty()) {
        return;
    }
    // Sta has to be started before onAppLaunch(), which sends events through it and reads the app
    // version from it.
    Sta::getInstance()->start(appId == nullptr ? std::string() : std::string(appId));
    onAppLaunch();
}

void QelvoSta::onAppLaunch()
{
    Lock lock(mutex_);
    // The launch is counted first, because the branches below work with the number that includes
    // it.
    const int opens = getAppOpenTimes() + 1;
    setAppOpenTimes(opens);
    if (currentSwitches().retention) {
        Sta::getInstance()->onEventStart(isPay());
    }
    const std::string stored = settings()->getStringForKey(kVersion, "");
    const std::string current = Sta::getInstance()->getAppVersion();
    const bool differ = stored != current;
    // From the third launch on, only a changed version is worth an event. Launch 5 with the same
    // version sends no data event; with a new version it sends just "version". Launch 2 with the
    // same version still sends the second_ fields.
    if (!differ && opens > 2) {
        settings()->flush();
        return;
    }
    DataObject data;
    if (differ) {
        data.add("version", current);
        settings()->setStringForKey(kVersion, current);
    }
    if (opens <= 2) {
        const double now = Sta::getTimeSinceEpoch();
        if (opens == 1) {
            data.add("first_version", current).add("first_start", now);
            settings()->setDoubleForKey(kFirst_start, now);
        } else if (opens == 2) {
            data.add("second_version", current).add("second_start", now);
            settings()->setDoubleForKey(kSecond_start, now);
        }
    }
    data.send();
    settings()->flush();
}

// The ad switch is read on every call, but the country is compared only once, at the first call
// that finds the switch on. A country list that changes later has no effect on this object.
bool QelvoSta::shouldTrackAD()
{
    Lock lock(mutex_);
    const StaSwitches switches = currentSwitches();
    if (!switches.adOn) {
        return false;
    }
    if (!trackingDecided_) {
        trackingDecided_ = true;
        // List and device country are both brought to upper case, so "us,de" matches a device in
        // "DE". A piece must match as a whole.
        const std::string list = StringUtil::toupper(StringUtil::trimAll(switches.countries.c_str()).c_str());
        const std::string country = StringUtil::toupper(DeviceInfoManager::getInstance()->getCountry().c_str());
        std::vector<std::string> pieces;
        StringUtil::split(list.c_str(), ",", pieces);
        countryTracked_ = false;
        for (const auto& piece : pieces) {
            if (piece == country) {
                countryTracked_ = true;
                break;
            }
        }
    }
    return countryTracked_;
}

bool QelvoSta::shouldTrackADPresent()
{
    return currentSwitches().adPresentOn;
}

int QelvoSta::getAppOpenTimes()
{
    Lock lock(mutex_);
    return settings()->getIntegerForKey(kPlaytimes, 0);
}

// onAppLaunch() and onLevelEnd() compare this number with 1 and 2, so changing it also changes
// whether their first and second fields are sent.
void QelvoSta::setAppOpenTimes(int times)
{
    Lock lock(mutex_);
    settings()->setIntegerForKey(kPlaytimes, times);
    settings()->flush();
}

bool QelvoSta::isPay()
{
    Lock lock(mutex_);
    return settings()->getBoolForKey(kPay, false);
}

void QelvoSta::setIsPay(bool pay)
{
    Lock lock(mutex_);
    // Repeating the current state neither writes nor sends anything. Going back to false is stored
    // but not sent.
    if (pay == isPay()) {
        return;
    }
    settings()->setBoolForKey(kPay, pay);
    settings()->flush();
    if (pay) {
        DataObject().addBool("pay", true).send();
    }
}

void QelvoSta::onPay(float amount)
{
    Lock lock(mutex_);
    // The "pay" flag is sent only when it was not set before, whereas the payment event below goes
    // out for every payment.
    setIsPay(true);
    Sta::getInstance()->onEventPay(amount);
}

float QelvoSta::getConsume(int kind)
{
    Lock lock(mutex_);
    return settings()->getFloatForKey(consumeKey(kind).c_str(), 0.0f);
}

void QelvoSta::setConsume(int kind, float value)
{
    Lock lock(mutex_);
    settings()->setFloatForKey(consumeKey(kind).c_str(), value);
    settings()->flush();
}

float QelvoSta::getLevelConsume(int kind, int level)
{
    Lock lock(mutex_);
    return settings()->getFloatForKey(levelConsumeKey(kind, level).c_str(), 0.0f);
}

void QelvoSta::setLevelConsume(int kind, int level, float value)
{
    Lock lock(mutex_);
    settings()->setFloatForKey(levelConsumeKey(kind, level).c_str(), value);
    settings()->flush();
}

void QelvoSta::onConsume(int kind, float amount, int level)
{
    Lock lock(mutex_);
    // The total covers all levels. If 4 are stored and 1 is consumed, 5 is stored, and for the hp
    // kind play_num is sent as 5, the running total and not the amount.
    const float total = getConsume(kind) + amount;
    setConsume(kind, total);
    // A level's own counter grows only until the level is first passed, so replays do not alter
    // it. A level of -1 means the consumption belongs to no level.
    if (level != -1 && !isLevelPassed(level)) {
        setLevelConsume(kind, level, getLevelConsume(kind, level) + amount);
    }
    if (kind == GameConsume_Hp) {
        DataObject().add("play_num", clampToInt(static_cast<double>(total))).send();
    }
    settings()->flush();
}

bool QelvoSta::isLevelPassed(int level)
{
    Lock lock(mutex_);
    return settings()->getBoolForKey(levelPassedKey(level).c_str(), false);
}

int QelvoSta::getPassedLevel()
{
    Lock lock(mutex_);
    // This is the level most recently passed for the first time, which need not be the highest
    // one; -1 stands for none.
    return settings()->getIntegerForKey(kLastPassed, -1);
}

// Resolves -1 to the level the player faces next: with 7 as the last one passed it gives 8, and
// with none passed the first level id. Any other value is returned unchanged.
int QelvoSta::getLevelId(int level)
{
    Lock lock(mutex_);
    if (level != -1) {
        return level;
    }
    const int passed = getPassedLevel();
    return passed == -1 ? getFirstLevelId() : passed + 1;
}

int QelvoSta::getFirstLevelId()
{
    Lock lock(mutex_);
    return firstLevelId_;
}

void QelvoSta::setFirstLevelId(int id)
{
    Lock lock(mutex_);
    firstLevelId_ = id;
}

// Unlike the overload with a parameter, this returns the level set by onPlayLevel(), or -1 once
// onLevelEnd() has run.
int QelvoSta::getLevelId()
{
    Lock lock(mutex_);
    return currentLevel_;
}

void QelvoSta::onPlayLevel(int level)
{
    Lock lock(mutex_);
    currentLevel_ = level;
}

int QelvoSta::levelConsumeInt(int kind, int level)
{
    return clampToInt(static_cast<double>(getLevelConsume(kind, level)));
}

void QelvoSta::onLevelEnd(int level, bool passed)
{
    Lock lock(mutex_);
    currentLevel_ = -1;
    // Read before the flag is set further down, since the rest of the method depends on whether
    // this is the first pass.
    const bool wasPassed = isLevelPassed(level);
    if (!passed) {
        // A lost attempt matters only on a level that was never passed, and only with its switch
        // on.
        if (wasPassed || !currentSwitches().lastFalls) {
            return;
        }
        int last = getPassedLevel();
        // With nothing passed, the level before the first one serves as the last. If the first id
        // is 1, last becomes 0 and a loss on level 1 is reported. With 7 as the last passed, a
        // loss on level 6 is not.
        if (last == -1) {
            last = getFirstLevelId() - 1;
        }
        if (last >= level) {
            return;
        }
        // The video consumption shares the gold kind's per-level counter.
        DataObject()
            .add("last_lost_used_hp", levelConsumeInt(GameConsume_Hp, level))
            .add("last_lost_used_gold_hp", levelConsumeInt(GameConsume_GoldHp, level))
            .add("last_lost_used_video_hp", levelConsumeInt(GameConsume_GoldHp, level))
            .send();
        return;
    }
    const int opens = getAppOpenTimes();
    // During the first two launches a replayed level still goes on, because first_level or
    // second_level is sent for it too.
    if (wasPassed && opens > 2) {
        return;
    }
    DataObject data;
    if (!wasPassed) {
        data.add("max_level", level);
        // Setting the flag also stops onConsume() from adding to this level's counters, so the
        // values read for the level event below are those used up to the first pass.
        settings()->setBoolForKey(levelPassedKey(level).c_str(), true);
        settings()->setIntegerForKey(kLastPassed, level);
        settings()->flush();
    }
    // Passing level 3 for the first time during launch 1 sends both max_level and first_level as
    // 3.
    if (opens == 1) {
        data.add("first_level", level);
    } else if (opens == 2) {
        data.add("second_level", level);
    }
    data.send();
    if (wasPassed) {
        return;
    }
    const StaSwitches switches = currentSwitches();
    // These switches hold back only the level event; the data event above has been sent regardless
    // of them.
    if (!switches.levelOn || !switches.passedFalls) {
        return;
    }
    Sta::getInstance()->onEventLevel(isPay(), level, levelConsumeInt(GameConsume_Hp, level),
                                     levelConsumeInt(GameConsume_GoldHp, level),
                                     levelConsumeInt(GameConsume_GoldHp, level), false);
}

std::string QelvoSta::getToken(int id, int level)
{
    Lock lock(mutex_);
    if (id == -1) {
        return std::string();
    }
    // A level of -1 is resolved now, so the token keeps the level at which it was made even if the
    // player has moved on when the ad is shown or clicked.
    return _Token(id, getLevelId(level)).toString();
}

// Tokens that are too short or cannot be read are dropped without an event. The event carries the
// general word "ad", as a token does not say which type of ad it belongs to.
void QelvoSta::onAdAction(const std::string& token, const char* action)
{
    Lock lock(mutex_);
    if (!shouldTrackAD() || token.size() <= 2) {
        return;
    }
    const _Token parsed(token.c_str());
    if (!parsed.isValid()) {
        return;
    }
    Sta::getInstance()->onEventAdAction(action, adType_ad, isPay(), parsed.id, parsed.level);
}

void QelvoSta::onAdShow(const std::string& token)
{
    onAdAction(token, action_adShow);
}

void QelvoSta::onAdClick(const std::string& token)
{
    onAdAction(token, action_adClick);
}

// A banner counts as shown when it is both loaded and on show, whichever comes first. If it is
// already loaded, a new token is counted here; otherwise the token is remembered and
// onBannerLoaded() counts it. Showing the same token again on a loaded banner counts nothing. The
// result says whether a show was counted by this call.
bool QelvoSta::onShowBanner(const std::string& token, bool isHBanner)
{
    Lock lock(mutex_);
    const _Token parsed(token.c_str());
    if (!parsed.isValid()) {
        // An invalid token works like hiding the banner.
        onHideBanner(isHBanner);
        return false;
    }
    const bool loaded = isHBanner ? hBannerLoaded_ : bannerLoaded_;
    _Token& stored = isHBanner ? hBannerToken_ : bannerToken_;
    if (loaded && stored != parsed) {
        // Stored before the call, because onBannerLoaded() counts only a token equal to the stored
        // one.
        stored = parsed;
        return onBannerLoaded(token, isHBanner);
    }
    stored = parsed;
    return false;
}

// The loaded flag is set even when the token is unreadable, so that a later onShowBanner() can
// still count. Each load with the token on show counts again. True means the tokens matched;
// onAdAction() may still drop the event when tracking is off.
bool QelvoSta::onBannerLoaded(const std::string& token, bool isHBanner)
{
    Lock lock(mutex_);
    (isHBanner ? hBannerLoaded_ : bannerLoaded_) = true;
    const _Token parsed(token.c_str());
    if (!parsed.isValid()) {
        return false;
    }
    const _Token& stored = isHBanner ? hBannerToken_ : bannerToken_;
    if (stored.isValid() && stored == parsed) {
        onAdShow(token);
        return true;
    }
    return false;
}

// The token on show is kept, so the next successful load with it is counted.
void QelvoSta::onBannerFailToLoad(const std::string&, bool isHBanner)
{
    Lock lock(mutex_);
    (isHBanner ? hBannerLoaded_ : bannerLoaded_) = false;
}

// Only the token is cleared and the banner stays loaded. Showing the same token later is therefore
// a new show.
void QelvoSta::onHideBanner(bool isHBanner)
{
    Lock lock(mutex_);
    (isHBanner ? hBannerToken_ : bannerToken_) = _Token();
}

void QelvoSta::onShowUI(int id, int level)
{
    Lock lock(mutex_);
    if (shouldTrackAD()) {
        Sta::getInstance()->onEventAdAction(action_adShow, adType_gift, isPay(), id, getLevelId(level));
    }
}

void QelvoSta::onClickUI(int id, int level)
{
    Lock lock(mutex_);
    if (shouldTrackAD()) {
        Sta::getInstance()->onEventAdAction(action_adClick, adType_gift, isPay(), id, getLevelId(level));
    }
}

void QelvoSta::onAdPresent(int id, int adType, bool isShow)
{
    Lock lock(mutex_);
    if (!shouldTrackAD() || !shouldTrackADPresent()) {
        return;
    }
    // Asking for the id uses up a number, so it happens only after both switches have let the
    // event through.
    const int eventId = getAdPresentEventId(adType);
    const std::string word = convertAdType(adType);
    if (eventId == -1 || word.empty()) {
        return;
    }
    Sta::getInstance()->onEventAdPresent(word, id, eventId, isShow);
}

void QelvoSta::onAdPresent(const std::string& token, int adType, bool isShow)
{
    Lock lock(mutex_);
    if (token.size() <= 2) {
        return;
    }
    const _Token parsed(token.c_str());
    if (parsed.isValid()) {
        onAdPresent(parsed.id, adType, isShow);
    }
}

// Each ad type has its own running number, and a show and its end each take a new one. The range
// check protects the array, which is indexed by the type.
int QelvoSta::getAdPresentEventId(int adType)
{
    Lock lock(mutex_);
    if (adType < 0 || adType > 5) {
        return -1;
    }
    return ++adPresentEventIds_[adType];
}

// An unknown type yields an empty word and not null, and onAdPresent() skips the event on it.
const char* QelvoSta::convertAdType(int adType)
{
    switch (adType) {
        case AdType_Banner: return adType_banner;
        case AdType_HBanner: return adType_hbanner;
        case AdType_Interstitial: return adType_interstitial;
        case AdType_RewardedVideo: return adType_rewardedvideo;
        case AdType_Native: return adType_native;
        case AdType_Spread: return adType_spread;
        default: return "";
    }
}

void QelvoSta::onPage(const std::string& pageId)
{
    Lock lock(mutex_);
    // Pages are of interest only until the first level has been passed; after that nothing is
    // sent.
    if (getPassedLevel() == -1) {
        DataObject().add("last_page_id", pageId).send();
    }
}

void QelvoSta::onUserReviews(const std::string& content, int star, int level)
{
    Lock lock(mutex_);
    Sta::getInstance()->onEventUserReviews(content, star, getLevelId(level));
}

bool QelvoSta::isFBLogin()
{
    Lock lock(mutex_);
    return settings()->getBoolForKey(kFB_user, false);
}

void QelvoSta::onFBLogin()
{
    Lock lock(mutex_);
    // Repeated logins send nothing. The flag survives a restart, so a player who stays logged in
    // is reported once, until onFBLogout() clears it.
    if (isFBLogin()) {
        return;
    }
    settings()->setBoolForKey(kFB_user, true);
    settings()->flush();
    DataObject().addBool("fb_user", true).send();
}

void QelvoSta::onFBLogout()
{
    Lock lock(mutex_);
    if (!isFBLogin()) {
        return;
    }
    settings()->setBoolForKey(kFB_user, false);
    settings()->flush();
    DataObject().addBool("fb_user", false).send();
}

// Takes no lock, since it touches neither members nor settings. The version field is left out when
// no version is given.
void QelvoSta::onFBSpread(const std::string& version)
{
    DataObject data;
    data.add("fb_spread_time", Sta::getTimeSinceEpoch());
    if (!version.empty()) {
        data.add("fb_spread_version", version);
    }
    data.send();
}

void QelvoSta::onFBSendGives()
{
    Lock lock(mutex_);
    Sta::getInstance()->onEventAction(action_heart, isPay());
}

void QelvoSta::onFBInvites()
{
    Lock lock(mutex_);
    Sta::getInstance()->onEventAction(action_spread, isPay());
}

}  // namespace tolvane
