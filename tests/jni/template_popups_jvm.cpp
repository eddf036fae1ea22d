// The exit and well-done pop-ups with the template's Java stand-ins answering: the native-ad
// layout when the settings and Java allow one, the ad asked of Java over the layout's panel at
// the show animation's "showNative" frame with its token, hidden again when the pop-up hides
// or goes away, and quitting through the native pop-up under a double tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Widgets.h"
#include "support/popover_env.h"
#include "template/jni/KRJni.h"
#include "template/screens/ExitNodes.h"
#include "template/screens/WellDoneNodes.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/services/KRAnalytics.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVUIHelper.h"

namespace {

using popover_test::closeLeftPopovers;
using popover_test::popovers;
using popover_test::shown;
using popover_test::tap;

class TemplatePopupsJvm : public jvmtest::TemplateScreenTest {
protected:
    TemplatePopupsJvm() : TemplateScreenTest("tpl-popups") {}
    void SetUp() override
    {
        startClean();
        closeLeftPopovers();
        settings.bools["isShow_NativeAD"] = true;
        AppConfig::setHostAnswers(settings);
        KRADManager::seedRandom(3);
        KRAnalytics::setLevelGetter([] { return 4; });
        jvmtest::answerBool("KRJni.hasNativeAD", true);
        runScene();
    }
    void TearDown() override
    {
        closeLeftPopovers();
        KRAnalytics::setLevelGetter(nullptr);
        KRADManager::unseedRandom();
        TemplateScreenTest::TearDown();
    }
    static int java(const std::string& method) { return jvmtest::count("KRJni." + method); }
    static std::string arg(const std::string& method, int position, int call = 0)
    {
        return jvmtest::arg("KRJni." + method, call, position).value_or("<none>");
    }
    // The rectangle Java was asked to show the native ad in, and the one the facade makes of
    // the content's "nativePanel" as it stands now (its position in world space, its size).
    static std::vector<std::string> askedRect()
    {
        std::vector<std::string> rect;
        for (int i = 1; i <= 4; ++i) rect.push_back(arg("showNativeAD", i));
        return rect;
    }
    static std::vector<std::string> panelRect(eng::Node* content)
    {
        eng::Node* panel = qv::QVUIHelper::getInstance()->seekNodeByName(content, "nativePanel");
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr) return {};
        const eng::Vec2 world = panel->getParent()->convertToWorldSpace(panel->getPosition());
        const eng::Size size = panel->getContentSize();
        jvmtest::clearCalls();
        KRADManager::showNativeAD(world.x, world.y, size.width, size.height, "", "");
        std::vector<std::string> rect = askedRect();
        jvmtest::clearCalls();
        return rect;
    }

    AppConfigAnswers settings;
};

// The exit pop-up with a native ad: nothing asked of Java before its "showNative" frame; then
// the ads are paused and the native ad shows over the panel with token (27, level 4); a double
// tap on quit hides the ad once, reports the failed level end and quits once.
TEST_F(TemplatePopupsJvm, ExitPopUpShowsItsNativeAdAndQuitsOnce)
{
    int quits = 0, retries = 0;
    CommonExitNode::show(
        "TaskIntro", [&] { ++retries; },
        [&] {
            ++quits;
            EXPECT_EQ(java("hideNativeAD"), 1);  // the ad is gone before the host leaves
        });
    auto* node = shown<NativeExitNode>();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->hasNativeLayout());
    EXPECT_EQ(node->getNativeLocation(), "TaskIntro");
    step(15);
    EXPECT_EQ(java("showNativeAD"), 0);
    EXPECT_FALSE(node->getBackButton()->isTouchEnabled());
    step(10);
    ASSERT_EQ(java("setWillPausingAllAdsOnNativeShow"), 1);
    ASSERT_EQ(java("showNativeAD"), 1);
    EXPECT_EQ(arg("showNativeAD", 5), KRAnalytics::getToken(kTrackExitNative, 4));
    const std::vector<std::string> asked = askedRect();
    EXPECT_EQ(asked, panelRect(node));
    wait(0.5f);

    tap(node->getBackButton());
    tap(node->getBackButton());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(java("hideNativeAD"), 1);
    EXPECT_EQ(KRJavaCallLog::count("onLevelEnd"), 1u);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(java("showNativeAD"), 0);  // not shown again while it hid
    EXPECT_TRUE(NativeExitNode::mayOpen());
}

