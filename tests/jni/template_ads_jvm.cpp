// The template's ad, reward-request and analytics facades inside a real Java VM: which
// network each screen's settings choose (with a seeded random source), the composed setting
// keys and their defaults, the delayed shows, the fallbacks of a reward request, and where
// each analytics report goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "JvmHarness.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRAD.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"

namespace {

// Fixture for the ad, reward and analytics tests. SetUp clears what an earlier test left in the
// shared singletons, then hands over an empty settings object, so a test starts on the code's own
// defaults. A test edits settings and calls apply() before it relies on the change. Canned Java
// answers go in through jvmtest, time moves through step(), and the recorded Java calls are then
// compared.
class TemplateAdsJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test, so start() must cope with a VM that is already up.
        jvmtest::start();
        jvmtest::resetCalls();
        KRJavaCallLog::clear();
        // The process id keeps test processes that run in parallel out of each other's folder.
        // Tests within one process reuse the name, which is why TearDown deletes the folder.
        folder = std::filesystem::temp_directory_path() / ("tpl-ads-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        // Comes after the writable path is set, so that the stored values are read from this
        // test's empty folder.
        eng::UserDefault::getInstance()->reload();
        eng::messageBoxRecords().clear();
        AppConfig::setHostAnswers(settings);
        // A fixed seed makes the draws repeatable. Tests that compare single draws seed again
        // themselves.
        KRADManager::seedRandom(7);
    }
    void TearDown() override
    {
        // The seed, the host answers and the director belong to the whole process, so they are put
        // back for whichever test runs next.
        KRADManager::unseedRandom();
        AppConfig::resetHostAnswers();
        eng::Director::getInstance()->reset();
        // With the error_code overload a folder that can't be deleted doesn't throw out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void apply() { AppConfig::setHostAnswers(settings); }
    // Advances the engine in frames of 1/60 second. The 1e-4 margin stops float rounding from
    // adding a frame: step(1.0f / 60) runs exactly one, step(0.4f) runs 24.
    static void step(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) eng::Director::getInstance()->step(1.0f / 60);
    }
    static int java(const std::string& method) { return jvmtest::count("KRJni." + method); }
    static std::string arg(const std::string& method, int position, int call = 0)
    {
        return jvmtest::arg("KRJni." + method, call, position).value_or("<none>");
    }

    // Keys left out of the maps make the code under test fall back to its own defaults.
    AppConfigAnswers settings;
    std::filesystem::path folder;
};

TEST_F(TemplateAdsJvm, InterstitialOffForTheScreenCallsNeitherTheAlertNorJava)
{
    settings.bools["isShow_CB_TaskIntroScreen"] = false;
    apply();
    int alerts = 0;
    KRADManager::loadCB("TaskIntro", 0.6f, [&] { ++alerts; }, {{0, "t0"}});
    // One second outlasts the 0.6 passed above, so a postponed alert or show would have happened
    // by now.
    step(1);
    EXPECT_EQ(alerts, 0);
    // An empty list of names means that Java wasn't even asked whether an ad is ready.
    EXPECT_EQ(jvmtest::names(), "");
}

