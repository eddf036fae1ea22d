// The display overlay with the template's Java stand-ins answering: the charging-boost button
// by Java's answers (tapped once, it opens the boost and goes), the more-games list, the
// brand's page, and the screen's interstitial planned a second after each showing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "support/popover_env.h"
#include "template/screens/DisplayUILayer.h"
#include "template/services/AppConfig.h"
#include "template/services/KRADManager.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

class TemplateDisplayJvm : public jvmtest::TemplateScreenTest {
protected:
    TemplateDisplayJvm() : TemplateScreenTest("tpl-display") {}
    void SetUp() override
    {
        startClean();
        AppConfig::setHostAnswers(settings);
        KRADManager::seedRandom(5);
        eng::messageBoxRecords().clear();
        runScene();
    }
    void TearDown() override
    {
        KRADManager::unseedRandom();
        TemplateScreenTest::TearDown();
    }
    DisplayUILayer* load()
    {
        auto* layer = dynamic_cast<DisplayUILayer*>(qv::QVCSLoader::createNode(DisplayUILayer::kLayoutFile));
        if (layer != nullptr) scene->addChild(layer);
        return layer;
    }
    static int java(const std::string& method) { return jvmtest::count("KRJni." + method); }
    static eng::Node* child(eng::Node* root, const std::string& name)
    {
        return qv::QVUIHelper::getInstance()->seekNodeByName(root, name);
    }

    AppConfigAnswers settings;
};

// Java supports the charging boost and it is not open: the button stays and, tapped, opens
// the boost once and hides. Unsupported, or already open: hidden at once.
TEST_F(TemplateDisplayJvm, ChargingButtonFollowsJavasAnswers)
{
    struct Case {
        const char* what;
        bool supported, open, shown;
    };
    for (const Case& c : {Case{"offered", true, false, true}, Case{"unsupported", false, false, false},
                          Case{"already open", true, true, false}}) {
        SCOPED_TRACE(c.what);
        jvmtest::clearCalls();
        jvmtest::answerBool("KRJni.isSupportChargingBoost", c.supported);
        jvmtest::answerBool("KRJni.isChargingBoostOpen", c.open);
        DisplayUILayer* layer = load();
        ASSERT_NE(layer, nullptr);
        eng::Node* charging = child(layer, "ChargingButton");
        ASSERT_NE(charging, nullptr);
        layer->showDisplayLayer();
        EXPECT_EQ(charging->isVisible(), c.shown);
        wait(1.0f);
        popover_test::tap(charging);
        popover_test::tap(charging);
        EXPECT_EQ(java("openChargingBoostDirectly"), c.shown ? 1 : 0);
        EXPECT_FALSE(charging->isVisible());
        layer->removeFromParent();
    }
}

// More games: Java's list when it has one (with the click event), else the message; the brand
// button opens the brand's page.
TEST_F(TemplateDisplayJvm, MoreGamesAndBrandButtonsReachJava)
{
    DisplayUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    step();
    jvmtest::answerBool("KRJni.isCBHasMoreGames", true);
    popover_test::tap(child(layer, "Button_more"));
    EXPECT_EQ(java("showCBMoreGames"), 1);
    EXPECT_EQ(jvmtest::arg("KRJni.flurryLogEventForApp", 0, 0), std::optional<std::string>("click_cb_more_game"));
    jvmtest::answerBool("KRJni.isCBHasMoreGames", false);
    popover_test::tap(child(layer, "Button_more"));
    EXPECT_EQ(java("showCBMoreGames"), 1);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    popover_test::tap(child(layer, "Button_adplay"));
    EXPECT_EQ(java("open4488qUrl"), 1);
}

// Each showing plans the "DisplayScene" interstitial one second in, shown 0.6 s later; a
// second showing plans a second one.
TEST_F(TemplateDisplayJvm, EachShowingPlansTheScreensInterstitial)
{
    jvmtest::answerBool("KRJni.hasChartboostOnly", true);
    DisplayUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    layer->showDisplayLayer();
    wait(0.9f);
    EXPECT_EQ(java("hasChartboostOnly"), 0);
    wait(0.2f);
    EXPECT_EQ(java("hasChartboostOnly"), 1);
    EXPECT_EQ(java("showChartboostOnly"), 0);
    wait(0.6f);
    EXPECT_EQ(java("showChartboostOnly"), 1);
    layer->showDisplayLayer();
    wait(2.0f);
    EXPECT_EQ(java("showChartboostOnly"), 2);
}

// The screen's interstitial carries the display screen's token (tracking id 17, the current
// level) as its first token: the AdMob network, chosen by rate 0, is shown under it.
TEST_F(TemplateDisplayJvm, InterstitialCarriesTheDisplayScreensToken)
{
    settings.floats["rate_CBVSADInterstitial_DisplaySceneScreen"] = 0;
    AppConfig::setHostAnswers(settings);
    jvmtest::answerBool("KRJni.hasADMobInterstitialOnly", true);
    DisplayUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    layer->showDisplayLayer();
    wait(1.7f);
    ASSERT_EQ(java("showADMobInterstitialOnly"), 1);
    EXPECT_EQ(jvmtest::arg("KRJni.showADMobInterstitialOnly", 0, 0), jvmtest::statisticsToken(17));
}

}  // namespace
