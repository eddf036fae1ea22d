/*
 * Decides which ad a screen gets, when and with which token, from configuration values and random
 * draws, and leaves the showing to KRAD and KRSpread. Delayed shows go through the scheduler to
 * the KRADManagerListener singleton, which reads its location or position when the timer fires.
 * Banners take two steps: willShowHBanner stores a decision, and showBanner uses it and resets it.
 * The draws come from one random source behind a mutex, which can be seeded to make them repeat.
 */
#include "template/services/KRADManager.h"

#include <sys/time.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Trace.h"
#include "template/RandomSeed.h"
#include "template/services/AppConfig.h"
#include "template/services/KRAD.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSpread.h"

// These strings are global objects built at start-up, so static initialisers in other source files
// cannot rely on them being ready.
const std::string kCBLocationTaskIntro = "TaskIntro";
const std::string kCBLocationCDisplayInterface = "CDisplayInterface";
const std::string kCBLocationUnlockItem = "UnlockItem";
const std::string kCBLocationDisplayScene = "DisplayScene";
const std::string kCBLocationTaskIntroScene = "TaskIntroScene";
const std::string kHbannerLocationTaskIntroToGame = "TaskIntroToGame";
const std::string kHbannerLocationTaskIntroToTask = "TaskIntroToTask";
const std::string kHbannerLocationMiniGameToTask = "MiniGameToTask";
const std::string kHbannerLocationMiniGameInnerBtn = "MiniGameInnerBtn";
const std::string kStikeezLocationStartScene = "StartScene";
const std::string kStikeezLocationWashCar = "WashCar";
const std::string kStikeezLocationPrepareFood = "PrepareFood";
const std::string kStikeezLocationCarRepairing = "CarRepairing";
const std::string kStikeezLocationBuildTent = "BuildTent";
const std::string kStikeezLocationWashBucket = "WashBucket";
const std::string kStikeezLocationPrepareingFishing = "PrepareingFishing";
const std::string kStikeezLocationTakeTheStove = "TakeTheStove";
const std::string kStikeezLocationBBQ = "BBQ";
const std::string kStikeezLocationMakeHammock = "MakeHammock";
const std::string kStikeezLocationWatchStars = "WatchStars";
const std::string kStikeezLocationDisplayInterface = "DisplayInterface";
const std::string kStikeezLocationTaskIntroScene = "TaskIntroScene";
const std::string kNativeADLocationTaskIntro = "TaskIntro";
const std::string kNativeADLocationStartAnimation = "StartAnimation";
const std::string kNativeADLocationCongratulationLayer = "CongratulationLayer";
const std::string kNativeADLocationMiniGame = "MiniGame";
const std::string kNativeADLocationTaskIntroScene = "TaskIntroScene";

const std::string kIsShowDramaHomeEveryTime = "isShow_DramaHome_EveryTime";
const std::string kIsShowDramaLevelEveryTime = "isShow_DramaLevel_EveryTime";
const std::string kIsLockLevel = "isLock_Level";

namespace {

const char* const kNoOffers = "Sorry! No free offers at this time, check back later!";
const float kDefaultBannerShowTime = 2.0f;
const float kDefaultButtonDelay = 0.6f;

// What one call leaves for a later one: the banner decision for showBanner, and the locations
// loadCB picks for the delayed callbacks. No lock guards it, unlike the random source, so its
// users have to stay on one thread.
struct AdState {
    bool screenBanner = false;
    std::string screen;
    std::string token;
    float showTime = kDefaultBannerShowTime;
    float buttonDelay = kDefaultButtonDelay;
    std::string adMobLocation;
    std::string chartboostLocation;
};

AdState& state()
{
    static AdState held;
    return held;
}

// The one random source of the facade (48-bit linear congruential, as the C library's).
struct RandomSource {
    std::mutex mutex;
    unsigned short x[3] = {0x330E, 0, 0};
    bool seeded = false;