TEST_F(TemplateAdsJvm, InterstitialNetworkFollowsTheRatesAndShowsAfterTheConfiguredDelay)
{
    // One row: two rates, what Java answers about each network's readiness, and the expected show.
    // Draws lie in [0, 1) and AdMob wins when the draw reaches adMobRate, so 0 selects it for any
    // draw and 1 never does. The rows thus don't depend on the seed. fullRate then decides in the
    // same way between the own network (0) and Chartboost (1).
    struct Case {
        const char* name;
        float adMobRate, fullRate;
        bool adMob, chartboost, qelvo;
        const char* shown;  // the Java show, "" for none
        // Expected first argument of the show: AdMob receives the entry under key 0, Chartboost
        // the one under key 1. An empty text leaves the argument unchecked.
        const char* location;
    };
    const Case cases[] = {
        {"AdMob by rate 0", 0, 1, true, true, true, "showADMobInterstitialOnly", "t0"},
        {"AdMob chosen but not ready", 0, 1, false, true, true, "", ""},
        {"defaults: Chartboost when ready", 1, 1, true, true, true, "showChartboostOnly", "t1"},
        {"defaults: own network otherwise", 1, 1, true, false, true, "showQelvoInterstitialOnly", ""},
        {"full rate 0: own network", 1, 0, true, true, true, "showQelvoInterstitialOnly", ""},
        {"nothing ready", 1, 1, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with an empty call log and a reset director, so the counts below belong
        // to that row alone. The readiness answers are given again after this.
        jvmtest::resetCalls();
        eng::Director::getInstance()->reset();
        settings.floats["rate_CBVSADInterstitial_TaskIntroScreen"] = c.adMobRate;
        settings.floats["rate_CBVSfull_TaskIntroScreen"] = c.fullRate;
        settings.floats["time_CBShow_TaskIntroScreen"] = 0.5f;
        apply();
        jvmtest::answerBool("KRJni.hasADMobInterstitialOnly", c.adMob);
        jvmtest::answerBool("KRJni.hasChartboostOnly", c.chartboost);
        jvmtest::answerBool("KRJni.hasQelvoInterstitialOnly", c.qelvo);
        KRADManager::loadCB("TaskIntro", 0, nullptr, {{0, "t0"}, {1, "t1"}});
        // The two steps bracket the configured 0.5 seconds: nothing at 0.4, the show by 0.6.
        step(0.4f);
        for (const char* m : {"showADMobInterstitialOnly", "showChartboostOnly", "showQelvoInterstitialOnly"}) {
            EXPECT_EQ(java(m), 0) << m;  // not before the delay
        }
        step(0.2f);
        if (*c.shown != '\0') {
            ASSERT_EQ(java(c.shown), 1);
            if (*c.location != '\0') {
                EXPECT_EQ(arg(c.shown, 0), c.location);
            }
        }
        // The announcement belongs to the choice of the own network, not to a successful show. In
        // "nothing ready" no show is expected, yet the announcement is. The rate test excludes the
        // AdMob rows, where "AdMob chosen but not ready" ends without trying another network.
        const bool ownNetwork = std::string(c.shown) == "showQelvoInterstitialOnly" || !c.qelvo;
        EXPECT_EQ(java("willShowInterstitlal"), ownNetwork && c.adMobRate > 0 ? 1 : 0);
    }
}

// With a rate between 0 and 1 the seeded draws decide, exactly as the rates say.
// The screen's alert before its interstitial follows "isOn_CBAlert_" + S + "Screen" (default
// on); the interstitial itself goes on either way.
TEST_F(TemplateAdsJvm, AlertBeforeTheInterstitialFollowsItsOwnSwitch)
{
    // Set once for all cases: clearCalls() in the loop empties the log but leaves this answer in
    // place.
    jvmtest::answerBool("KRJni.hasQelvoInterstitialOnly", true);
    struct Case {
        const char* name;
        const char* key;
        bool on;
        int alerts;
    };
    // An empty key means that no setting is stored, and on is then ignored. The last two cases
    // switch off a near miss of the key, which must leave the default alert in place.
    for (const Case& c : {Case{"default", "", false, 1}, Case{"off", "isOn_CBAlert_SScreen", false, 0},
                          Case{"on", "isOn_CBAlert_SScreen", true, 1}, Case{"other key", "isOn_CBAlert_S", false, 1},
                          Case{"other screen", "isOn_CBAlert_TScreen", false, 1}}) {
        SCOPED_TRACE(c.name);
        // The settings outlive an iteration, so without this the false from "off" would still be
        // there for "other key" and "other screen".
        settings.bools.clear();
        if (*c.key != '\0') settings.bools[c.key] = c.on;
        apply();
        jvmtest::clearCalls();
        int alerts = 0;
        KRADManager::loadCB("S", 0, [&] { ++alerts; }, {});
        step(0.1f);
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(java("showQelvoInterstitialOnly"), 1);
    }
}

// The per-screen look-ups: each reads its own key, falls back to its own default, and the
// two draws compare against their rates.
TEST_F(TemplateAdsJvm, ScreenSettingsReadTheirKeysWithTheirDefaults)
{
    // Nothing has been set yet, so this block pins the defaults.
    EXPECT_TRUE(KRADManager::getIsLock("S"));
    EXPECT_FLOAT_EQ(KRADManager::getVideoUnlockRate("S"), 1.0f);
    EXPECT_FLOAT_EQ(KRADManager::getBannerBtnScale("S"), 0.0f);
    EXPECT_FLOAT_EQ(KRADManager::getADHeight("S"), 0.0f);
    EXPECT_FLOAT_EQ(KRADManager::getADWidth("S"), 0.0f);
    EXPECT_TRUE(KRADManager::getIsVideoBtnShow("S"));
    EXPECT_FLOAT_EQ(KRADManager::getVideoBtnShowTime("S"), 3.0f);
    // A draw has to reach the rate and stays below 1, so with the default rate of 1 neither getter
    // can answer true, whatever the seed.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        KRADManager::seedRandom(seed);
        EXPECT_FALSE(KRADManager::getBPlayGiftGame("S")) << "no draw reaches the default rate 1";
        EXPECT_FALSE(KRADManager::getBShowTapjoy());
    }

    // Each key set, beside near misses that must not be read.
    settings.bools["isLock_S"] = false;
    // The lock and video rate keys end with the screen name, while the banner button and video
    // button keys add "Screen". Each near miss holds a different value from the real key, so
    // reading the wrong one fails a check below.
    settings.bools["isLock_SScreen"] = true;
    settings.floats["rate_Video_S"] = 0.25f;
    settings.floats["rate_Video_SScreen"] = 0.9f;
    settings.floats["scale_BannerBtn_SScreen"] = 1.5f;
    settings.floats["scale_BannerBtn_S"] = 9.0f;
    // getADHeight reads this key and getADWidth the vInterval one. The values 12 and 13 differ so
    // that a mix-up would show.
    settings.floats["hInterval_BannerBtn_SScreen"] = 12.0f;
    settings.floats["vInterval_BannerBtn_SScreen"] = 13.0f;
    settings.bools["isShow_VideoBtn_SScreen"] = false;
    settings.bools["isShow_VideoBtn_S"] = true;
    settings.floats["time_VideoBtnShow_SScreen"] = 4.5f;
    settings.floats["time_VideoBtnShow_S"] = 9.0f;
    // This key carries no screen name: the rate holds for all screens.
    settings.floats["rate_ADInterstitialVSTapjoyOfferWall"] = 0.5f;
    apply();
    EXPECT_FALSE(KRADManager::getIsLock("S"));
    EXPECT_FLOAT_EQ(KRADManager::getVideoUnlockRate("S"), 0.25f);
    EXPECT_FLOAT_EQ(KRADManager::getBannerBtnScale("S"), 1.5f);
    EXPECT_FLOAT_EQ(KRADManager::getADHeight("S"), 12.0f);
    EXPECT_FLOAT_EQ(KRADManager::getADWidth("S"), 13.0f);
    EXPECT_FALSE(KRADManager::getIsVideoBtnShow("S"));
    EXPECT_FLOAT_EQ(KRADManager::getVideoBtnShowTime("S"), 4.5f);
    int gift = 0;
    int tapjoy = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        KRADManager::seedRandom(seed);
        const double r = KRADManager::nextAdRandom();
        // Each getter takes one draw, so the generator is rewound before each to make it see the
        // same r. With r = 0.3, for example, the gift game plays (0.3 >= 0.25) and Tapjoy doesn't
        // (0.3 < 0.5).
        KRADManager::seedRandom(seed);
        // The gift game has no rate of its own here: it compares its draw with rate_Video_S, the
        // value getVideoUnlockRate returns.
        EXPECT_EQ(KRADManager::getBPlayGiftGame("S"), r >= 0.25) << seed;
        KRADManager::seedRandom(seed);
        EXPECT_EQ(KRADManager::getBShowTapjoy(), r >= 0.5) << seed;
        gift += r >= 0.25;
        tapjoy += r >= 0.5;
    }
    // Holds only if some draw fell between 0.25 and 0.5, which shows that the two getters use
    // different rates.
    EXPECT_GT(gift, tapjoy);  // both rates are met by some draws and missed by others
    EXPECT_GT(tapjoy, 0);
    EXPECT_LT(gift, 40);

    // The offer wall: shown when it has a reward, else the message.
    KRADManager::showTapjoy();
    EXPECT_EQ(java("showTapjoyOfferWall"), 0);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading...");
    jvmtest::answerBool("KRJni.isTapjoyOfferWallHasReward", true);
    KRADManager::showTapjoy();
    EXPECT_EQ(java("showTapjoyOfferWall"), 1);
    // Still the one box from the first call: the wall and the message exclude each other.
    EXPECT_EQ(eng::messageBoxRecords().size(), 1u);
}

