// The chest and gift screens without a Java side: find-the-key rounds with seeded draws, the
// chest bonus's five diamonds given when no video is ready and where its close leads, the
// chest pop-up, and layouts that lack what the screens expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/FileUtils.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/foundation_env.h"
#include "support/popover_env.h"
#include "support/template_screen_env.h"
#include "template/RandomSeed.h"
#include "template/screens/BoxLayer.h"
#include "template/screens/ChestBonusScene.h"
#include "template/screens/GiftBoxLayer.h"
#include "template/services/GameDiamondService.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/QVSkeletonAnimation.h"
#include "template/ui/QVUIHelper.h"

namespace {

using popover_test::tap;

class ChestScreens : public template_test::ScreenEnv {
protected:
    static eng::Node* chestPart(GiftBoxLayer* layer, int tag, const char* part)
    {
        eng::Node* chest = seek(layer, "circle")->getChildByTag(tag);
        return chest != nullptr ? chest->getChildByName(part) : nullptr;
    }
    static std::string imageOf(eng::Node* node)
    {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "";
    }
    static bool shows(eng::Node* node, const std::string& image)
    {
        const std::string path = imageOf(node);
        return path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0;
    }
    // Steps until the spin has stopped and a pick is taken; false after 10 s.
    static bool waitForPick(GiftBoxLayer* layer)
    {
        for (int i = 0; i < 600 && !layer->isInputEnabled(); ++i) step();
        return layer->isInputEnabled();
    }
    GiftBoxLayer* openGiftBox(std::uint64_t seed)
    {
        GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
        if (layer == nullptr) return nullptr;
        layer->setRandomSeed(seed);
        layer->setDelegate(&delegate);
        scene->addChild(layer);
        step();
        layer->show();
        return layer;
    }

    struct Delegate : GiftBoxLayerDelegate {
        void GiftBoxLayerComplete() override { ++completes; }
        void GiftBoxLayerDone() override { ++dones; }
        int completes = 0;
        int dones = 0;
    } delegate;
};

// The same seed gives the same draws, the key's first chest among them; every draw is below 1.
TEST_F(ChestScreens, SeededGiftDrawsRepeat)
{
    for (std::uint64_t seed : {0ull, 1ull, 42ull, (1ull << 40) + 7}) {
        std::vector<double> first, second;
        int chosen[2] = {0, 0};
        for (int run = 0; run < 2; ++run) {
            GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
            ASSERT_NE(layer, nullptr);
            layer->setRandomSeed(seed);
            scene->addChild(layer);
            step();
            chosen[run] = layer->getChosenChest();
            for (int i = 0; i < 20; ++i) (run == 0 ? first : second).push_back(layer->nextRandom());
            layer->removeFromParent();
        }
        EXPECT_EQ(first, second) << seed;
        EXPECT_EQ(chosen[0], chosen[1]) << seed;
        EXPECT_TRUE(chosen[0] == 1 || chosen[0] == 2) << seed;
        for (double r : first) EXPECT_TRUE(r >= 0.0 && r < 1.0) << seed;
    }
    // Without a seed the clock seeds it; the key still starts in chest 1 or 2.
    GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
    scene->addChild(layer);
    step();
    EXPECT_TRUE(layer->getChosenChest() == 1 || layer->getChosenChest() == 2);
}

// Rounds played to the find over seeds: a miss puts the key in the chest after the picked one
// (3 wraps to 1) and offers a retry, which drops the key there again before the spin; the third
// pick always finds; done hides the layer and tells the delegate.
TEST_F(ChestScreens, GiftRoundsFindTheKeyByTheThirdPick)
{
    int misses = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        delegate = Delegate();
        GiftBoxLayer* layer = openGiftBox(seed);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->isVisible());
        for (int pick = 1; pick <= 3 && !layer->isFound(); ++pick) {
            ASSERT_TRUE(waitForPick(layer)) << seed;
            const int picked = (pick + static_cast<int>(seed)) % 3 + 1;
            tap(chestPart(layer, picked, "box"));
            EXPECT_FALSE(layer->isInputEnabled());
            EXPECT_EQ(layer->getTries(), pick);
            wait(1.0f);
            if (layer->isFound()) {
                EXPECT_EQ(layer->getChosenChest(), picked);
                EXPECT_TRUE(seek(layer, "doneButton")->isVisible());
                EXPECT_FALSE(seek(layer, "closeButton")->isVisible());
                break;
            }
            ++misses;
            EXPECT_LT(pick, 3) << "the third pick finds the key";
            EXPECT_EQ(layer->getChosenChest(), picked % 3 + 1);
            EXPECT_TRUE(shows(chestPart(layer, layer->getChosenChest(), "box"), "xz3.png"));
            EXPECT_TRUE(shows(chestPart(layer, picked, "box"), "xz2.png"));
            EXPECT_TRUE(seek(layer, "retryButton")->isVisible());
            EXPECT_FALSE(seek(layer, "doneButton")->isVisible());
            tap(seek(layer, "retryButton"));
            EXPECT_FALSE(seek(layer, "retryButton")->isVisible());
            step();
            EXPECT_TRUE(chestPart(layer, layer->getChosenChest(), "key")->isVisible());
        }
        EXPECT_TRUE(layer->isFound()) << seed;
        EXPECT_EQ(delegate.completes, 1);
        tap(seek(layer, "doneButton"));
        EXPECT_EQ(delegate.dones, 1);
        wait(0.5f);
        EXPECT_FALSE(layer->isVisible());
        tap(seek(layer, "doneButton"));  // hidden: its taps are paused
        EXPECT_EQ(delegate.dones, 1);
        layer->removeFromParent();
    }
    EXPECT_GT(misses, 0) << "no seed missed: the retry path went untested";
}

