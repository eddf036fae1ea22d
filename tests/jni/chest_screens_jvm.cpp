// The chest bonus and the find-the-key game played as a player would, with the template's Java
// stand-ins answering: the chest's videos paid through Java and shown as credited, its double
// mode, and the gift layer's stickee pause and interstitial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "template/screens/ChestBonusScene.h"
#include "template/screens/GiftBoxLayer.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"
#include "template/ui/QVUIHelper.h"

namespace {

class ChestScreensJvm : public jvmtest::TemplateScreenTest {
protected:
    ChestScreensJvm() : TemplateScreenTest("tpl-chest") {}
    void SetUp() override
    {
        startClean();
        AppConfig::resetHostAnswers();
        runScene();
        base = scene;
    }

    // Taps only a node on show.
    static void tap(eng::Node* node)
    {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->isVisible());
        tapCentre(node);
    }
    // What the reward pictures on show add up to: "sz_1" shows 5, "sz_2" 30.
    static int shownAmount(ChestBonusScene* chest)
    {
        int total = 0;
        for (eng::Sprite* image : {chest->getFirstRewardImage(), chest->getSecondRewardImage()}) {
            if (image == nullptr || !image->isVisible() || image->getScale() < 1.0f) continue;
            const std::string path = image->getTexture()->getPath();
            total += path.find("sz_2.png") != std::string::npos   ? 30
                     : path.find("sz_1.png") != std::string::npos ? 5
                                                                  : 0;
        }
        return total;
    }
    // Pushes a chest scene over the base scene and waits for its chest to fly in.
    ChestBonusScene* openChest()
    {
        eng::Scene* pushed = ChestBonusScene::scene();
        if (pushed == nullptr) return nullptr;
        auto* chest = dynamic_cast<ChestBonusScene*>(pushed->getChildByTag(1));
        chest->setDelegate(&claims);
        chest->setChestBonusTokens({{0, "ChestFirst"}, {1, "ChestSecond"}});
        eng::Director::getInstance()->pushScene(pushed);
        step();
        wait(1.1f);
        return chest;
    }

    void playOneVideo(int kind, int credited);
    void closeGiftBeforeThePause(bool withCallback);

    struct Claims : ChestBonusSceneDelegate {
        void chestBonusClosed(int amount) override { told.push_back(amount); }
        std::vector<int> told;
    } claims;
    eng::Scene* base = nullptr;  // the scene the chest is pushed over
};

// One video: Java shows it with the chest's tokens and reports it watched; the amount credited
// is the amount shown and claimed, and the claim goes back to the scene below.
void ChestScreensJvm::playOneVideo(int kind, int credited)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", kind);
    ChestBonusScene* chest = openChest();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->getWatchButton()->isVisible());
    const int before = diamonds();
    tap(chest->getWatchButton());
    ASSERT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_EQ(jvmtest::arg("KRJni.showRewardedVideo", 0, 0), std::string("ChestFirst"));
    EXPECT_EQ(jvmtest::arg("KRJni.showRewardedVideo", 0, 1), std::string("ChestSecond"));
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(ChestBonusScene::kBalanceKey, -1), before);
    wait(2.0f);  // the credit, the event 0.3 s later, the chest opening
    EXPECT_EQ(diamonds(), before + credited);
    EXPECT_EQ(chest->getClaimed(), credited);
    EXPECT_EQ(shownAmount(chest), credited);
    EXPECT_FALSE(chest->getDoubleButton()->isVisible());  // no video-only ad
    tap(chest->getClaimButton());
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), base);
    EXPECT_EQ(claims.told, std::vector<int>{credited});
    EXPECT_EQ(diamonds(), before + credited);
}

TEST_F(ChestScreensJvm, ChestRoundShowsWhatAWatchedVideoCredited)
{
    playOneVideo(1, 30);
}

TEST_F(ChestScreensJvm, ChestRoundShowsWhatAPartlyWatchedVideoCredited)
{
    playOneVideo(2, 5);
}