TEST_F(TemplateAdsJvm, SeededDrawsDecideAgainstTheRatesInDouble)
{
    settings.floats["rate_CBVSADInterstitial_SScreen"] = 0.5f;
    apply();
    jvmtest::answerBool("KRJni.hasADMobInterstitialOnly", true);
    int adMob = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        KRADManager::seedRandom(seed);
        // Peeks at the number loadCB will draw. Seeding again below rewinds the generator, so
        // loadCB decides on this same r1.
        const double r1 = KRADManager::nextAdRandom();
        EXPECT_GE(r1, 0.0);
        EXPECT_LT(r1, 1.0);
        KRADManager::seedRandom(seed);
        jvmtest::clearCalls();
        KRADManager::loadCB("S", 0, nullptr, {});
        // Three frames are enough here, since no delay is configured for the screen.
        step(0.05f);
        EXPECT_EQ(java("showADMobInterstitialOnly"), r1 >= 0.5 ? 1 : 0) << seed;
        adMob += java("showADMobInterstitialOnly");
    }
    // Without these bounds the loop could pass with a seed range that takes one branch nearly
    // every time.
    EXPECT_GT(adMob, 5);  // both branches are taken
    EXPECT_LT(adMob, 35);
    // No random number is drawn while the screen banner is switched off.
    settings.bools["isOn_HBanner_SScreen"] = false;
    apply();
    KRADManager::seedRandom(3);
    const double first = KRADManager::nextAdRandom();
    KRADManager::seedRandom(3);
    EXPECT_FALSE(KRADManager::getWillShowHBanner("S"));
    // Had the look-up used up a number, this would be the second of the seed's sequence and differ
    // from first.
    EXPECT_EQ(KRADManager::nextAdRandom(), first);
}

