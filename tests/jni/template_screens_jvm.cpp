// The template's reward screens played as a player would, with the template's Java stand-ins
// answering: the daily bonus across days, its video paid through Java and its reminder, and
// the get-diamonds popover's video and mini-game branches.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "support/popover_env.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/jni/KRJni.h"
#include "template/nodes/GameHooks.h"
#include "template/screens/ADGetBonusNode.h"
#include "template/screens/CommonAlertNode.h"
#include "template/screens/DailyBonus.h"
#include "template/screens/DiamondAlertNode.h"
#include "template/screens/DropDiamondNode.h"
#include "template/services/GameDiamondService.h"
#include "template/services/GameRewardService.h"
#include "template/ui/PNIAPScene.h"
#include "template/ui/PopoverLayer.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"

namespace {

using popover_test::popovers;

class TemplateScreensJvm : public jvmtest::TemplateScreenTest {
protected:
    TemplateScreensJvm() : TemplateScreenTest("tpl-screens") {}
    void SetUp() override
    {
        startClean();
        eng::messageBoxRecords().clear();
        auto* manager = qv::Singleton<QVPopoverManager>::getInstance();
        for (qv::PopoverLayer* left : std::vector<qv::PopoverLayer*>(manager->getPopoverLayers())) {
            manager->removePopoverLayer(left);  // still closing when an earlier test ended
        }
        runScene();
    }

