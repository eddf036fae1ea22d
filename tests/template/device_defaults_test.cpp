// The template's services as a device answers them while the Java side has no answer.
#include <gtest/gtest.h>

#include "engine/Trace.h"
#include "promokit/stores/QelvoSta.h"
#include "support/foundation_env.h"
#include "template/jni/KRJni.h"
#include "template/services/AppConfig.h"
#include "template/services/CoinService.h"
#include "template/services/GameAnalyticsService.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/services/KRSharers.h"
#include "template/services/KRSpread.h"

namespace {

// Calls the template's services with no Java VM behind them and checks what a caller gets back:
// its own default, a neutral value, or an entry in KRJavaCallLog for a call meant for Java. The
// fixture empties the call log, the message box records and the host answers before a test, so
// exact counts and indexes such as calls[0] refer to that test's own calls. Tests that need
// settings install host answers first and then read them through the AppConfig singleton.
class DeviceDefaults : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so anything it may leave in the log or the message box
        // records is dropped by the clears below.
        GameEnv::SetUp();
        eng::messageBoxRecords().clear();
        KRJavaCallLog::clear();
        AppConfig::resetHostAnswers();
    }
    // Host answers are held by AppConfig, not by the fixture, so they would outlive the test.
    // TearDown also runs after a failed ASSERT.
    void TearDown() override { AppConfig::resetHostAnswers(); }
};

TEST_F(DeviceDefaults, SettingsAnswerWithTheCallersDefault)
{
    auto* config = AppConfig::getInstance();
    // One default is false and the next true, so a getter with a fixed answer would fail one of
    // the two checks.
    EXPECT_FALSE(config->getGameFunctionSettingBool("ShortcutButton", false));
    EXPECT_TRUE(config->getGameFunctionSettingBool("isShow_CB_TaskIntroScreen", true));
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat("time_CBShow_TaskIntroScreen", 0.6f), 0.6f);
    EXPECT_EQ(config->getGameFunctionSettingString("any", "fallback"), "fallback");
    EXPECT_FALSE(config->getIsMoreGame());
    EXPECT_FALSE(config->getIsRatingPage());
    EXPECT_EQ(KRSpread::getCurrentFriendGamesType(), -1);
}

TEST_F(DeviceDefaults, HostAnswersStandInForADownloadedConfiguration)
{
    AppConfigAnswers answers;
    answers.isRatingPage = true;
    answers.bools["ShortcutButton"] = true;
    answers.floats["ShortcutButton"] = 1.0f;  // a number setting is not a boolean one
    answers.floats["time_CBShow_TaskIntroScreen"] = 2.5f;
    answers.strings["label"] = "x";
    AppConfig::setHostAnswers(answers);
    auto* config = AppConfig::getInstance();
    EXPECT_TRUE(config->getIsRatingPage());
    EXPECT_FALSE(config->getIsMoreGame());
    EXPECT_TRUE(config->getGameFunctionSettingBool("ShortcutButton", false));
    EXPECT_FALSE(config->getGameFunctionSettingBool("shortcutbutton", false));  // keys match exactly
    EXPECT_FLOAT_EQ(config->getGameFunctionSettingFloat("time_CBShow_TaskIntroScreen", 0.6f), 2.5f);
    EXPECT_EQ(config->getGameFunctionSettingString("label", ""), "x");
    // A key missing from the installed answers still gives the caller's default, even while other
    // keys are answered.
    EXPECT_FALSE(config->getGameFunctionSettingBool("minigameButton", false));

    AppConfig::resetHostAnswers();
    // The pointer was taken before the reset, yet it gives the defaults again: settings are looked
    // up at each call, not copied when the instance is fetched.
    EXPECT_FALSE(config->getIsRatingPage());
    EXPECT_FALSE(config->getGameFunctionSettingBool("ShortcutButton", false));
}

