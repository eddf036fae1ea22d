// The template's application, sharing and promotion facades inside a real Java VM: the
// configuration switches that keep Java from being asked, the stored shortcut mark, the
// analytics events some calls add, and the few that change arguments on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JvmHarness.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "template/services/AppConfig.h"
#include "template/services/KRApplication.h"
#include "template/services/KRSharers.h"
#include "template/services/KRSocial.h"
#include "template/services/KRSpread.h"

namespace {

// Fixture for the application, sharing and promotion tests. It starts from the default host
// answers, so a test that needs a switch turned on builds its own AppConfigAnswers. The folder
// prefix differs from the ads fixture's, which keeps the stored values of the two apart.
class TemplateAppJvm : public ::testing::Test {
protected:
    void SetUp() override
    {
        jvmtest::start();
        jvmtest::resetCalls();
        folder = std::filesystem::temp_directory_path() / ("tpl-app-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        eng::UserDefault::getInstance()->reload();
        AppConfig::resetHostAnswers();
    }
    void TearDown() override
    {
        AppConfig::resetHostAnswers();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // Unlike the ads fixture's helper, this one takes the full "Class.method" name, since the
    // tests also look at the analytics class. Calls and positions count from 0.
    static std::string arg(const std::string& name, int position, int call = 0)
    {
        return jvmtest::arg(name, call, position).value_or("<none>");
    }
    std::filesystem::path folder;
};

TEST_F(TemplateAppJvm, FriendGamesAskJavaOnlyWhileTheConfigurationAllows)
{
    jvmtest::answerBool("KRJni.isFriendGamesHasAd", true);
    jvmtest::answerInt("KRJni.getCurrentFriendGamesType", 3);
    // Java is set to answer true and 3, so false and -1 can come only from the configuration. The
    // counts of 0 confirm that it wasn't asked.
    EXPECT_FALSE(KRSpread::isFriendGamesHasAd());
    EXPECT_EQ(KRSpread::getCurrentFriendGamesType(), -1);
    EXPECT_EQ(jvmtest::count("KRJni.isFriendGamesHasAd"), 0);
    EXPECT_EQ(jvmtest::count("KRJni.getCurrentFriendGamesType"), 0);
    AppConfigAnswers on;
    on.isFriendGame = true;
    AppConfig::setHostAnswers(on);
    EXPECT_TRUE(KRSpread::isFriendGamesHasAd());
    EXPECT_EQ(KRSpread::getCurrentFriendGamesType(), 3);
}

TEST_F(TemplateAppJvm, ShortcutMarkIsStoredEvenWhenJavaThrows)
{
    jvmtest::setThrows("KRJni.addToScreen", true);
    KRSpread::addToScreen();
    // Reads the values back from storage, so a mark that was held in memory but not saved would be
    // noticed.
    eng::UserDefault::getInstance()->reload();
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("PROJ_INIT_ON_START_NUM_ADD", ""), "1");
    EXPECT_EQ(jvmtest::count("KRJni.addToScreen"), 1);
    // Turned off again so that the exception can't reach a later test.
    jvmtest::setThrows("KRJni.addToScreen", false);
}

TEST_F(TemplateAppJvm, ChartboostLoadsSendTheirEventsWhateverJavaAnswers)
{
    jvmtest::answerBool("KRJni.loadChartBoostWithLocation", false);
    EXPECT_FALSE(KRSpread::loadChartBoostWithLocation("Level3", "T"));
    EXPECT_EQ(arg("KRJni.loadChartBoostWithLocation", 0), "Level3");
    // The event name is "cb_" plus the location, and the second argument becomes its ShowTime.
    // Java's false reaches the caller but doesn't hold the event back.
    EXPECT_EQ(arg("TDCCTalkingDataGA.onEvent", 0), "cb_Level3");
    EXPECT_EQ(arg("TDCCTalkingDataGA.onEvent", 1), "ShowTime=T");
    KRSpread::loadChartBoost("Home");
    EXPECT_EQ(arg("TDCCTalkingDataGA.onEvent", 0, 1), "AD_WillShowChartboost");
    EXPECT_EQ(arg("TDCCTalkingDataGA.onEvent", 1, 1), "ShowTime=Home");
    EXPECT_EQ(jvmtest::argCount("KRJni.loadChartBoost", 0), 0);  // the location is not passed
}

TEST_F(TemplateAppJvm, ChargingBoostAlertOnlyWhereSupportedAndOtherForwards)
{
    // With no answer set, Java reports no support and the alert isn't requested.
    KRSpread::showChargingBoostAlert();
    EXPECT_EQ(jvmtest::count("KRJni.showChargingBoostAlert"), 0);
    jvmtest::answerBool("KRJni.isSupportChargingBoost", true);
    KRSpread::showChargingBoostAlert();
    EXPECT_EQ(jvmtest::count("KRJni.showChargingBoostAlert"), 1);

    eng::clearCapturedLog();
    // The "%s" must come out of the log unchanged, which shows that the name isn't used as a
    // format string. The null extra becomes an empty text both in the log and for Java.
    KRSpread::jumpBackToFirstApp("com.first %s", nullptr);
    EXPECT_TRUE(eng::logContains("KRSpread::jumpBackToFirstApp:com.first %s extra:"));
    EXPECT_EQ(arg("KRJni.jumpBackToFirstApp", 1), "");

    KRSharers::shareImage("/tmp/a.jpg", 10, 20);
    KRSharers::showActivity("ignored");
    KRSharers::hideActivity();
    KRApplication::openURL("https://example.com", true);
    EXPECT_EQ(arg("KRJni.shareImage", 0), "/tmp/a.jpg");
    // The path is the one argument passed on; the 10 and 20 stay behind.
    EXPECT_EQ(jvmtest::argCount("KRJni.shareImage", 0), 1);
    // The activity calls drive Java's loading indicator, and the text given to showActivity has no
    // place in them.
    EXPECT_EQ(jvmtest::count("KRJni.showLoadingIndicator"), 1);
    EXPECT_EQ(jvmtest::count("KRJni.hideLoadingIndicator"), 1);
    EXPECT_EQ(arg("KRJni.openURL", 0), "https://example.com");

    jvmtest::answerString("KRJni.getCountryCode", "GB");
    EXPECT_EQ(KRApplication::getCountryCode(), "GB");
    // The cache path is the writable path set in SetUp, including its closing slash.
    EXPECT_EQ(KRApplication::cachePath(), folder.string() + "/");
    KRInstagram::askForHelp("help");
    KRTwitter::shareResult("won");
    EXPECT_EQ(arg("KRJni.askForHelpToInstagram", 0), "help");
    EXPECT_EQ(arg("KRJni.shareResultToTwitter", 0), "won");
}

}  // namespace