    template <class T>
    static T* shownContent()
    {
        return popover_test::shown<T>();
    }
    // A tap on the centre of the named node under root, after its pop-up has appeared.
    static void tap(eng::Node* root, const std::string& name)
    {
        eng::Node* node = qv::QVUIHelper::getInstance()->seekNodeByName(root, name);
        ASSERT_NE(node, nullptr) << name;
        eng::input::tap(centreOf(node));
    }
    // The placements the reward requests named so far ("ShowTime" of each "AD_WillShowBonus").
    static std::vector<std::string> bonusPlacements()
    {
        std::vector<std::string> placements;
        for (int i = 0; i < jvmtest::count("TDCCTalkingDataGA.onEvent"); ++i) {
            if (jvmtest::arg("TDCCTalkingDataGA.onEvent", i, 0) != std::string("AD_WillShowBonus")) continue;
            placements.push_back(jvmtest::arg("TDCCTalkingDataGA.onEvent", i, 1).value_or(""));
        }
        return placements;
    }
    // The two tokens the rewarded video was shown with.
    static std::vector<std::string> videoTokens(int call = 0)
    {
        return {jvmtest::arg("KRJni.showRewardedVideo", call, 0).value_or("<none>"),
                jvmtest::arg("KRJni.showRewardedVideo", call, 1).value_or("<none>")};
    }
    // Opens the daily bonus the way the start of a day does and waits for it to appear.
    DailyBonusNode* openDailyBonus()
    {
        if (!qv::DailyBonusService::getInstance()->checkAndShowDailyBonus()) return nullptr;
        wait(0.5f);
        return shownContent<DailyBonusNode>();
    }
};

// Day 1 of a fresh install: the bonus opens, the video is watched through Java and pays 30
// diamonds once; the day counts as claimed, the badge hides and the next reminder is a day away.
TEST_F(TemplateScreensJvm, DailyBonusOnAFreshInstallPaysItsVideoOnce)
{
    DailyBonusTitleIconNode* icon = qv::DailyBonusService::getInstance()->createTitleIconNode();
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    step();
    EXPECT_TRUE(icon->isVisible());

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    DailyBonusNode* bonus = openDailyBonus();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(diamonds(), 20);
    tap(bonus, "videoButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_EQ(store()->getStringForKey("lastRewardedDay", "firstday"), day(0));  // claimed before the video ends
    EXPECT_FALSE(store()->getBoolForKey("isShowDailyBonusBoxToday", true));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(reminders("86400"), 1);
    step();
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(store()->getIntegerForKey("PROJECT_GAME_DIAMOND", -1), 50);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(diamonds(), 50);

    // The same day again: nothing opens, and the badge stays hidden.
    EXPECT_FALSE(qv::DailyBonusService::getInstance()->checkAndShowDailyBonus());
    EXPECT_TRUE(popovers().empty());
    icon->checkAndShowDailyBonus(nullptr, 0);
    EXPECT_TRUE(popovers().empty());
}

// The daily bonus asks for its own reward type on its own placement with its own tokens
// (video 26, bonus 25): the base scene on stage then also tells the day's bonus was watched.
TEST_F(TemplateScreensJvm, DailyBonusVideoIsTheDailyBonusRewardWithItsTokens)
{
    PNIAPScene* base = PNIAPScene::create();
    ASSERT_NE(base, nullptr);
    scene->addChild(base);
    int today = 0;
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "VIDEO_DAILY_BONUS_TODAY", [&today](eng::EventCustom*) { ++today; });
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    DailyBonusNode* bonus = openDailyBonus();
    ASSERT_NE(bonus, nullptr);
    tap(bonus, "videoButton");
    ASSERT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_EQ(videoTokens(), (std::vector<std::string>{jvmtest::statisticsToken(26), jvmtest::statisticsToken(25)}));
    EXPECT_EQ(bonusPlacements(), std::vector<std::string>{"ShowTime=DailyBonus"});
    EXPECT_EQ(GameRewardService::getInstance()->getCurrentRewardType(), 999);
    wait(0.5f);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_EQ(today, 1);
}

// The last claim a day ago or several days ago: the bonus opens again; today's claim: not.
TEST_F(TemplateScreensJvm, DailyBonusOpensOnANewDayOrAfterMissedDays)
{
    struct Case {
        const char* what;
        long lastClaim;
        bool opens;
    };
    for (const Case& c :
         {Case{"claimed today", 0, false}, Case{"claimed yesterday", -1, true}, Case{"missed two days", -3, true}}) {
        SCOPED_TRACE(c.what);
        store()->setStringForKey("lastRewardedDay", day(c.lastClaim));
        EXPECT_EQ(DailyBonusServiceAux::getHaveDailyBonus(), c.opens);
        EXPECT_EQ(qv::DailyBonusService::getInstance()->checkAndShowDailyBonus(), c.opens);
        EXPECT_EQ(popovers().size(), c.opens ? 1u : 0u);
        if (auto* bonus = shownContent<DailyBonusNode>()) {
            wait(0.5f);
            bonus->hide();
            wait(1.0f);
        }
        EXPECT_TRUE(popovers().empty());
    }
}

// No video ready: the message, a reminder in an hour, nothing stored and nothing paid.
// A dismissal: a reminder in an hour and the automatic check stays silent; the badge still
// opens the popover. With reminders off no path schedules one.
TEST_F(TemplateScreensJvm, DailyBonusWithoutAVideoOrDismissedKeepsTheDayOpen)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    DailyBonusNode* bonus = openDailyBonus();
    ASSERT_NE(bonus, nullptr);
    tap(bonus, "videoButton");
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "The Bonus have not been loaded. Please try again later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Please Wait...");
    EXPECT_EQ(reminders("3600"), 1);
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 0);
    EXPECT_EQ(store()->getStringForKey("lastRewardedDay", "absent"), "absent");
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(diamonds(), 20);

    bonus = openDailyBonus();
    ASSERT_NE(bonus, nullptr);
    tap(bonus, "closeButton");
    EXPECT_EQ(reminders("3600"), 2);
    EXPECT_TRUE(store()->getBoolForKey("isShowDailyBonusBoxToday", false));
    EXPECT_EQ(eng::AudioEngine::getInstance()->countCalls("playEffect", "sound/full_game_out.mp3"), 1u);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    store()->setStringForKey("lastRewardedDay", day(-1));  // a later day, still unclaimed
    EXPECT_FALSE(qv::DailyBonusService::getInstance()->checkAndShowDailyBonus());
    DailyBonusTitleIconNode* icon = qv::DailyBonusService::getInstance()->createTitleIconNode();
    scene->addChild(icon);
    step();
    EXPECT_TRUE(icon->isVisible());
    icon->checkAndShowDailyBonus(nullptr, 0);
    ASSERT_EQ(popovers().size(), 1u);
    wait(0.5f);

    qv::DailyBonusService::getInstance()->setShowNotification(false);
    jvmtest::clearCalls();
    tap(shownContent<DailyBonusNode>(), "closeButton");
    wait(1.0f);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    store()->setBoolForKey("isShowDailyBonusBoxToday", false);
    bonus = openDailyBonus();
    ASSERT_NE(bonus, nullptr);
    tap(bonus, "videoButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_EQ(jvmtest::count("KRJni.setNotificationNew"), 0);
}