// Taps while a video is out, after its credit but before the chest opened, or after it opened
// (the double then stands where the watch button was): each button asks for one video at a
// time, and what the chest shows and claims is what the balance gained.
TEST_F(ChestScreensJvm, ChestShowsWhatWasCreditedWhateverTheTaps)
{
    AppConfigAnswers answers;
    answers.isRewardVideo = true;
    struct Case {
        const char* taps;  // W watch's place, D double's place, f a frame, o the chest opened (2 s)
        int videos;
        int credited;
    };
    for (const Case c : {Case{"WW", 1, 30}, Case{"WfW", 1, 30}, Case{"WffffffffffW", 1, 30}, Case{"WoW", 2, 60},
                         Case{"WoDD", 2, 60}, Case{"WoDfD", 2, 60}, Case{"WoDfffffD", 2, 60}}) {
        SCOPED_TRACE(c.taps);
        jvmtest::resetCalls();
        AppConfig::setHostAnswers(answers);
        jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
        jvmtest::answerBool("KRJni.isVideoOnlyReady", true);
        jvmtest::answerInt("KRJni.dismissKind", 1);
        const int before = diamonds();
        ChestBonusScene* chest = openChest();
        ASSERT_NE(chest, nullptr);
        for (const char* t = c.taps; *t != '\0'; ++t) {
            if (*t == 'W') tapCentre(chest->getWatchButton());
            if (*t == 'D') tapCentre(chest->getDoubleButton());
            if (*t == 'f') step();
            if (*t == 'o') wait(2.0f);
        }
        wait(2.0f);
        EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), c.videos);
        EXPECT_EQ(diamonds() - before, c.credited);
        EXPECT_EQ(shownAmount(chest), c.credited);
        EXPECT_EQ(chest->getClaimed(), c.credited);
        eng::Director::getInstance()->popScene();
        step();
    }
}

// A video that closes without paying ends its wait: the next tap asks again.
TEST_F(ChestScreensJvm, ChestAsksAgainAfterAVideoThatPaidNothing)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 0);
    ChestBonusScene* chest = openChest();
    ASSERT_NE(chest, nullptr);
    tap(chest->getWatchButton());
    wait(1.0f);
    EXPECT_EQ(diamonds(), 20);
    EXPECT_TRUE(chest->getWatchButton()->isVisible());
    jvmtest::answerInt("KRJni.dismissKind", 1);
    tap(chest->getWatchButton());
    wait(2.0f);
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 2);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(shownAmount(chest), 30);
}

// Double mode: the second video pays 5 after a first of 30; the pictures show 30 and 5 and the
// claim is the 35 credited, not twice the first.
TEST_F(ChestScreensJvm, ChestDoubleShowsWhatTheSecondVideoCredited)
{
    AppConfigAnswers answers;
    answers.isRewardVideo = true;
    AppConfig::setHostAnswers(answers);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerBool("KRJni.isVideoOnlyReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    ChestBonusScene* chest = openChest();
    ASSERT_NE(chest, nullptr);
    tap(chest->getWatchButton());
    wait(2.0f);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(shownAmount(chest), 30);
    ASSERT_TRUE(chest->getDoubleButton()->isVisible());
    EXPECT_FALSE(chest->getClaimButton()->isVisible());

    jvmtest::answerInt("KRJni.dismissKind", 2);
    tap(chest->getDoubleButton());
    EXPECT_EQ(chest->getMode(), 2);
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 2);
    wait(2.0f);
    EXPECT_EQ(diamonds(), 55);
    EXPECT_EQ(chest->getClaimed(), 35);
    EXPECT_EQ(shownAmount(chest), 35);
    EXPECT_TRUE(chest->getFirstRewardImage()->isVisible());
    EXPECT_TRUE(chest->getSecondRewardImage()->isVisible());
    tap(chest->getClaimButton());
    step();
    EXPECT_EQ(claims.told, std::vector<int>{35});
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), base);
}

// A video that is not ready when asked for leaves the chest as it was; nothing is credited.
TEST_F(ChestScreensJvm, ChestVideoGoneWhenAskedLeavesTheChest)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    ChestBonusScene* chest = openChest();
    ASSERT_NE(chest, nullptr);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    tap(chest->getWatchButton());
    wait(2.0f);
    EXPECT_EQ(diamonds(), 20);
    EXPECT_TRUE(chest->getWatchButton()->isVisible());
    EXPECT_EQ(shownAmount(chest), 0);
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 0);

    eng::input::key(eng::KeyCode::KEY_BACK);  // as on every main screen: the exit dialog
    EXPECT_EQ(jvmtest::count("KRJni.showExitConfirmDlg"), 1);
}