TEST_F(TemplateAdsJvm, BannerCarriesThePendingScreenBannerOnce)
{
    settings.floats["time_HBannerShow_TaskIntroToGameScreen"] = 4.5f;
    settings.floats["time_HBannerButtonDelay_TaskIntroToGameScreen"] = 1.5f;
    apply();
    // Sent before any screen banner is pending, so call 0 records the plain form.
    KRADManager::showBanner(true, true, "S");
    KRADManager::willShowHBanner("TaskIntroToGame", "tok");
    // While the screen banner is pending its own button delay is reported. After the banner calls
    // below the value is back at 0.6.
    EXPECT_FLOAT_EQ(KRADManager::getHBannerButtonDelay(), 1.5f);
    KRADManager::showBanner(true, true, "TaskIntroToGame");
    KRADManager::showBanner(false, true, "");
    ASSERT_EQ(java("showBanner"), 3);
    // Expected arguments by position for calls 0 and 1. The pending banner changes the time from
    // 2.0 to its configured 4.5, turns the "0" into "1" and adds the token.
    const std::vector<std::string> plain{"2.0", "true", "true", "0", "S", ""};
    const std::vector<std::string> screen{"4.5", "true", "true", "1", "TaskIntroToGame", "tok"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(arg("showBanner", i, 0), plain[i]) << i;
        EXPECT_EQ(arg("showBanner", i, 1), screen[i]) << i;
    }
    EXPECT_EQ(arg("showBanner", 1, 2), "false");
    // The third call is back at the default time, so the second one used up the pending banner.
    EXPECT_EQ(arg("showBanner", 0, 2), "2.0");
    EXPECT_FLOAT_EQ(KRADManager::getHBannerButtonDelay(), 0.6f);
}