TEST_F(DeviceDefaults, AnalyticsReportsAreNotedWithTheirNames)
{
    KRAnalytics::onMissionBegin("GamePlay-Level-D_IN-3-intro");
    KRAnalytics::onMissionCompleted("GamePlay-Level-D_IN-3-intro");
    KRAnalytics::onLevelEnd(3, true);
    KRAnalytics::onEvent("AD_WillShowBonus", {{"ShowTime", "GetDiamond"}}, 3);
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMiniGameFree, "Fishing");
    GameAnalyticsService::getInstance()->onMissionBegin(GAMissionTypeMiniGameFree, "");  // nothing
    GameAnalyticsService::getInstance()->enterMiniGamePage("FromStartScene");
    using Args = std::vector<std::string>;
    const auto calls = KRJavaCallLog::calls();
    // Seven calls leave seven entries, but not one each: onEvent with flags 3 leaves two and the
    // empty mission name none, so 3 + 2 + 1 + 0 + 1 = 7. The ASSERT stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].method, "onMissionBegin");
    EXPECT_EQ(calls[0].args, (Args{"GamePlay-Level-D_IN-3-intro"}));
    EXPECT_EQ(calls[1].method, "onMissionCompleted");
    EXPECT_EQ(calls[2].method, "onLevelEnd");
    EXPECT_EQ(calls[2].args, (Args{"3", "true"}));
    EXPECT_EQ(calls[3].args, (Args{"AD_WillShowBonus", "ShowTime=GetDiamond", "flags=3"}));
    EXPECT_EQ(calls[4].method, "flurryLogEventForCommon");  // flag 2: Flurry hears the name only
    EXPECT_EQ(calls[4].args, (Args{"AD_WillShowBonus"}));
    // The free mini-game type puts "Mini_" before the mission name.
    EXPECT_EQ(calls[5].args, (Args{"Mini_Fishing"}));
    EXPECT_EQ(calls[6].args, (Args{"Game_MiniGameMain", "ShowTime=FromStartScene"}));
}

TEST_F(DeviceDefaults, SafeAreaIsZeroAndJavaQueriesAreNeutral)
{
    // The insets start at 1, so a zero afterwards proves that the call wrote all four references.
    float insets[4] = {1, 1, 1, 1};
    KRSpread::getSafeAreaInsets(insets[0], insets[1], insets[2], insets[3]);
    for (float inset : insets) {
        EXPECT_EQ(inset, 0.0f);
    }
    EXPECT_EQ(KRSpread::getSafeAreaTop(), 0.0f);
    EXPECT_EQ(KRSpread::getSafeAreaBottom(), 0.0f);
    EXPECT_FALSE(KRSpread::didAddToScreen());
    EXPECT_FALSE(KRSpread::isAppInstalled("com.example"));
    EXPECT_EQ(KRSpread::getAppVersion(), "");
}

TEST_F(DeviceDefaults, HelpersWithoutAJavaVMAnswerNeutrallyAndStillNoteTheirCalls)
{
    // The bare helper gives 0 here, while KRSpread::getCurrentFriendGamesType() gives -1 under the
    // same conditions, so the two must not be swapped for each other.
    EXPECT_EQ(getCurrentFriendGamesTypeJNI(), 0);
    EXPECT_EQ(getZonePassTimeJNI(), 0);
    EXPECT_EQ(boundsOfTextsJNI("a", "b", 1, 2, 3), 0);
    EXPECT_EQ(getAdHeightJNI(), 0.0f);
    EXPECT_FALSE(isRewardedVideoReadyJNI());
    EXPECT_EQ(currentCountryCodeJNI(), "");
    // Entries carry the name without the helper's JNI suffix, which matters when counting them.
    EXPECT_EQ(KRJavaCallLog::count("getZonePassTime"), 1u);
}

TEST_F(DeviceDefaults, AddToScreenStoresItsMarkWithoutJava)
{
    KRSpread::addToScreen();
    restartStore();
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("PROJ_INIT_ON_START_NUM_ADD", ""), "1");
}