// A tap before the spin has stopped picks nothing.
TEST_F(ChestScreens, GiftPickWaitsForTheSpin)
{
    GiftBoxLayer* layer = openGiftBox(3);
    ASSERT_NE(layer, nullptr);
    wait(1.0f);
    tap(chestPart(layer, 1, "box"));
    EXPECT_EQ(layer->getTries(), 0);
    ASSERT_TRUE(waitForPick(layer));
    tap(chestPart(layer, 1, "box"));
    EXPECT_EQ(layer->getTries(), 1);
}

// A round closed after a miss, then shown again: the layer starts clean (no retry, no key or
// cover, closed chests, the turntable upright), a tap where the retry was starts nothing, and
// no pick is taken while the turntable turns.
TEST_F(ChestScreens, GiftShownAgainAfterAMissStartsClean)
{
    GiftBoxLayer* layer = nullptr;
    for (std::uint64_t seed = 1; seed <= 16 && layer == nullptr; ++seed) {
        GiftBoxLayer* candidate = openGiftBox(seed);
        ASSERT_NE(candidate, nullptr);
        ASSERT_TRUE(waitForPick(candidate));
        tap(chestPart(candidate, 1, "box"));
        wait(1.0f);
        if (!candidate->isFound()) {
            layer = candidate;
        } else {
            candidate->removeFromParent();
        }
    }
    ASSERT_NE(layer, nullptr) << "no seed missed";
    eng::Node* retry = seek(layer, "retryButton");
    ASSERT_TRUE(retry->isVisible());
    tap(seek(layer, "closeButton"));
    wait(0.5f);
    ASSERT_FALSE(layer->isVisible());

    layer->show();
    EXPECT_FALSE(retry->isVisible());
    EXPECT_FALSE(seek(layer, "doneButton")->isVisible());
    EXPECT_TRUE(seek(layer, "closeButton")->isVisible());
    EXPECT_EQ(layer->getTries(), 0);
    EXPECT_FALSE(layer->isInputEnabled());
    for (int tag = 1; tag <= 3; ++tag) {
        EXPECT_FALSE(chestPart(layer, tag, "key")->isVisible()) << tag;
        EXPECT_FALSE(chestPart(layer, tag, "cover")->isVisible()) << tag;
        EXPECT_TRUE(shows(chestPart(layer, tag, "box"), "xz1.png")) << tag;
    }
    EXPECT_EQ(seek(layer, "circle")->getRotation(), 0.0f);
    tap(retry);
    layer->onRetryCallback(nullptr);  // even a tap that reached it
    eng::Node* circle = seek(layer, "circle");
    int frames = 0;
    for (; frames < 900 && !layer->isInputEnabled(); ++frames) step();
    ASSERT_TRUE(layer->isInputEnabled());
    EXPECT_EQ(circle->getNumberOfRunningActions(), 0u) << "a pick is taken while the turntable turns";
    for (int i = 0; i < 300; ++i) step();
    EXPECT_EQ(circle->getNumberOfRunningActions(), 0u) << "a second spin followed";
    tap(chestPart(layer, 2, "box"));
    EXPECT_EQ(layer->getTries(), 1);
}

