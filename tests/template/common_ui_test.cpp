// The template's common top bar, loaded from its sample layout: its buttons and badge after
// the layout loaded, the room it keeps for the banner, and the diamond fly-in that a reward's
// "onCreateDiamondAnimation" starts, ending on the new balance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "support/foundation_env.h"
#include "template/RandomSeed.h"
#include "template/jni/KRJni.h"
#include "template/screens/CommonUILayer.h"
#include "template/screens/DiamondAlertNode.h"
#include "template/services/GameDiamondService.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

class CommonUI : public foundation_test::GameEnv {
protected:
    void SetUp() override
    {
        GameEnv::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(foundation_test::sampleAssets());
        eng::messageBoxRecords().clear();
        KRJavaCallLog::clear();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        step();
    }
    CommonUILayer* load()
    {
        auto* layer = dynamic_cast<CommonUILayer*>(qv::QVCSLoader::createNode(CommonUILayer::kLayoutFile));
        if (layer != nullptr) scene->addChild(layer);
        step();
        return layer;
    }
    static void step(int frames = 1) { eng::Director::getInstance()->advance(frames, 1.0f / 60); }
    static void wait(float seconds) { eng::Director::getInstance()->advanceTime(seconds); }
    static void setBalance(int n) { GameDiamondService::getInstance()->setDiamondCount(n); }
    static void reward()
    {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onCreateDiamondAnimation");
    }
    static eng::Node* seek(eng::Node* root, const std::string& name)
    {
        return qv::QVUIHelper::getInstance()->seekNodeByName(root, name);
    }
    static std::string shown(CommonUILayer* layer)
    {
        return dynamic_cast<eng::ui::Text*>(seek(layer, "diamondValue"))->getString();
    }
    static std::vector<std::string> plusLabels(CommonUILayer* layer)
    {
        std::vector<std::string> out;
        for (eng::Node* child : seek(layer, "TopCenterPanel")->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) out.push_back(label->getString());
        }
        return out;
    }
    static int flyingDiamonds(CommonUILayer* layer)
    {
        int n = 0;
        for (eng::Node* child : seek(layer, "TopCenterPanel")->getChildren()) n += child->getName() == "FlyDiamondNode";
        return n;
    }

    eng::Scene* scene = nullptr;
};

// After the layout loaded: every button stored, the daily-bonus badge beside the coin button,
// the panels sized for a banner that is not there (no VM: height 0), the counter on the balance.
TEST_F(CommonUI, LayoutLoadStoresButtonsBadgeAndCounter)
{
    setBalance(42);
    CommonUILayer* layer = load();
    ASSERT_NE(layer, nullptr);
    for (eng::ui::Button* b :
         {layer->getBackButton(), layer->getNextButton(), layer->getCloseButton(), layer->getSkipButton(),
          layer->getMiniGameButton(), layer->getMoreButton(), layer->getCoinBtn()}) {
        EXPECT_NE(b, nullptr);
    }
    eng::Node* badge = layer->getCoinBtn()->getParent()->getChildByName("DailyBonus");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), layer->getCoinBtn()->getLocalZOrder() + 1);
    EXPECT_TRUE(badge->isVisible());  // a fresh install has today's bonus
    EXPECT_FLOAT_EQ(seek(layer, "TopPanel")->getContentSize().height, 0.0f);
    EXPECT_EQ(shown(layer), "42");
    EXPECT_FALSE(layer->getMoreButton()->isVisible());  // no more-games switch in the configuration
    layer->moreCallback(nullptr);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
}