TEST_F(DeviceDefaults, PendingScreenBannerIsUsedOnceThenForgotten)
{
    using Args = std::vector<std::string>;
    EXPECT_FLOAT_EQ(KRADManager::getHBannerButtonDelay(), 0.6f);
    // Without a pending decision the banner is a plain one.
    KRADManager::showBanner(true, true, "S");
    // This only sets up the next showBanner and adds no entry itself, which is why three entries
    // are expected below.
    KRADManager::willShowHBanner("TaskIntroToGame", "tok");
    EXPECT_FLOAT_EQ(KRADManager::getHBannerButtonDelay(), 0.6f);
    KRADManager::showBanner(true, true, "S");  // default rate 1.0: the screen banner shows
    KRADManager::showBanner(false, true, "");
    const auto calls = KRJavaCallLog::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "showBanner");
    EXPECT_EQ(calls[0].args, (Args{"2", "true", "true", "0", "S", ""}));
    // The fourth and last arguments show the pending banner being used up: "0" and "" before it,
    // "1" and "tok" for the call that takes it, then "0" and "" again.
    EXPECT_EQ(calls[1].args, (Args{"2", "true", "true", "1", "S", "tok"}));
    EXPECT_EQ(calls[2].args, (Args{"2", "false", "true", "0", "", ""}));
    EXPECT_FLOAT_EQ(KRADManager::getHBannerButtonDelay(), 0.6f);
    EXPECT_FALSE(KRADManager::hasNativeAd("TaskIntro"));
}

TEST_F(DeviceDefaults, InterstitialAlertRunsBeforeTheAdWhenTheSettingsAllowIt)
{
    int calls = 0;
    KRADManager::loadCB("TaskIntro", 0.6f, [&] { ++calls; }, {});
    // The count is read with no scheduler step in between, so the callable has to run before
    // loadCB returns.
    EXPECT_EQ(calls, 1);
    KRADManager::loadCB("TaskIntro", 0.6f, nullptr, {});  // an empty callable is skipped
    EXPECT_EQ(calls, 1);
}

TEST_F(DeviceDefaults, LevelGetterDefaultsToOneAndTokensNameIdAndLevel)
{
    // Passing nullptr brings back the default getter rather than storing an empty one, so the
    // result can be called straight away.
    KRAnalytics::setLevelGetter(nullptr);
    EXPECT_EQ(KRAnalytics::getLevelGetter()(), 1);
    KRAnalytics::setLevelGetter([] { return 7; });
    EXPECT_EQ(KRAnalytics::getLevelGetter()(), 7);
    // The level passed in is written as it is: 3, although the getter answers 7.
    EXPECT_EQ(KRAnalytics::getToken(kTrackMiniGameResumeHBanner, 3), "{\"id\":7,\"level\":3}");
    // Level -1 is the kit statistics' to name: the level after the last passed one.
    EXPECT_EQ(KRAnalytics::getToken(kTrackInnerNativeFirst, -1),
              tolvane::Singleton<tolvane::QelvoSta>::getInstance()->getToken(14, -1));
    // TearDown resets only the host answers, so the test has to put the default getter back
    // itself.
    KRAnalytics::setLevelGetter(nullptr);
}

TEST_F(DeviceDefaults, DiamondBalanceStartsAtTwentyAndRefusesOverdraft)
{
    auto* diamonds = GameDiamondService::getInstance();
    EXPECT_EQ(diamonds->getDiamondCount(), 20);
    EXPECT_TRUE(diamonds->addDiamond(30));
    EXPECT_EQ(diamonds->getDiamondCount(), 50);
    restartStore();
    // 20 + 30 = 50 is read from the store after its restart, so the new balance must have been
    // saved by addDiamond.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("PROJECT_GAME_DIAMOND", 0), 50);
    diamonds->setDiamondCount(3);
    // A refused cost leaves the balance untouched; a cost equal to the balance, 3 of 3, is still
    // accepted and leaves 0.
    EXPECT_FALSE(diamonds->costDiamond(5));
    EXPECT_EQ(diamonds->getDiamondCount(), 3);
    EXPECT_TRUE(diamonds->costDiamond(3));
    EXPECT_EQ(diamonds->getDiamondCount(), 0);

    auto* coins = qv::Singleton<CoinService>::getInstance();
    coins->addCoins(12);
    // A negative amount is taken off: 0 + 12 - 2 = 10.
    coins->addCoins(-2);
    EXPECT_EQ(coins->getRemainCoins(), 10);
}