TEST_F(TemplateAdsJvm, StickeeWaitsForItsDelayAndAHideCancelsIt)
{
    settings.floats["time_StikeezShow_WashCarScreen"] = 0.5f;
    apply();
    KRADManager::showMCAdStickee(true, "WashCar", 3);
    // Still short of the configured 0.5 seconds. The next step brings the total to 0.6.
    step(0.3f);
    EXPECT_EQ(java("showMCAdStickee"), 0);
    step(0.3f);
    ASSERT_EQ(java("showMCAdStickee"), 1);
    EXPECT_EQ(arg("showMCAdStickee", 0), "true");
    EXPECT_EQ(arg("showMCAdStickee", 1), "3");
    KRADManager::showMCAdStickee(true, "WashCar", 3);
    KRADManager::showMCAdStickee(false, "WashCar", 3);
    step(1);
    // The second call is the hide. The show requested just before it never reaches Java, although
    // a full second has passed.
    ASSERT_EQ(java("showMCAdStickee"), 2);
    EXPECT_EQ(arg("showMCAdStickee", 0, 1), "false");
    settings.bools["isOn_Stikeez_BBQScreen"] = false;
    apply();
    KRADManager::showMCAdStickee(true, "BBQ", 2);
    // With the switch off, a request to show is turned into a hide. It is sent at once, as no step
    // lies between the request and this check.
    EXPECT_EQ(arg("showMCAdStickee", 0, 2), "false");
}

TEST_F(TemplateAdsJvm, NativeAdThemeFollowsTheWeightsAndTheRectangleBecomesScreenPixels)
{
    // A frame of 640 x 960 over a design of 320 x 480 gives 2 pixels for each design unit in both
    // directions, which the rectangle checks below rely on.
    eng::GLView* view = eng::GLView::createWithRect("test", eng::Rect(0, 0, 640, 960));
    eng::Director::getInstance()->setOpenGLView(view);
    view->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::EXACT_FIT);
    struct Case {
        float w1, w2, w3, w4;
        int theme;
    };
    // The call log isn't cleared between cases, so n is also the index of the call each case made.
    int n = 0;
    // The weights are relative and needn't add up to 1: a lone 3 selects theme 4. With all weights
    // at 0 there is nothing to choose from and theme 1 is used.
    for (const Case& c : {Case{1, 0, 0, 0, 1}, Case{0, 0, 0, 0, 1}, Case{0, 1, 0, 0, 2}, Case{0, 0, 0, 3, 4}}) {
        settings.floats["weight_NativeAD_Theme1"] = c.w1;
        settings.floats["weight_NativeAD_Theme2"] = c.w2;
        settings.floats["weight_NativeAD_Theme3"] = c.w3;
        settings.floats["weight_NativeAD_Theme4"] = c.w4;
        apply();
        KRADManager::showNativeAD(10, 20, 100, 50, "TaskIntro", "tok");
        EXPECT_EQ(arg("showNativeAD", 0, n), KRADManager::nativeTheme(c.theme)) << c.theme;
        ++n;
    }
    EXPECT_EQ(arg("showNativeAD", 1, 0), "20.0");   // left: 10 design units, 2 pixels each
    // Design y counts from the bottom and Java's top from the upper edge. The ad's upper edge is
    // at 20 + 50 = 70, which leaves 410 units above it, or 820 pixels.
    EXPECT_EQ(arg("showNativeAD", 2, 0), "820.0");  // top: (480 - 70) x 2
    EXPECT_EQ(arg("showNativeAD", 3, 0), "200.0");
    EXPECT_EQ(arg("showNativeAD", 4, 0), "100.0");
    EXPECT_EQ(arg("showNativeAD", 5, 0), "tok");
    EXPECT_EQ(KRADManager::nativeTheme(2),
              "{\"color_bg\":5592405,\"color_title\":16777215,\"color_content\":16777215,\"color_button_bg\":10870860,"
              "\"color_button_title\":16777215,\"color_button_pos\":1}");

    // The banner height: Java's pixels in design units; no frame height, no height.
    jvmtest::answerFloat("KRJni.getAdHeight", 100);
    // 100 pixels at 2 pixels for each unit.
    EXPECT_FLOAT_EQ(KRAD::getAdHeight(), 50.0f);
    // A frame height of 0 leaves no usable ratio between pixels and units, so the result must be 0
    // and not a division by zero.
    view->setFrameSize(640, 0);
    EXPECT_FLOAT_EQ(KRAD::getAdHeight(), 0.0f);
}