// A round of the find-the-key game: the stickee pauses a second after the layer shows, the
// interstitial follows the round with the gift token after the configured delay, and closing
// resumes the stickee.
TEST_F(ChestScreensJvm, GiftRoundPausesTheStickeeAndShowsTheInterstitial)
{
    GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
    ASSERT_NE(layer, nullptr);
    layer->setRandomSeed(5);
    layer->setGiftToken("GiftToken");
    int hideEnds = 0;
    layer->setHideEndCallback([&hideEnds] { ++hideEnds; });
    base->addChild(layer);
    step();
    layer->show();
    wait(0.9f);
    EXPECT_EQ(jvmtest::count("KRJni.pauseMCAdStickee"), 0);
    wait(0.2f);
    EXPECT_EQ(jvmtest::count("KRJni.pauseMCAdStickee"), 1);

    for (int i = 0; i < 600 && !layer->isInputEnabled(); ++i) step();
    ASSERT_TRUE(layer->isInputEnabled());
    eng::Node* box =
        qv::QVUIHelper::getInstance()->seekNodeByName(layer, "circle")->getChildByTag(2)->getChildByName("box");
    tap(box);
    EXPECT_EQ(layer->getTries(), 1);
    wait(0.9f);  // the key rises, the round's pop-up plays
    EXPECT_EQ(jvmtest::count("KRJni.showInterstritialOnly"), 0);
    wait(0.8f);
    ASSERT_EQ(jvmtest::count("KRJni.showInterstritialOnly"), 1);
    EXPECT_EQ(jvmtest::arg("KRJni.showInterstritialOnly", 0, 0), std::string("GiftToken"));

    tap(qv::QVUIHelper::getInstance()->seekNodeByName(layer, layer->isFound() ? "doneButton" : "closeButton"));
    wait(0.5f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(hideEnds, 1);
    EXPECT_EQ(jvmtest::count("KRJni.resumeMCAdStickee"), 1);
}

// The round's interstitial follows the end of its pop-up after the configured delay: 0.7 s by
// default, the game-function setting when given.
TEST_F(ChestScreensJvm, GiftInterstitialWaitsTheConfiguredDelay)
{
    for (const float delay : {0.7f, 2.0f}) {
        SCOPED_TRACE(delay);
        jvmtest::clearCalls();
        AppConfigAnswers answers;
        if (delay != 0.7f) answers.floats["time_ADInterstitial_GiftBoxScreen"] = delay;
        AppConfig::setHostAnswers(answers);
        GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
        ASSERT_NE(layer, nullptr);
        layer->setRandomSeed(5);
        base->addChild(layer);
        step();
        layer->show();
        for (int i = 0; i < 600 && !layer->isInputEnabled(); ++i) step();
        ASSERT_TRUE(layer->isInputEnabled());
        tapCentre(
            qv::QVUIHelper::getInstance()->seekNodeByName(layer, "circle")->getChildByTag(1)->getChildByName("box"));
        int frames = 0;
        for (; frames < 600 && !layer->isScheduled("delayShowInterstritialOnly"); ++frames) step();
        ASSERT_TRUE(layer->isScheduled("delayShowInterstritialOnly"));  // the pop-up has ended
        wait(delay - 0.05f);
        EXPECT_EQ(jvmtest::count("KRJni.showInterstritialOnly"), 0);
        wait(0.1f);
        EXPECT_EQ(jvmtest::count("KRJni.showInterstritialOnly"), 1);
        layer->removeFromParent();
    }
}

// Closing before the delayed pause: the pause never comes and the stickee is resumed, with or
// without a hide-end callback.
void ChestScreensJvm::closeGiftBeforeThePause(bool withCallback)
{
    GiftBoxLayer* layer = GiftBoxLayer::nodeWithCSLoader();
    ASSERT_NE(layer, nullptr);
    int hideEnds = 0;
    if (withCallback) layer->setHideEndCallback([&hideEnds] { ++hideEnds; });
    base->addChild(layer);
    step();
    layer->show();
    wait(0.5f);
    tap(qv::QVUIHelper::getInstance()->seekNodeByName(layer, "closeButton"));
    wait(2.0f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(jvmtest::count("KRJni.pauseMCAdStickee"), 0);
    EXPECT_EQ(jvmtest::count("KRJni.resumeMCAdStickee"), 1);
    EXPECT_EQ(hideEnds, withCallback ? 1 : 0);
}

TEST_F(ChestScreensJvm, GiftClosedBeforeTheStickeePauseResumesIt)
{
    closeGiftBeforeThePause(false);
}

TEST_F(ChestScreensJvm, GiftClosedBeforeTheStickeePauseRunsTheHideEndAndResumesIt)
{
    closeGiftBeforeThePause(true);
}

}  // namespace