// Without a seed of its own the layer draws from the game's seed source: a run seed deals the
// same round again, and a seed the host gives still wins.
TEST_F(ChestScreens, GiftDrawsFollowTheRunSeed)
{
    auto drawsOf = [this](bool ownSeed) {
        GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
        if (ownSeed) layer->setRandomSeed(7);
        scene->addChild(layer);
        step();
        std::vector<double> draws{static_cast<double>(layer->getChosenChest())};
        for (int i = 0; i < 8; ++i) draws.push_back(layer->nextRandom());
        layer->removeFromParent();
        return draws;
    };
    qv::RandomSeed::setRunSeed(99);
    const std::vector<double> first = drawsOf(false);
    qv::RandomSeed::setRunSeed(99);
    EXPECT_EQ(drawsOf(false), first);
    qv::RandomSeed::setRunSeed(100);
    EXPECT_NE(drawsOf(false), first);
    qv::RandomSeed::setRunSeed(99);
    const std::vector<double> own = drawsOf(true);
    EXPECT_NE(own, first);
    qv::RandomSeed::setRunSeed(1234);
    EXPECT_EQ(drawsOf(true), own);
    qv::RandomSeed::clearRunSeed();
}

// A layout without the turntable, buttons or timeline: each missing node logs the assertion
// line and its step is skipped; the round still reaches its pick and the layer still closes.
TEST_F(ChestScreens, GiftLayoutLackingNodesSkipsThoseSteps)
{
    eng::FileUtils::getInstance()->setResourceRoot(assets.path());
    asset(GiftBoxLayer::kLayoutFile, R"({"type": "Layout", "version": 1, "root": {"type": "Layer",
        "customClass": "GiftBoxLayerReader", "name": "GiftBoxLayer", "children": []}})");
    GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    step();
    EXPECT_TRUE(assertLogged("template/screens/GiftBoxLayer", "onEnter", 111));  // the first chest's box
    layer->show();
    EXPECT_TRUE(eng::logContains("template: no animation show"));
    EXPECT_TRUE(layer->isInputEnabled());
    layer->setText("Find it");
    layer->setGiftTexture("ImagesExtension/adModule/guestChest/key.png");
    layer->hide();
    EXPECT_FALSE(layer->isVisible());

    eng::FileUtils::getInstance()->setResourceRoot(assets.path() + "/none");
    EXPECT_EQ(GiftBoxLayer::nodeWithCSLoader(), nullptr);
    EXPECT_TRUE(
        eng::logContains(std::string("template: layout ") + GiftBoxLayer::kLayoutFile + " could not be loaded"));
}

// The layout names the layer's reader: two loads give two layers from one reader; after a
// purge a new reader serves the next load.
TEST_F(ChestScreens, GiftLayoutIsMadeByItsRegisteredReader)
{
    eng::NodeReader* reader = GiftBoxLayerReader::getInstance();
    GiftBoxLayer* first = GiftBoxLayer::nodeWithCSLoader();
    GiftBoxLayer* second = GiftBoxLayer::nodeWithCSLoader();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(GiftBoxLayerReader::getInstance(), reader);
    EXPECT_NE(seek(first, "circle"), seek(second, "circle"));
    GiftBoxLayerReader::purge();
    GiftBoxLayer* third = GiftBoxLayer::nodeWithCSLoader();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(seek(third, "closeButton"), nullptr);
}

struct ChestDelegate : ChestBonusSceneDelegate {
    void chestBonusClosed(int amount) override { claims.push_back(amount); }
    std::vector<int> claims;
};