TEST_F(TemplateAdsJvm, NativeAdAndInterstitialGroupAskJavaOnlyWhenTheSettingsAllow)
{
    jvmtest::answerBool("KRJni.hasNativeAD", true);
    EXPECT_FALSE(KRADManager::hasNativeAd("TaskIntro"));  // "isShow_NativeAD" missing: false
    EXPECT_FALSE(KRAD::hasInterstitialGroupOnly());
    // Java would have said yes to the native ad, so both refusals came from the settings without
    // asking it.
    EXPECT_EQ(jvmtest::names(), "");
    settings.bools["isShow_NativeAD"] = true;
    settings.bools["ShowInterstritialOnly"] = true;
    apply();
    EXPECT_TRUE(KRADManager::hasNativeAd("TaskIntro"));
    jvmtest::answerBool("KRJni.hasChartboostOnly", true);
    EXPECT_TRUE(KRAD::hasInterstitialGroupOnly());
    // AdMob is asked first and, with no answer set, says no. Chartboost says yes, which ends the
    // search.
    EXPECT_EQ(java("hasADMobInterstitialOnly"), 1);
    EXPECT_EQ(java("hasChartboostOnly"), 1);
    EXPECT_EQ(java("hasQelvoInterstitialOnly"), 0);  // stopped at the first yes
}

TEST_F(TemplateAdsJvm, RewardRequestsTakeTheirChannelsAdOrFallback)
{
    // The numbers cast below stand in for the enum names. In the fallback map, key 0 is the step
    // for nothing ready, and the other keys replace the show of their ad type.
    GameRewardService* rewards = GameRewardService::getInstance();
    using R = GameRewardService::RewardType;
    using C = GameRewardService::ChannelType;
    using A = GameRewardService::AdType;
    // Nothing ready on channel 2: the message box, after the event, and the type is kept.
    rewards->requestReward(static_cast<R>(998), static_cast<C>(2), "GetDiamond", {});
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading...");
    // The type is kept even though no ad was shown.
    EXPECT_EQ(rewards->getCurrentRewardType(), 998);
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 0, 0), std::optional<std::string>("AD_WillShowBonus"));
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 0, 1), std::optional<std::string>("ShowTime=GetDiamond"));
    // Channel 1 with no video-only ad: the key-0 fallback, "Undefine" for an empty placement.
    int nothing = 0;
    rewards->requestReward(static_cast<R>(1), static_cast<C>(1), "", {{static_cast<A>(0), [&] { ++nothing; }}});
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 1, 1), std::optional<std::string>("ShowTime=Undefine"));
    // Channel 1 with an ad: shown with an empty placement, or the key-1 fallback instead.
    jvmtest::answerBool("KRJni.isVideoOnlyReady", true);
    rewards->requestReward(static_cast<R>(1), static_cast<C>(1), "P", {});
    EXPECT_EQ(java("showVideoOnly"), 1);
    int video = 0;
    rewards->requestReward(static_cast<R>(1), static_cast<C>(1), "P", {{static_cast<A>(1), [&] { ++video; }}});
    EXPECT_EQ(video, 1);
    // The count stays at 1 because the fallback ran instead of the Java show, not in addition to
    // it.
    EXPECT_EQ(java("showVideoOnly"), 1);
    // Channel 4, rate 0: the interstitial group, or the message when none is ready.
    settings.floats["rate_VideoVsADInterstitial_P"] = 0;
    apply();
    rewards->requestReward(static_cast<R>(2), static_cast<C>(4), "P", {});
    // One box from channel 2 and one from here. The channel 1 requests in between added none.
    EXPECT_EQ(eng::messageBoxRecords().size(), 2u);
    settings.bools["ShowInterstritialOnly"] = true;
    apply();
    jvmtest::answerBool("KRJni.hasQelvoInterstitialOnly", true);
    rewards->requestReward(static_cast<R>(2), static_cast<C>(4), "P", {});
    ASSERT_EQ(java("showInterstritialOnly"), 1);
    EXPECT_EQ(arg("showInterstritialOnly", 0), "");
    // Default rate 1.0: channel 4 takes the video when one is ready.
    settings.floats.erase("rate_VideoVsADInterstitial_P");
    apply();
    rewards->requestReward(static_cast<R>(2), static_cast<C>(4), "P", {});
    EXPECT_EQ(java("showVideoOnly"), 2);
}