    void seed(uint32_t value)
    {
        // The low word is fixed and the seed fills the upper 32 bits, the layout srand48 uses.
        // Seed 0x00010002 gives the words 0x330E, 2 and 1.
        x[0] = 0x330E;
        x[1] = static_cast<unsigned short>(value & 0xFFFFu);
        x[2] = static_cast<unsigned short>(value >> 16);
    }
    // A draw in [0, 2^31).
    long next() { return nrand48(x); }
};

RandomSource& adRandom()
{
    static RandomSource source;
    return source;
}

// [0, 2^31) to [0, 1) in double: the largest draw stays below 1.
double unit(long draw)
{
    // Double holds the 31 bits exactly. In float, 2147483647 would round up to 2147483648 and give
    // 1, and a rate of 1 would no longer cover each draw.
    return static_cast<double>(draw) / 2147483648.0;
}

bool settingBool(const std::string& key, bool def)
{
    return AppConfig::getInstance()->getGameFunctionSettingBool(key, def);
}

float settingFloat(const std::string& key, float def)
{
    return AppConfig::getInstance()->getGameFunctionSettingFloat(key, def);
}

// The prefix "isShow_CB_" and the screen "Start" give "isShow_CB_StartScreen".
std::string screenKey(const char* prefix, const std::string& screen)
{
    return prefix + screen + "Screen";
}

std::string tokenAt(const std::map<int, std::string>& tokens, int key)
{
    auto it = tokens.find(key);
    // A missing key gives an empty token, so callers may pass a partial or empty map.
    return it == tokens.end() ? std::string() : it->second;
}

// Puts off a listener method by the given delay. The callback receives no data of the caller's, so
// the location or position must be stored before it fires. Without a listener nothing is
// scheduled.
void delayedShow(void (KRADManagerListener::*callback)(float), float delay)
{
    KRADManagerListener* listener = KRADManagerListener::getInstance();
    if (listener == nullptr) return;
    eng::Director::getInstance()->getScheduler()->schedule(eng::makeScheduleSelector(callback), listener, 0.0f, 0,
                                                           delay, false);
}

// The order is the theme number minus 1, and it also matches the settings "weight_NativeAD_Theme1"
// to "weight_NativeAD_Theme4", so moving an entry changes what both refer to.
const std::string kThemes[4] = {
    "{\"color_bg\":5592405,\"color_title\":16777215,\"color_content\":16777215,\"color_button_title\":16777215,"
    "\"color_button_pos\":2}",
    "{\"color_bg\":5592405,\"color_title\":16777215,\"color_content\":16777215,\"color_button_bg\":10870860,"
    "\"color_button_title\":16777215,\"color_button_pos\":1}",
    "{\"color_bg\":16777215,\"color_title\":0,\"color_content\":0,\"color_button_bg\":10870860,"
    "\"color_button_title\":0,\"color_button_pos\":1}",
    "{\"color_bg\":16777215,\"color_title\":0,\"color_content\":0,\"color_button_title\":10870860,"
    "\"color_button_pos\":2}",
};

}  // namespace

KRADManagerListener* KRADManagerListener::getInstance()
{
    // The initialiser runs once. If the creation fails, later calls return null as well, which is
    // why the users of the listener test it.
    static KRADManagerListener* listener = [] {
        KRADManagerListener* made = eng::createObject<KRADManagerListener>();
        if (made != nullptr) made->retain();  // lives until the process ends
        return made;
    }();
    return listener;
}

void KRADManagerListener::showChartboostOnlyListener(float)
{
    // Read when the timer fires: a later loadCB that picks Chartboost again before then replaces
    // the token shown here.
    KRAD::showChartboostOnly(state().chartboostLocation.c_str());
}

void KRADManagerListener::showADMobInterstitialOnlyListener(float)
{
    KRAD::showADMobInterstitialOnly(state().adMobLocation.c_str());
}

void KRADManagerListener::showQelvoInterstitialOnlyListener(float)
{
    KRAD::showQelvoInterstitialOnly();
}

void KRADManagerListener::showMCAdStickeeListener(float)
{
    KRAD::showMCAdStickee(stickeeShow, stickeePosition);
}

double KRADManager::nextAdRandom()
{
    RandomSource& source = adRandom();
    std::lock_guard<std::mutex> lock(source.mutex);
    if (!source.seeded) {
        // The clock in milliseconds, unless the run has a fixed seed: then the draws replay too.
        // The run seed is read, never drawn from, so ad draws do not move the games' deals.
        uint32_t base = 0;
        if (const auto runSeed = qv::RandomSeed::runSeed()) {
            // Folds the two halves of the run seed together so that both count: 0x0000000100000002
            // gives 3.
            base = static_cast<uint32_t>(*runSeed ^ (*runSeed >> 32));
        } else {
            timeval now{};
            gettimeofday(&now, nullptr);
            // Unsigned arithmetic wraps at 32 bits, which is well defined and leaves a usable
            // seed.
            base = static_cast<uint32_t>(now.tv_sec) * 1000u + static_cast<uint32_t>(now.tv_usec / 1000);
        }
        // seeded stays false, so this runs on each draw until seedRandom is called. Adding a draw
        // from the current state ties the new seed to the earlier ones; the clock or run seed
        // alone would repeat the same seed within a millisecond or a whole run.
        source.seed(base + static_cast<uint32_t>(source.next()));
    }
    return unit(source.next());
}