// No video ready: after the fly-in the chest gives five diamonds, credited here, shows the
// five's picture and offers the claim; the claim goes back to the scene it was pushed over.
TEST_F(ChestScreens, ChestWithoutVideoCreditsTheFiveItShowsAndPopsBack)
{
    eng::Scene* chestScene = ChestBonusScene::scene();
    ASSERT_NE(chestScene, nullptr);
    auto* chest = dynamic_cast<ChestBonusScene*>(chestScene->getChildByTag(1));
    ASSERT_NE(chest, nullptr);
    ChestDelegate claims;
    chest->setDelegate(&claims);
    eng::Director::getInstance()->pushScene(chestScene);
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), chestScene);
    ASSERT_NE(chest->getChestSkeleton(), nullptr);
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 20);
    wait(1.1f);  // the fly-in
    EXPECT_EQ(chest->getMode(), 1);
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 25);
    EXPECT_EQ(chest->getClaimed(), 5);
    EXPECT_FALSE(chest->getWatchButton()->isVisible());
    wait(1.0f);  // the opening
    EXPECT_TRUE(chest->getFirstRewardImage()->isVisible());
    EXPECT_TRUE(shows(chest->getFirstRewardImage(), "sz_1.png"));
    EXPECT_FALSE(chest->getSecondRewardImage()->isVisible());
    EXPECT_FALSE(chest->getDoubleButton()->isVisible());
    ASSERT_TRUE(chest->getClaimButton()->isVisible());

    tap(chest->getClaimButton());
    tap(chest->getCloseButton());  // a second tap in the same frame pops nothing more
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(claims.claims, std::vector<int>{5});
    EXPECT_EQ(GameDiamondService::getInstance()->getDiamondCount(), 25);
}

// The reward is what the balance grew by since the video was asked for: 30 and more is 30,
// 5 to 29 is 5, 1 to 4 leaves the reward as it was, no growth is not this video yet.
TEST_F(ChestScreens, ChestRewardFollowsTheBalanceGrowthSinceTheRequest)
{
    struct Case {
        int grown;
        int reward;  // after a first reward of 30
    };
    for (const Case c : {Case{0, 30}, Case{1, 30}, Case{4, 30}, Case{5, 5}, Case{29, 5}, Case{30, 30}, Case{75, 30}}) {
        eng::Director::getInstance()->replaceScene(ChestBonusScene::scene());
        step();
        auto* chest = dynamic_cast<ChestBonusScene*>(eng::Director::getInstance()->getRunningScene()->getChildByTag(1));
        ASSERT_NE(chest, nullptr);
        wait(1.1f);  // the fly-in, then the five given without a video
        ASSERT_EQ(chest->getAmount(), 5);
        GameDiamondService* balance = GameDiamondService::getInstance();
        chest->watchBtnClick(nullptr);  // no video here: only the request's balance is kept
        balance->setDiamondCount(eng::UserDefault::getInstance()->getIntegerForKey(ChestBonusScene::kBalanceKey) + 30);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onCreateDiamondAnimation");
        ASSERT_EQ(chest->getAmount(), 30);
        chest->watchBtnClick(nullptr);
        balance->setDiamondCount(balance->getDiamondCount() + c.grown);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onCreateDiamondAnimation");
        EXPECT_EQ(chest->getAmount(), c.reward) << c.grown;
        EXPECT_EQ(chest->getClaimed(), c.reward) << c.grown;
        wait(1.0f);
        EXPECT_TRUE(shows(chest->getFirstRewardImage(), c.reward == 30 ? "sz_2.png" : "sz_1.png")) << c.grown;
    }
}