// The get-diamonds popover: the video branch pays 30 once through Java; with no video the
// reward service's message shows and the popover still closes; the mini-game branch pushes
// the menu above the current scene. Taps while it animates do nothing.
TEST_F(TemplateScreensJvm, DiamondAlertOffersAVideoOrTheMiniGames)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    auto* alert = dynamic_cast<DiamondAndroidAlertNode*>(DiamondAlertNode::create());
    ASSERT_NE(alert, nullptr);
    qv::PopoverLayer::createWithContentNode(alert)->show();
    alert->watchCallback(nullptr);  // still appearing
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 0);
    wait(0.5f);
    tap(alert, "watchButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    alert->watchCallback(nullptr);  // disappearing
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    step();
    EXPECT_EQ(diamonds(), 50);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(diamonds(), 50);

    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    alert = dynamic_cast<DiamondAndroidAlertNode*>(DiamondAlertNode::create());
    qv::PopoverLayer::createWithContentNode(alert)->show();
    wait(0.5f);
    tap(alert, "watchButton");
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading...");
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
    EXPECT_EQ(diamonds(), 50);

    alert = dynamic_cast<DiamondAndroidAlertNode*>(DiamondAlertNode::create());
    qv::PopoverLayer::createWithContentNode(alert)->show();
    wait(0.5f);
    tap(alert, "playButton");
    step();
    EXPECT_EQ(eng::Director::getInstance()->getSceneCount(), 2u);
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), scene);
    wait(1.0f);
    EXPECT_TRUE(popovers().empty());
}

// The get-diamonds popover's branches carry its own names: the video its placement
// "GetDiamond" and tokens (video 24, bonus 23); the mini-games the click report 101, the
// banner flag and the menu's banner placement "MiniGameToTask".
TEST_F(TemplateScreensJvm, DiamondAlertBranchesCarryTheirNames)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    auto* alert = dynamic_cast<DiamondAndroidAlertNode*>(DiamondAlertNode::create());
    ASSERT_NE(alert, nullptr);
    qv::PopoverLayer::createWithContentNode(alert)->show();
    wait(0.5f);
    tap(alert, "watchButton");
    ASSERT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_EQ(videoTokens(), (std::vector<std::string>{jvmtest::statisticsToken(24), jvmtest::statisticsToken(23)}));
    EXPECT_EQ(bonusPlacements(), std::vector<std::string>{"ShowTime=GetDiamond"});
    wait(1.0f);

    qv::TemplateGameHooks& hooks = qv::templateGameHooks();
    const qv::TemplateGameHooks kept = hooks;
    std::vector<std::string> locations;
    hooks.setMiniGameLocation = [&locations, kept](const std::string& location) {
        locations.push_back(location);
        if (kept.setMiniGameLocation) kept.setMiniGameLocation(location);
    };
    JSBCommonFunctions::getInstance()->setMopubBanner(false);
    KRJavaCallLog::clear();
    alert = dynamic_cast<DiamondAndroidAlertNode*>(DiamondAlertNode::create());
    qv::PopoverLayer::createWithContentNode(alert)->show();
    wait(0.5f);
    tap(alert, "playButton");
    hooks = kept;
    EXPECT_EQ(locations, std::vector<std::string>{"MiniGameToTask"});
    EXPECT_TRUE(JSBCommonFunctions::getInstance()->getMopubBanner());
    ASSERT_EQ(KRJavaCallLog::count("onClickUI"), 1u);
    for (const KRJavaCall& call : KRJavaCallLog::calls()) {
        if (call.method == "onClickUI") {
            EXPECT_EQ(call.args, (std::vector<std::string>{"101", "-1"}));
        }
    }
    step();
    wait(1.0f);
}

// Each get-bonus and drop screen asks under its own placement.
TEST_F(TemplateScreensJvm, BonusScreensAskUnderTheirOwnPlacements)
{
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    auto* drop = dynamic_cast<DropDiamondNode*>(qv::QVCSLoader::createNode(DropDiamondNode::kLayoutFile));
    ASSERT_NE(drop, nullptr);
    scene->addChild(drop);
    auto* bonus = dynamic_cast<ADGetBonusNode*>(qv::QVCSLoader::createNode(ADGetBonusNode::kLayoutFile));
    ASSERT_NE(bonus, nullptr);
    scene->addChild(bonus);
    qv::QVAdGetBonusNode* builtBonus = qv::QVAdGetBonusNode::create();
    ASSERT_NE(builtBonus, nullptr);
    scene->addChild(builtBonus);
    step();
    drop->showVideo(nullptr);
    bonus->showVideo(nullptr);
    builtBonus->diamondButtonCallback(nullptr, 0);
    EXPECT_EQ(bonusPlacements(),
              (std::vector<std::string>{"ShowTime=DropDiamond", "ShowTime=ADBonus", "ShowTime=ADBonus"}));
}