// The well-done pop-up's native ad carries the level given to show (9, level 12), not the
// analytics level; next hides the ad and runs once.
TEST_F(TemplatePopupsJvm, WellDoneNativeAdUsesTheLevelItWasGiven)
{
    int nexts = 0;
    WellDoneNode::show("CongratulationLayer", 12, [&] { ++nexts; });
    auto* node = shown<NativeWellDoneNode>();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->hasNativeLayout());
    EXPECT_EQ(node->getLevel(), 12);
    wait(0.5f);
    ASSERT_EQ(java("showNativeAD"), 1);
    EXPECT_EQ(arg("showNativeAD", 5), KRAnalytics::getToken(kTrackWellDoneNative, 12));
    EXPECT_NE(arg("showNativeAD", 5), KRAnalytics::getToken(kTrackWellDoneNative, 4));
    const std::vector<std::string> asked = askedRect();
    EXPECT_EQ(asked, panelRect(node));
    tap(node->getNextButton());
    tap(node->getNextButton());
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(java("hideNativeAD"), 1);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
}

// The settings or Java refusing a native ad: the plain layouts, and Java is asked neither to
// show nor to hide one.
TEST_F(TemplatePopupsJvm, WithoutANativeAdThePlainLayoutsAskNothingOfJava)
{
    struct Case {
        const char* what;
        bool settingOn, javaHasOne;
    };
    for (const Case& c :
         {Case{"setting off", false, true}, Case{"screen off", true, true}, Case{"Java has none", true, false}}) {
        SCOPED_TRACE(c.what);
        settings.bools["isShow_NativeAD"] = c.settingOn;
        settings.bools["isShow_NativeAD_TaskIntroScreen"] = std::string(c.what) != "screen off";
        settings.bools["isShow_NativeAD_CongratulationLayerScreen"] = std::string(c.what) != "screen off";
        AppConfig::setHostAnswers(settings);
        jvmtest::answerBool("KRJni.hasNativeAD", c.javaHasOne);
        CommonExitNode::show("TaskIntro", nullptr, nullptr);
        auto* exitNode = shown<NativeExitNode>();
        ASSERT_NE(exitNode, nullptr);
        EXPECT_FALSE(exitNode->hasNativeLayout());
        wait(0.5f);
        tap(exitNode->getCloseButton());
        wait(1.0f);
        WellDoneNode::show("CongratulationLayer", 2, nullptr);
        auto* wellDone = shown<NativeWellDoneNode>();
        ASSERT_NE(wellDone, nullptr);
        EXPECT_FALSE(wellDone->hasNativeLayout());
        wait(0.5f);
        tap(wellDone->getNextButton());
        wait(1.0f);
        EXPECT_TRUE(popovers().empty());
        EXPECT_EQ(java("showNativeAD"), 0);
        EXPECT_EQ(java("hideNativeAD"), 0);
        EXPECT_EQ(java("setWillPausingAllAdsOnNativeShow"), 0);
    }
}

// A native pop-up removed without hiding takes its ad with it; one closed before its
// "showNative" frame never shows the ad.
TEST_F(TemplatePopupsJvm, NativeAdLeavesWithAPopUpThatGoesAway)
{
    CommonExitNode::show("TaskIntro", nullptr, nullptr);
    wait(0.5f);
    ASSERT_EQ(java("showNativeAD"), 1);
    closeLeftPopovers();
    EXPECT_EQ(java("hideNativeAD"), 1);
    EXPECT_TRUE(NativeExitNode::mayOpen());

    WellDoneNode::show("CongratulationLayer", 1, nullptr);
    auto* node = shown<NativeWellDoneNode>();
    ASSERT_NE(node, nullptr);
    step(2);
    node->hide();
    wait(1.0f);
    EXPECT_EQ(java("showNativeAD"), 1);
    EXPECT_EQ(java("hideNativeAD"), 2);  // the hide's own call
    EXPECT_TRUE(popovers().empty());
}

}  // namespace