// A reward raises the balance: 0.3 s later a "+diff" label, then one flying diamond per
// timer firing (diff capped at 30, plus one), and the counter tweens to the balance. A balance
// at or below the counter shows nothing.
TEST_F(CommonUI, FlyInShowsTheDifferenceAndEndsOnTheBalance)
{
    struct Case {
        int from, to;
        std::vector<std::string> labels;
        int diamonds;
    };
    for (const Case& c :
         {Case{20, 20, {}, 0}, Case{20, 10, {}, 0}, Case{20, 21, {"+1"}, 2}, Case{20, 120, {"+100"}, 31}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        setBalance(c.from);
        CommonUILayer* layer = load();
        ASSERT_NE(layer, nullptr);
        setBalance(c.to);
        reward();
        wait(0.35f);
        EXPECT_EQ(plusLabels(layer), c.labels);
        wait(1.25f);
        EXPECT_EQ(flyingDiamonds(layer), c.diamonds);
        wait(3.0f);
        EXPECT_EQ(flyingDiamonds(layer), 0);
        EXPECT_TRUE(plusLabels(layer).empty());
        EXPECT_EQ(shown(layer), std::to_string(c.to > c.from ? c.to : c.from));
        layer->removeFromParent();
    }
}

// Two rewards close together: each label shows the balance less what the counter shows then;
// the counter ends on the balance. Off the stage the layer no longer listens.
TEST_F(CommonUI, QuickRewardsEachShowTheirDifferenceAndTheListenerLeavesWithTheLayer)
{
    setBalance(20);
    CommonUILayer* layer = load();
    setBalance(50);
    reward();
    wait(0.5f);
    setBalance(80);
    reward();
    wait(0.35f);
    EXPECT_EQ(plusLabels(layer), (std::vector<std::string>{"+30", "+60"}));
    wait(4.0f);
    EXPECT_EQ(shown(layer), "80");

    layer->retain();
    layer->removeFromParent();
    setBalance(100);
    reward();
    wait(1.0f);
    EXPECT_TRUE(plusLabels(layer).empty());
    layer->release();
}

// A credit nobody announced (a screen paying its own video): after a second the counter gets
// the fly-in of its own and ends on the balance. An announced credit gets one fly-in only.
TEST_F(CommonUI, CounterCatchesUpWithACreditThatWasNotAnnounced)
{
    setBalance(20);
    CommonUILayer* layer = load();
    GameDiamondService::getInstance()->addDiamond(30);
    wait(0.9f);
    EXPECT_EQ(shown(layer), "20");
    EXPECT_TRUE(plusLabels(layer).empty());
    wait(0.2f);
    EXPECT_EQ(plusLabels(layer), std::vector<std::string>{"+30"});
    wait(2.5f);
    EXPECT_EQ(shown(layer), "50");

    // Announced: the event's fly-in, no second one from the catch-up.
    std::vector<std::string> labels;
    GameDiamondService::getInstance()->addDiamond(30);
    wait(0.3f);
    reward();
    for (int frame = 0; frame < 300; ++frame) {
        step();
        for (const std::string& label : plusLabels(layer)) {
            if (labels.empty() || labels.back() != label) labels.push_back(label);
        }
    }
    EXPECT_EQ(labels, std::vector<std::string>{"+30"});
    EXPECT_EQ(shown(layer), "80");
    // A spend is not a credit: the counter waits for the screen.
    GameDiamondService::getInstance()->costDiamond(10);
    wait(3.0f);
    EXPECT_EQ(shown(layer), "80");
}

// The flying diamonds' scatter comes from the game's seed source: a run seed replays it.
TEST_F(CommonUI, FlyInScatterFollowsTheRunSeed)
{
    auto scatter = [this](std::uint64_t seed) {
        qv::RandomSeed::setRunSeed(seed);
        setBalance(20);
        CommonUILayer* layer = load();
        setBalance(25);
        reward();
        wait(0.7f);  // three diamonds out, still where they started
        std::vector<float> at;
        for (eng::Node* child : seek(layer, "TopCenterPanel")->getChildren()) {
            if (child->getName() != "FlyDiamondNode") continue;
            at.push_back(child->getPositionX());
            at.push_back(child->getPositionY());
        }
        layer->removeFromParent();
        return at;
    };
    const std::vector<float> first = scatter(11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(scatter(11), first);
    EXPECT_NE(scatter(12), first);
    qv::RandomSeed::clearRunSeed();
}

// The add-diamonds button opens the get-diamonds dialog in a popover.
TEST_F(CommonUI, AddDiamondsOpensTheDiamondDialog)
{
    CommonUILayer* layer = load();
    auto* manager = qv::Singleton<QVPopoverManager>::getInstance();
    const size_t before = manager->getPopoverLayers().size();
    layer->buyDiamondCallback(nullptr);
    ASSERT_EQ(manager->getPopoverLayers().size(), before + 1);
    EXPECT_NE(dynamic_cast<DiamondAndroidAlertNode*>(manager->getPopoverLayers().back()->getContentNode()), nullptr);
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/touch.mp3"), 1u);
}

}  // namespace