// The falling diamond: 3 s after entry it falls from the window's top onto its place; a tap
// confirms, the video plays through Java and pays 30 once; the reward event puts it back at
// the top and it falls again. With the video gone before OK it only falls again. Off the
// stage it no longer listens.
TEST_F(TemplateScreensJvm, DropDiamondFallsAndPaysItsVideoOnce)
{
    auto* drop = dynamic_cast<DropDiamondNode*>(qv::QVCSLoader::createNode(DropDiamondNode::kLayoutFile));
    ASSERT_NE(drop, nullptr);
    drop->setPosition(eng::Vec2(160, 200));
    scene->addChild(drop);
    step();
    const float top = eng::Director::getInstance()->getWinSize().height;
    EXPECT_FLOAT_EQ(drop->getPositionY(), top);
    wait(2.5f);
    EXPECT_FLOAT_EQ(drop->getPositionY(), top);
    wait(2.0f);
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    tap(drop, "diamondButton");
    auto* alert = shownContent<CommonAlertNode>();
    ASSERT_NE(alert, nullptr);
    wait(0.5f);
    EXPECT_EQ(dynamic_cast<eng::ui::Text*>(qv::QVUIHelper::getInstance()->seekNodeByName(alert, "Text_1"))->getString(),
              "Watch a short video and earn free gems");
    tap(alert, "okButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    step();
    EXPECT_EQ(diamonds(), 50);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onCreateDiamondAnimation");
    EXPECT_FLOAT_EQ(drop->getPositionY(), top);
    wait(4.5f);
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);
    EXPECT_EQ(diamonds(), 50);

    tap(drop, "diamondButton");
    wait(0.5f);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    tap(shownContent<CommonAlertNode>(), "okButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    wait(3.2f);
    EXPECT_LT(drop->getPositionY(), top);
    EXPECT_GT(drop->getPositionY(), 200.0f);  // falling again
    wait(1.5f);

    drop->retain();
    drop->removeFromParent();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onCreateDiamondAnimation");
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);
    drop->release();
    step();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("onCreateDiamondAnimation");
}

// The get-bonus button: a tap confirms, the video plays and pays 30 once and the button hides;
// the video gone before OK leaves it visible; with no video at the tap, the reward service's
// message. Its owner's reload pops it in once, however often it is called.
TEST_F(TemplateScreensJvm, GetBonusButtonPaysItsVideoOnceAndHides)
{
    auto* bonus = dynamic_cast<ADGetBonusNode*>(qv::QVCSLoader::createNode(ADGetBonusNode::kLayoutFile));
    ASSERT_NE(bonus, nullptr);
    bonus->setPosition(eng::Vec2(160, 240));
    scene->addChild(bonus);
    step();
    bonus->reload();
    bonus->reload();
    wait(3.1f);
    EXPECT_LT(bonus->getScale(), 1.0f);  // popping in
    wait(0.6f);
    EXPECT_FLOAT_EQ(bonus->getScale(), 1.0f);
    wait(3.0f);
    EXPECT_FLOAT_EQ(bonus->getScale(), 1.0f);  // one check only

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    tap(bonus, "bonusButton");
    wait(0.5f);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    tap(shownContent<CommonAlertNode>(), "okButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 0);
    EXPECT_TRUE(bonus->isVisible());
    wait(1.0f);

    tap(bonus, "bonusButton");
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "Sorry! No free offers at this time, check back later!");
    EXPECT_TRUE(popovers().empty());

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    tap(bonus, "bonusButton");
    wait(0.5f);
    tap(shownContent<CommonAlertNode>(), "okButton");
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_FALSE(bonus->isVisible());
    step();
    wait(1.0f);
    EXPECT_EQ(diamonds(), 50);
}

// The code-built get-bonus button: off screen at entry, popped in at its place 1 s later; a tap
// hides it and plays the video at once, paying 30 once; a re-drop leaves it hidden.
TEST_F(TemplateScreensJvm, CodeBuiltGetBonusPopsInAndHidesWhenTapped)
{
    qv::QVAdGetBonusNode* bonus = qv::QVAdGetBonusNode::create();
    ASSERT_NE(bonus, nullptr);
    bonus->setPosition(eng::Vec2(160, 100));
    scene->addChild(bonus);
    step();
    EXPECT_GT(bonus->getPositionY(), eng::Director::getInstance()->getWinSize().height);
    wait(1.7f);
    EXPECT_FLOAT_EQ(bonus->getPositionY(), 100.0f);
    EXPECT_FLOAT_EQ(bonus->getScale(), 1.0f);

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    ASSERT_FALSE(bonus->getChildren().empty());
    const eng::Size size = bonus->getChildren()[0]->getContentSize();
    eng::input::tap(bonus->getChildren()[0]->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    EXPECT_FALSE(bonus->isVisible());
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    step();
    EXPECT_EQ(diamonds(), 50);
    bonus->redropDiamond();
    wait(1.7f);
    EXPECT_FALSE(bonus->isVisible());
    EXPECT_EQ(diamonds(), 50);
}

}  // namespace