// From here on nextAdRandom leaves the state alone between draws, so one seed gives one fixed
// sequence until unseedRandom.
void KRADManager::seedRandom(unsigned seed)
{
    RandomSource& source = adRandom();
    std::lock_guard<std::mutex> lock(source.mutex);
    source.seed(seed);
    source.seeded = true;
}

void KRADManager::unseedRandom()
{
    RandomSource& source = adRandom();
    std::lock_guard<std::mutex> lock(source.mutex);
    // Only the flag changes. The state is kept and feeds into the seed of the next draw.
    source.seeded = false;
}

const std::string& KRADManager::nativeTheme(int number)
{
    // Numbers 1 to 4 map to entries 0 to 3; others, 0 and negatives included, get the first theme.
    return kThemes[(number >= 1 && number <= 4) ? number - 1 : 0];
}

// Picks at most one interstitial for the screen. A first draw chooses AdMob or the rest, and a
// second chooses Chartboost or the Qelvo interstitial. With rates of 0.8 and 0.5, about 20% of
// calls go to AdMob, 40% to Chartboost if it is ready, and the others to Qelvo.
void KRADManager::loadCB(const std::string& screen, float delay, std::function<void()> beforeAd,
                         std::map<int, std::string> tokens)
{
    const bool show = settingBool(screenKey("isShow_CB_", screen), true);
    const bool alert = settingBool(screenKey("isOn_CBAlert_", screen), true);
    const float wait = settingFloat(screenKey("time_CBShow_", screen), delay);
    const float adMobRate = settingFloat(screenKey("rate_CBVSADInterstitial_", screen), 1.0f);
    const float fullRate = settingFloat(screenKey("rate_CBVSfull_", screen), 1.0f);
    if (!show) return;
    // Runs before the choice of network, so the caller's function is called even when no ad turns
    // out to be ready.
    if (alert && beforeAd) beforeAd();
    // Draws stay below 1, so the default rate of 1 never enters this branch. Once entered it is
    // final: no other network is tried if AdMob has nothing.
    if (nextAdRandom() >= adMobRate) {
        if (KRAD::hasADMobInterstitialOnly()) {
            state().adMobLocation = tokenAt(tokens, 0);
            delayedShow(&KRADManagerListener::showADMobInterstitialOnlyListener, wait);
        }
        return;
    }
    // The draw stands first, so Chartboost is asked only when the draw allows it. A call uses one
    // or two draws depending on the branch, which matters when a sequence is replayed from a seed.
    if (nextAdRandom() < fullRate && KRAD::hasChartboostOnly()) {
        state().chartboostLocation = tokenAt(tokens, 1);
        delayedShow(&KRADManagerListener::showChartboostOnlyListener, wait);
        return;
    }
    // The event and the notice go out before the readiness check, so they also cover calls that
    // end up showing nothing.
    KRAnalytics::onEvent("KRAdManagerWillShowQelvoCB", {}, 3);
    KRAD::willShowInterstitlal();
    if (KRAD::hasQelvoInterstitialOnly()) {
        delayedShow(&KRADManagerListener::showQelvoInterstitialOnlyListener, wait);
    }
}

bool KRADManager::getWillShowHBanner(const std::string& screen)
{
    // A screen that is switched off returns before the draw and uses up no random number.
    if (!settingBool(screenKey("isOn_HBanner_", screen), true)) {
        return false;
    }
    return nextAdRandom() < settingFloat(screenKey("rate_HBanner_", screen), 1.0f);
}

// Makes the banner decision once and holds it for the next showBanner, which does not draw again.
// Without this call first, showBanner works with a decision of false and the default show time.
void KRADManager::willShowHBanner(const std::string& screen, const std::string& token)
{
    AdState& s = state();
    s.screen = screen;
    s.screenBanner = getWillShowHBanner(screen);
    s.showTime = settingFloat(screenKey("time_HBannerShow_", screen), kDefaultBannerShowTime);
    s.buttonDelay = settingFloat(screenKey("time_HBannerButtonDelay_", screen), kDefaultButtonDelay);
    s.token = token;
}