// Channels 3 and 4 announce themselves as the bonus-ad and bonus-video requests; channel 3
// takes its ad type's fallback (4) when a bonus ad is ready, else the nothing-ready step.
TEST_F(TemplateAdsJvm, BonusChannelsAnnounceThemselvesAndTakeTheirFallbacks)
{
    GameRewardService* rewards = GameRewardService::getInstance();
    using R = GameRewardService::RewardType;
    using C = GameRewardService::ChannelType;
    using A = GameRewardService::AdType;
    // Returns the newest event as "name parameters". At least one event must have been recorded,
    // as the call index is n - 1.
    auto lastEvent = [] {
        const int n = jvmtest::count("TDCCTalkingDataGA.onEvent");
        return jvmtest::arg("TDCCTalkingDataGA.onEvent", n - 1, 0).value_or("") + " " +
               jvmtest::arg("TDCCTalkingDataGA.onEvent", n - 1, 1).value_or("");
    };
    int bonus = 0;
    int nothing = 0;
    int other = 0;
    // Keys 1, 2 and 5 share one counter that has to stay at 0, so that taking another ad type's
    // fallback is noticed.
    const std::map<A, std::function<void()>> fallbacks = {{static_cast<A>(4), [&] { ++bonus; }},
                                                          {static_cast<A>(0), [&] { ++nothing; }},
                                                          {static_cast<A>(2), [&] { ++other; }},
                                                          {static_cast<A>(1), [&] { ++other; }},
                                                          {static_cast<A>(5), [&] { ++other; }}};
    rewards->requestReward(static_cast<R>(998), static_cast<C>(3), "ChestScreen", fallbacks);
    EXPECT_EQ(lastEvent(), "AD_WillShowS3Bonus ShowTime=ChestScreen");
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(bonus, 0);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);  // what a bonus ad is here
    rewards->requestReward(static_cast<R>(998), static_cast<C>(3), "ChestScreen", fallbacks);
    EXPECT_EQ(bonus, 1);
    EXPECT_EQ(nothing, 1);
    EXPECT_EQ(other, 0);
    // With a bonus ad ready but no fallback for it, the request ends quietly: neither a video nor
    // the message box.
    rewards->requestReward(static_cast<R>(998), static_cast<C>(3), "ChestScreen", {});
    EXPECT_EQ(java("showRewardedVideo"), 0) << "a bonus ad shows nothing on this platform";
    EXPECT_TRUE(eng::messageBoxRecords().empty());

    jvmtest::answerBool("KRJni.isVideoOnlyReady", true);
    rewards->requestReward(static_cast<R>(1), static_cast<C>(4), "Unlock", {});
    EXPECT_EQ(lastEvent(), "AD_WillShowS3Video ShowTime=Unlock");
    EXPECT_EQ(java("showVideoOnly"), 1);
}

