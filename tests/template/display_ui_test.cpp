// The template's display overlay without a Java VM: the celebration (crowd sound, particles
// let run, the display animation), next and restart dead for the first second, the brand
// logo only when configured (and once per showing), the charging button hidden when Java
// offers no charging boost, and a layout lacking its nodes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Scheduler.h"
#include "engine/Timeline.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "platform/AndroidLog.h"
#include "support/foundation_env.h"
#include "support/popover_env.h"
#include "support/template_screen_env.h"
#include "template/jni/KRJni.h"
#include "template/nodes/PN4488qSprite.h"
#include "template/screens/DisplayUILayer.h"
#include "template/services/AppConfig.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

class DisplayUI : public template_test::ScreenEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        useSamples();
        AppConfig::setHostAnswers(settings);
        KRJavaCallLog::clear();
        eng::messageBoxRecords().clear();
        runScene();
    }
    void TearDown() override { AppConfig::resetHostAnswers(); }

    DisplayUILayer* load()
    {
        auto* layer = dynamic_cast<DisplayUILayer*>(qv::QVCSLoader::createNode(DisplayUILayer::kLayoutFile));
        if (layer != nullptr) scene->addChild(layer);
        return layer;
    }
    template <class T>
    static T* child(eng::Node* root, const std::string& name)
    {
        return dynamic_cast<T*>(qv::QVUIHelper::getInstance()->seekNodeByName(root, name));
    }
    static int logos(eng::Node* button)
    {
        int n = 0;
        for (eng::Node* c : button->getChildren()) n += dynamic_cast<PN4488qSprite*>(c) != nullptr;
        return n;
    }

    AppConfigAnswers settings;
};

// The celebration: the crowd cheers, the particles run, the display animation plays; next and
// restart take taps only after a second, the host's handlers then run.
TEST_F(DisplayUI, CelebrationPlaysAndNextAnswersAfterASecond)
{
    DisplayUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(eng::findLayoutReader("DisplayUILayerReader"), nullptr);
    ASSERT_NE(layer->getNextButton(), nullptr);
    ASSERT_NE(layer->getRestartButton(), nullptr);
    ASSERT_NE(layer->getShareButton(), nullptr);
    auto* celebrate = child<eng::Node>(layer, "FileNode_celebrate");
    auto* confetti = child<eng::ParticleSystem>(layer, "confetti_left");
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(celebrate->isVisible());
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isUpdateScheduled(confetti));
    int nexts = 0, restarts = 0, shares = 0;
    layer->getNextButton()->addClickEventListener([&](eng::Ref*) { ++nexts; });
    layer->getRestartButton()->addClickEventListener([&](eng::Ref*) { ++restarts; });
    layer->getShareButton()->addClickEventListener([&](eng::Ref*) { ++shares; });

    layer->showDisplayLayer();
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/crowd_happy.mp3"), 1u);
    EXPECT_TRUE(celebrate->isVisible());
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isUpdateScheduled(confetti));
    step(15);
    EXPECT_GT(layer->getNextButton()->getScale(), 0.0f);  // "DisplayAct" under way
    EXPECT_LT(layer->getNextButton()->getScale(), 1.0f);
    wait(0.7f);
    popover_test::tap(layer->getNextButton());
    popover_test::tap(layer->getRestartButton());
    EXPECT_EQ(nexts + restarts, 0);
    wait(0.3f);
    EXPECT_TRUE(layer->getNextButton()->isTouchEnabled());
    popover_test::tap(layer->getNextButton());
    popover_test::tap(layer->getRestartButton());
    popover_test::tap(layer->getShareButton());
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(shares, 1);
    EXPECT_FLOAT_EQ(layer->getNextButton()->getScale(), 1.0f);
}

// The brand logo: none with "4488qButton" absent or false; with it true one per showing (a
// second showing adds a second); the brand button opens the brand's page, the more-games
// button without a list shows the message.
TEST_F(DisplayUI, BrandLogoOnlyWhenConfiguredAndOncePerShowing)
{
    struct Case {
        const char* what;
        int setting;  // -1 absent
        int logosAfterTwo;
    };
    for (const Case& c : {Case{"absent", -1, 0}, Case{"off", 0, 0}, Case{"on", 1, 2}}) {
        SCOPED_TRACE(c.what);
        settings.bools.clear();
        if (c.setting >= 0) settings.bools["4488qButton"] = c.setting == 1;
        AppConfig::setHostAnswers(settings);
        DisplayUILayer* layer = load();
        ASSERT_NE(layer, nullptr);
        auto* brand = child<eng::ui::Button>(layer, "Button_adplay");
        ASSERT_NE(brand, nullptr);
        layer->showDisplayLayer();
        step();
        EXPECT_EQ(logos(brand), c.logosAfterTwo / 2);
        layer->showDisplayLayer();
        step();
        EXPECT_EQ(logos(brand), c.logosAfterTwo);
        layer->removeFromParent();
    }

    DisplayUILayer* layer = load();
    wait(1.0f);
    popover_test::tap(child<eng::Node>(layer, "Button_adplay"));
    EXPECT_EQ(KRJavaCallLog::count("open4488qUrl"), 1u);
    popover_test::tap(child<eng::Node>(layer, "Button_more"));
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading...");
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/touch.mp3"), 2u);
}

// Without Java's charging boost the charging button hides when the layer shows.
TEST_F(DisplayUI, ChargingButtonHidesWithoutAChargingBoost)
{
    DisplayUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    auto* charging = child<eng::ui::Button>(layer, "ChargingButton");
    ASSERT_NE(charging, nullptr);
    EXPECT_TRUE(charging->isVisible());
    layer->showDisplayLayer();
    EXPECT_FALSE(charging->isVisible());
}

// A layout with no celebration, no charging button and no display animation: the assertion
// line for the celebration, and next and restart still come alive after a second.
TEST_F(DisplayUI, LayoutLackingItsNodesSkipsThoseSteps)
{
    resetAll(assets.path());
    asset(DisplayUILayer::kLayoutFile,
          R"({"type": "Layout", "version": 1, "root": {"type": "Layer", "customClass": "DisplayUILayerReader",
              "name": "DisplayUILayer", "children": [
              {"type": "Button", "name": "Button_next", "size": [40, 40], "position": [100, 100]},
              {"type": "Node", "name": "ChargingButton"}]}})");
    runScene();  // the reset took the fixture's scene
    DisplayUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRestartButton(), nullptr);
    layer->showDisplayLayer();
    EXPECT_TRUE(child<eng::Node>(layer, "ChargingButton")->isVisible());  // not a button: left alone
    bool celebrationAssert = false;
    for (const auto& entry : platform::capturedAndroidLog()) {
        celebrationAssert |= entry.tag == eng::kAssertLogTag &&
                             entry.text.rfind("template/screens/DisplayUILayer function:showDisplayLayer", 0) == 0;
    }
    EXPECT_TRUE(celebrationAssert);
    EXPECT_FALSE(layer->getNextButton()->isTouchEnabled());
    wait(1.0f);
    EXPECT_TRUE(layer->getNextButton()->isTouchEnabled());
    EXPECT_TRUE(eng::logContains("template: no animation DisplayAct"));
}

}  // namespace