void KRADManager::showBanner(bool show, bool flag, const std::string& screen)
{
    AdState& s = state();
    const bool decision = s.screenBanner;
    const std::string token = decision ? s.token : std::string();
    KRAD::showBanner(s.showTime, show, flag, decision ? 1 : 0, screen.c_str(), token.c_str());
    if (show) {
        // The token is reported only for a screen banner; otherwise the screen name stands in for
        // it, while Java gets an empty token.
        KRAnalytics::onShowBanner(decision ? s.token : screen, decision);
    } else {
        KRAnalytics::onHideBanner();
    }
    // The decision is good for one showBanner, a hiding one included. The token may stay, because
    // it is read only while screenBanner is true and willShowHBanner sets both.
    s.screenBanner = false;
    s.screen.clear();
    s.showTime = kDefaultBannerShowTime;
    s.buttonDelay = kDefaultButtonDelay;
}

// Ask between willShowHBanner and showBanner: the latter puts the delay back to 0.6.
float KRADManager::getHBannerButtonDelay()
{
    return state().buttonDelay;
}

void KRADManager::showMCAdStickee(bool show, const std::string& screen, int position)
{
    KRADManagerListener* listener = KRADManagerListener::getInstance();
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    const auto selector = eng::makeScheduleSelector(&KRADManagerListener::showMCAdStickeeListener);
    if (!show) {
        // Cancels a show still waiting for its delay; otherwise its timer would bring the stickee
        // back after this hide.
        if (listener != nullptr) scheduler->unschedule(selector, listener);
        KRAD::showMCAdStickee(false, 0);
        return;
    }
    const bool on = settingBool(screenKey("isOn_Stikeez_", screen), true);
    const float delay = settingFloat(screenKey("time_StikeezShow_", screen), 0.0f);
    // A screen with the stickee switched off hides it instead of just returning, so one left over
    // from an earlier screen goes away.
    if (!on || listener == nullptr) {
        KRAD::showMCAdStickee(false, 0);
        return;
    }
    // Kept in the listener because the delayed callback gets no arguments of ours. A second call
    // before the timer fires replaces the position.
    listener->stickeeShow = true;
    listener->stickeePosition = position;
    delayedShow(&KRADManagerListener::showMCAdStickeeListener, delay);
}

bool KRADManager::hasNativeAd(const std::string& screen)
{
    // The overall switch defaults to off and the screen's own to on, so turning on the one overall
    // key enables each screen without a setting of its own. Java is asked last, and only if both
    // are on.
    return settingBool("isShow_NativeAD", false) && settingBool(screenKey("isShow_NativeAD_", screen), true) &&
           KRAD::hasNativeAD();
}

void KRADManager::showNativeAD(float x, float y, float width, float height, const std::string&,
                               const std::string& token)
{
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    const float scaleX = view != nullptr ? view->getScaleX() : 1.0f;
    const float scaleY = view != nullptr ? view->getScaleY() : 1.0f;
    // The rectangle starts at its bottom left with y upward, while UI coordinates have y downward,
    // so the top edge comes from y + height. With a window height of 640, both scales 2, y = 100
    // and height = 50, top is (640 - 150) * 2 = 980 and bottom (640 - 100) * 2 = 1080, a height of
    // 100.
    const eng::Vec2 topLeft = director->convertToUI(eng::Vec2(x, y + height));
    const eng::Vec2 bottomRight = director->convertToUI(eng::Vec2(x + width, y));
    const float left = topLeft.x * scaleX;
    const float top = topLeft.y * scaleY;
    const float right = bottomRight.x * scaleX;
    const float bottom = bottomRight.y * scaleY;

    float weights[4];
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        weights[i] = settingFloat("weight_NativeAD_Theme" + std::to_string(i + 1), 1.0f);
        sum += weights[i];
    }
    double t = 0.0;
    {
        RandomSource& source = adRandom();
        std::lock_guard<std::mutex> lock(source.mutex);
        // Scales the draw to the sum of the weights, so the weights need not add up to 1.
        t = unit(source.next()) * sum;
    }
    // The first theme also serves as the result if rounding lets the loop end without a hit.
    int chosen = 0;
    for (int i = 0; i < 4; ++i) {
        // Takes the first theme whose weight covers what is left of t. With four weights of 1 and
        // a draw of 0.6, t is 2.4; two subtractions leave 0.4, and the third theme is chosen.
        if (weights[i] >= t) {
            chosen = i;
            break;
        }
        t -= weights[i];
    }
    KRAD::showNativeAD(kThemes[chosen], left, top, right - left, bottom - top, token.c_str());
}