// The chest is a main screen: it fills the safe area, and a paid diamond video's finished event
// reaches the chest through the base scene while it is on stage. The base's own video notice
// (a refresh notification and a warning pop-up) is not the chest's: its videoDismiss does nothing.
TEST_F(ChestScreens, ChestIsABaseSceneHearingThePaidVideoThroughIt)
{
    eng::Scene* chestScene = ChestBonusScene::scene();
    auto* chest = dynamic_cast<ChestBonusScene*>(chestScene->getChildByTag(1));
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(dynamic_cast<PNIAPScene*>(chest), nullptr);
    EXPECT_EQ(chest->getContentSize(), eng::Director::getInstance()->getWinSize());
    EXPECT_EQ(chest->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_FALSE(chest->isIgnoreAnchorPointForPosition());

    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    GameDiamondService* balance = GameDiamondService::getInstance();
    chest->watchBtnClick(nullptr);  // asks for a 998 video; none here, only the balance is kept
    balance->setDiamondCount(balance->getDiamondCount() + 30);
    events->dispatchCustomEvent("kWatchVideoFinishedEvent");
    EXPECT_EQ(chest->getAmount(), 0);  // not on stage yet

    eng::Director::getInstance()->pushScene(chestScene);
    step();
    wait(1.1f);  // the fly-in, then the five given without a video
    ASSERT_EQ(chest->getAmount(), 5);
    chest->watchBtnClick(nullptr);
    balance->setDiamondCount(balance->getDiamondCount() + 30);
    events->dispatchCustomEvent("kWatchVideoFinishedEvent");
    EXPECT_EQ(chest->getAmount(), 30);
    EXPECT_EQ(chest->getClaimed(), 30);

    int refreshes = 0;
    int observer = 0;
    eng::NotificationCenter::getInstance()->addObserver(
        &observer, [&refreshes](eng::Ref*) { ++refreshes; }, "VIDEO_FINISHED_NEED_REFRESH_COINS");
    chest->videoDismiss(1);
    wait(1.0f);
    eng::NotificationCenter::getInstance()->removeObserver(&observer, "VIDEO_FINISHED_NEED_REFRESH_COINS");
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(chest->getVideoWarningLayer(), nullptr);
    EXPECT_EQ(chest->getAmount(), 30);
    EXPECT_EQ(chest->getClaimed(), 30);

    eng::Director::getInstance()->popScene();
    step();
    events->dispatchCustomEvent("kWatchVideoFinishedEvent");  // the chest, gone, no longer listens
}

// Run as the only scene, closing pops nothing: the game goes on, the delegate decides.
TEST_F(ChestScreens, ChestAsTheOnlySceneIsNeverPopped)
{
    eng::Scene* chestScene = ChestBonusScene::scene();
    auto* chest = dynamic_cast<ChestBonusScene*>(chestScene->getChildByTag(1));
    ChestDelegate claims;
    chest->setDelegate(&claims);
    eng::Director::getInstance()->replaceScene(chestScene);
    step();
    tap(chest->getCloseButton());  // before anything was chosen: nobody is told
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), chestScene);
    EXPECT_TRUE(claims.claims.empty());
    EXPECT_TRUE(eng::logContains("chest bonus: no scene below to go back to"));
    wait(3.0f);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), chestScene);
}

// The chest pop-up: the closed chest shakes with its sound and offers its video button; opened,
// the diamond shows the host's picture and the delegate hears it; an animated hide removes it.
TEST_F(ChestScreens, BoxLayerShakesOpensAndLeaves)
{
    struct Opened : BoxLayerDelegate {
        void boxLayerOpened(bool opened) override { heard.push_back(opened); }
        std::vector<bool> heard;
    } opened;
    BoxLayer* box = BoxLayer::create();
    ASSERT_NE(box, nullptr);
    box->setBoxDelegate(&opened);
    scene->addChild(box);
    box->show(false);
    ASSERT_NE(box->getOpenBoxBtn(), nullptr);
    EXPECT_TRUE(box->getIsWatchVideo());
    ASSERT_NE(box->getChestSkeleton(), nullptr);
    wait(1.0f);
    EXPECT_EQ(box->getChestSkeleton()->getCurrent(0)->animationName(), "chest_shake");
    EXPECT_NE(box->getShakeSoundId(), 0u);
    EXPECT_GE(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/chestShaking.mp3"), 1u);

    box->setReward("ImagesExtension/adModule/guestChest/key.png");
    box->show(true);
    EXPECT_EQ(opened.heard, std::vector<bool>{true});
    EXPECT_FALSE(box->getCloseBoxBtn()->isVisible());
    ASSERT_NE(box->getDiamondSkeleton(), nullptr);
    eng::spine::Attachment* key = box->getDiamondSkeleton()->getAttachment("diamond_1", "key/key");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(QVSkeletonAnimation::regionOf(key), nullptr);
    EXPECT_NE(QVSkeletonAnimation::regionOf(key)->page->texture->getPath().find("key.png"), std::string::npos);
    box->stopShakeSound();
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("stopEffect"), 1u);

    box->hide(true, true);
    wait(0.3f);
    EXPECT_EQ(box->getParent(), scene);
    wait(0.2f);
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
