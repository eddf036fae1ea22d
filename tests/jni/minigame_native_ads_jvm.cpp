// The mini-game reminder and pause with the template's Java stand-ins answering: when the
// settings and Java allow a native ad, each loads its native layout and asks Java for the ad
// over the layout's "nativePanel" with its own token, and hides it as it leaves; without one
// each keeps its common layout and asks Java for nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JvmHarness.h"
#include "MiniGames/Shell/MiniGameBaseLayer.h"
#include "MiniGames/Shell/MiniGameData.h"
#include "MiniGames/Shell/MiniGameReminder.h"
#include "MiniGames/Shell/MiniGameService.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"

namespace {

class MiniGameNativeAdsJvm : public jvmtest::TemplateScreenTest {
protected:
    MiniGameNativeAdsJvm() : TemplateScreenTest("mg-native") {}
    void SetUp() override
    {
        startClean();
        AppConfigAnswers settings;
        settings.bools["isShow_NativeAD"] = true;
        AppConfig::setHostAnswers(settings);
        KRADManager::seedRandom(3);
        jvmtest::answerBool("KRJni.hasNativeAD", true);
        MiniGameData::getInstance()->initGame("GameData/MiniGameInfo.csv", MiniGameSetting());
        MiniGameService::getInstance()->setGlobleGameId(2);
        runScene();
    }
    void TearDown() override
    {
        KRADManager::unseedRandom();
        TemplateScreenTest::TearDown();
    }
    static int java(const std::string& method) { return jvmtest::count("KRJni." + method); }
    static std::string arg(const std::string& method, int position, int call = 0)
    {
        return jvmtest::arg("KRJni." + method, call, position).value_or("<none>");
    }
    static std::string token(int id) { return KRAnalytics::getToken(static_cast<QelvoTrackConst>(id), -1); }
    static eng::Node* find(const std::string& name)
    {
        eng::Node* running = eng::Director::getInstance()->getRunningScene();
        return running != nullptr ? running->findDescendantByName(name) : nullptr;
    }
    static bool tapNode(const std::string& name)
    {
        eng::Node* node = find(name);
        if (node == nullptr) return false;
        tapCentre(node);
        return true;
    }
    // The rectangle Java was asked to show the ad in, and the one the facade makes of the
    // layout's "nativePanel" as it stands (its lower left corner in world space, its size).
    static std::vector<std::string> askedRect(int call = 0)
    {
        std::vector<std::string> rect;
        for (int i = 1; i <= 4; ++i) rect.push_back(arg("showNativeAD", i, call));
        return rect;
    }
    static std::vector<std::string> panelRect()
    {
        eng::Node* panel = find("nativePanel");
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return {};
        const eng::Vec2 world = panel->convertToWorldSpace(eng::Vec2::ZERO);
        const eng::Size size = panel->getContentSize();
        const int before = java("showNativeAD");
        KRADManager::showNativeAD(world.x, world.y, size.width, size.height, "", "");
        return askedRect(before);
    }
};

// The reminder of card memory: the native tips layout, the ad over its panel with token 11 as
// the reminder opens, hidden once the start button has replaced it by the game.
TEST_F(MiniGameNativeAdsJvm, TheReminderShowsItsNativeAdAndHidesItAtTheStart)
{
    eng::Director::getInstance()->pushScene(MiniGameReminder::scene(2, false, nullptr));
    step();
    ASSERT_EQ(java("showNativeAD"), 1);
    EXPECT_EQ(arg("showNativeAD", 5), token(11));
    EXPECT_EQ(askedRect(), panelRect());
    EXPECT_EQ(java("hideNativeAD"), 0);
    ASSERT_TRUE(tapNode("startButton"));
    wait(0.7f);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getName(), "MiniGameCardMemory");
    EXPECT_EQ(java("hideNativeAD"), 1);
}

// The pause: the native pause layout, the ad over its panel with token 13, hidden as the pause
// leaves on resume.
TEST_F(MiniGameNativeAdsJvm, ThePauseShowsItsNativeAdAndHidesItOnResume)
{
    eng::Director::getInstance()->pushScene(MiniGamePause::scene());
    step();
    ASSERT_EQ(java("showNativeAD"), 1);
    EXPECT_EQ(arg("showNativeAD", 5), token(13));
    EXPECT_EQ(askedRect(), panelRect());
    ASSERT_TRUE(tapNode("resumeButton"));
    wait(0.7f);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(java("hideNativeAD"), 1);
}

// Java without a native ad: both screens keep their common layouts and ask for no ad.
TEST_F(MiniGameNativeAdsJvm, WithoutANativeAdBothKeepTheirCommonLayouts)
{
    jvmtest::answerBool("KRJni.hasNativeAD", false);
    eng::Director::getInstance()->pushScene(MiniGameReminder::scene(2, false, nullptr));
    step();
    EXPECT_EQ(find("nativePanel"), nullptr);
    EXPECT_NE(find("baseplate"), nullptr);
    eng::Director::getInstance()->pushScene(MiniGamePause::scene());
    step();
    EXPECT_EQ(find("nativePanel"), nullptr);
    EXPECT_NE(find("baseplate"), nullptr);
    EXPECT_EQ(java("showNativeAD"), 0);
}

}  // namespace