void KRADManager::hideNativeAD()
{
    KRAD::hideNativeAD();
}

void KRADManager::setWillPausingAllAdsOnNativeShow()
{
    KRAD::setWillPausingAllAdsOnNativeShow();
}

void KRADManager::showVideoOnly(const std::string& placement)
{
    KRSpread::showVideoOnly(placement.c_str());
}

void KRADManager::showIntersititalOnly(const std::string& location)
{
    KRAD::showInterstritialOnly("", location.c_str());
}

void KRADManager::showIntersitital(std::map<int, std::string> tokens)
{
    // The temporary string from tokenAt lives until the end of this statement, so its pointer is
    // good for the call but must not be kept.
    KRAD::showInterstritial("", tokenAt(tokens, 0).c_str());
}

void KRADManager::showCBVideo(std::map<int, std::string> tokens)
{
    KRSpread::showCBVideo(tokenAt(tokens, 0).c_str(), tokenAt(tokens, 1).c_str());
}

void KRADManager::setInnerNativeADTokens(std::map<int, std::string> tokens)
{
    KRAD::setInnerNativeTokens(tokenAt(tokens, 0), tokenAt(tokens, 1));
}

bool KRADManager::hasBonusAd()
{
    return KRSpread::isCBVideoReady();
}

void KRADManager::showBonusAd(const std::string&)
{
    // No bonus-ad network on this platform.
}

// True means the interstitial side. Each call draws anew, so two calls for one placement may
// differ; a caller that needs the answer twice has to keep it. An absent rate gives false.
bool KRADManager::getBonusAdType(const std::string& placement)
{
    return nextAdRandom() >= settingFloat("rate_VideoVsADInterstitial_" + placement, 1.0f);
}

bool KRADManager::getIsLock(const std::string& screen)
{
    // No "Screen" ending here, unlike the keys built by screenKey: "Level" gives "isLock_Level".
    // An absent key means locked.
    return settingBool("isLock_" + screen, true);
}

float KRADManager::getVideoUnlockRate(const std::string& screen)
{
    return settingFloat("rate_Video_" + screen, 1.0f);
}

float KRADManager::getBannerBtnScale(const std::string& screen)
{
    return settingFloat(screenKey("scale_BannerBtn_", screen), 0.0f);
}

float KRADManager::getADHeight(const std::string& screen)
{
    return settingFloat(screenKey("hInterval_BannerBtn_", screen), 0.0f);
}

float KRADManager::getADWidth(const std::string& screen)
{
    return settingFloat(screenKey("vInterval_BannerBtn_", screen), 0.0f);
}

bool KRADManager::getIsVideoBtnShow(const std::string& screen)
{
    return settingBool(screenKey("isShow_VideoBtn_", screen), true);
}

float KRADManager::getVideoBtnShowTime(const std::string& screen)
{
    return settingFloat(screenKey("time_VideoBtnShow_", screen), 3.0f);
}

// The counterpart of the video unlock rate: at 0.75 about a quarter of calls return true, and at
// the default of 1 none do.
bool KRADManager::getBPlayGiftGame(const std::string& screen)
{
    return nextAdRandom() >= getVideoUnlockRate(screen);
}

bool KRADManager::getBShowTapjoy()
{
    // The rate is the share of the interstitial, so the offer wall gets the remainder, which is
    // nothing at the default of 1.
    return nextAdRandom() >= settingFloat("rate_ADInterstitialVSTapjoyOfferWall", 1.0f);
}

void KRADManager::showTapjoy()
{
    // The wall opens only when it has a reward to give; otherwise the player gets a message, so a
    // tap always has a visible answer or a call to the wall.
    if (KRSpread::isTapjoyOfferWallHasReward()) {
        KRSpread::showTapjoyOfferWall();
    } else {
        eng::messageBox(kNoOffers, "Loading...");
    }
}