TEST_F(TemplateAdsJvm, StartInterstitialCompletionRunsOnceOnTheEngineThreadForEveryRequest)
{
    int first = 0;
    int second = 0;
    // The completion has run by the time the call returns.
    KRAD::showStartInterstritial([&] { ++first; });  // switch off: at once
    EXPECT_EQ(first, 1);
    settings.isStartInterstitial = true;
    apply();
    first = 0;
    // A second request while the first is pending still gets its completion, and each runs
    // once, on the engine's thread (the next frame), also when no ad shows.
    KRAD::showStartInterstritial([&] { ++first; });
    KRAD::showStartInterstritial([&] { ++second; });
    // Neither completion may run inside the request itself.
    EXPECT_EQ(first + second, 0);
    step(1.0f / 60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Further frames must not run a completion again.
    step(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The first start counts as shown (no event); a later one announces itself.
    EXPECT_EQ(jvmtest::count("TDCCTalkingDataGA.onEvent"), 0);
    KRAD::showStartInterstritial([&] { ++first; });
    step(1.0f / 60);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 0, 0),
              std::optional<std::string>("AD_WillShowStartInterstritial"));
}

TEST_F(TemplateAdsJvm, AnalyticsReportsReachTheirSinks)
{
    // The last argument picks the sink: 1 is TalkingData, 2 is Flurry and 3 is both. Each sink
    // therefore counts two of the three events.
    KRAnalytics::onEvent("E1", {{"ShowTime", "x"}}, 1);
    KRAnalytics::onEvent("E2", {}, 2);
    KRAnalytics::onEvent("E3", {}, 3);
    EXPECT_EQ(jvmtest::count("TDCCTalkingDataGA.onEvent"), 2);
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 0, 1), std::optional<std::string>("ShowTime=x"));
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 1, 0), std::optional<std::string>("E3"));
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 1, 1), std::optional<std::string>(""));
    EXPECT_EQ(java("flurryLogEventForCommon"), 2);
    EXPECT_EQ(arg("flurryLogEventForCommon", 0), "E2");

    GameAnalyticsService* service = GameAnalyticsService::getInstance();
    service->onMissionBegin(GAMissionTypeMiniGameTarget, "Fishing");
    // An empty mission name is dropped, and so is the empty video name below. That is why the
    // scene event is call 2, right after E1 and E3.
    service->onMissionBegin(GAMissionTypeMiniGameTarget, "");
    service->showVideo("");
    service->sceneFirstShow("Drama");
    KRAnalytics::onMissionFailed("M", "why");
    // The mission type supplies the "Main_" prefix.
    EXPECT_EQ(jvmtest::arg("TDCCMission.onBegin", 0, 0), std::optional<std::string>("Main_Fishing"));
    EXPECT_EQ(jvmtest::count("TDCCMission.onBegin"), 1);
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 2, 0), std::optional<std::string>("Game_SceneFirstShow"));
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 2, 1), std::optional<std::string>("ShowTime=Drama"));
    EXPECT_EQ(jvmtest::arg("TDCCMission.onFailed", 0, 1), std::optional<std::string>("why"));

    // The account is the analytics device id's; without an account nothing more is sent.
    jvmtest::answerString("KRJni.getTalkingDataDeviceID", "td-1");
    // Sets the account first and sends the level to it.
    KRAnalytics::setLevel(4);
    EXPECT_EQ(jvmtest::arg("TDCCAccount.setAccount", 0, 0), std::optional<std::string>("td-1"));
    EXPECT_EQ(jvmtest::arg("TDCCAccount.setLevel", 0, 0), std::optional<std::string>("4"));
    // A refused account must stop the call before the server is sent.
    jvmtest::answerBool("TDCCAccount.setAccount", false);
    KRAnalytics::setGameServer("s");
    EXPECT_EQ(jvmtest::count("TDCCAccount.setGameServer"), 0);
    jvmtest::answerBool("TDCCAccount.setAccount", true);
    service->refreshUserInfo();  // no app version from Java: nothing
    EXPECT_EQ(jvmtest::count("TDCCAccount.setGameServer"), 0);
    jvmtest::answerString("KRJni.getAppVersion", "2.5.1");
    service->refreshUserInfo();
    // The app version is reported as the game server. It is call 0 because the two attempts before
    // it sent nothing.
    EXPECT_EQ(jvmtest::arg("TDCCAccount.setGameServer", 0, 0), std::optional<std::string>("2.5.1"));
}

}  // namespace