TEST_F(DeviceDefaults, RewardWithoutAReadyAdRecordsTheTypeAndFallsBack)
{
    auto* rewards = GameRewardService::getInstance();
    int fallback = 0;
    rewards->requestReward(GameRewardService::kRewardUnlockByVideo, GameRewardService::kChannelVideoOnly, "",
                           {{GameRewardService::kAdNothingReady, [&] { ++fallback; }}});
    EXPECT_EQ(fallback, 1);
    EXPECT_EQ(rewards->getCurrentRewardType(), 1);
    // The caller's kAdNothingReady handler takes the place of the message box.
    EXPECT_TRUE(eng::messageBoxRecords().empty());

    rewards->requestReward(GameRewardService::kRewardDiamondsByVideo, GameRewardService::kChannelRewardedVideo,
                           "GetDiamond", {});
    EXPECT_EQ(rewards->getCurrentRewardType(), 998);
    EXPECT_EQ(rewards->getVideoRewardType(), 998);
    // With no handler given, the user gets a message instead. Records add up within a test, so the
    // next request's message is at index 1.
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading...");

    rewards->requestReward(GameRewardService::kRewardUnlockByVideo, GameRewardService::kChannelVideoOnly, "UnlockTool",
                           {});
    ASSERT_EQ(eng::messageBoxRecords().size(), 2u);
    EXPECT_EQ(eng::messageBoxRecords()[1].message, "Sorry! No VIDEOS at this time, check back later!");
}

TEST_F(DeviceDefaults, JavaReceivesNotificationsAndSharesInItsOwnArgumentOrder)
{
    KRSpread::setNotification("Come back!", 3600, "bonus", 7);
    KRSpread::cancalNotification("bonus", 7);
    KRSharers::shareImage("/tmp/a.jpg", 10, 20);
    KRSharers::saveToAlbumWithFile(nullptr);
    const auto calls = KRJavaCallLog::calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "setNotificationNew");
    // The delay moves from second place to third, behind the key, and numbers are logged as
    // decimal text.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"Come back!", "bonus", "3600", "7"}));
    EXPECT_EQ(calls[1].method, "cancelAllNotificationNew");
    // Only the id reaches Java; the key "bonus" is dropped, as are the two sizes given to
    // shareImage.
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"7"}));
    EXPECT_EQ(calls[2].method, "shareImage");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"/tmp/a.jpg"}));
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{""}));  // a missing text passes as empty
}

TEST_F(DeviceDefaults, CallLogKeepsOnlyTheLatestCalls)
{
    for (std::size_t i = 0; i < KRJavaCallLog::kMaxCalls + 10; ++i) {
        KRSpread::openFriendGamesAdType(static_cast<int>(i));
    }
    const auto calls = KRJavaCallLog::calls();
    ASSERT_EQ(calls.size(), KRJavaCallLog::kMaxCalls);
    // Arguments run from 0 to kMaxCalls + 9, so the ten oldest, 0 to 9, have been pushed out.
    EXPECT_EQ(calls.front().args[0], "10");
    EXPECT_EQ(calls.back().serial, calls.front().serial + KRJavaCallLog::kMaxCalls - 1);
    // callsAfter leaves out the serial it is given: with last serial L, asking after L - 2 returns
    // L - 1 and L.
    const auto later = KRJavaCallLog::callsAfter(calls.back().serial - 2);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[1].args[0], std::to_string(KRJavaCallLog::kMaxCalls + 9));
}

TEST_F(DeviceDefaults, FriendGameTypeAsksJavaOnlyWhenTheSwitchIsOn)
{
    EXPECT_EQ(KRSpread::getCurrentFriendGamesType(), -1);
    // The -1 is decided before Java is asked, so not even a log entry appears.
    EXPECT_EQ(KRJavaCallLog::count("getCurrentFriendGamesType"), 0u);
}

}  // namespace
