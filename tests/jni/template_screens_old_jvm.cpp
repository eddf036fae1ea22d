// The template's older code-built reward screens played as a player would, with the template's
// Java stand-ins answering: the older daily bonus (no bonus on its first day, then once a day)
// and the code-built drop node of a named screen. Their reward type is paid by nothing but the
// screen itself, so each watched video must credit the amount it showed, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "JvmHarness.h"
#include "TemplateJvmEnv.h"
#include "TemplateScreenTest.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Extensions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "engine/Widgets.h"
#include "template/exports/JSBCommonFunctions.h"
#include "template/screens/CommonUILayer.h"
#include "template/screens/DailyBonusOld.h"
#include "template/screens/DropDiamondNode.h"
#include "template/services/AppConfig.h"
#include "template/services/GameDiamondService.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/QVCSLoader.h"
#include "template/ui/QVUIHelper.h"
#include "template/ui/QVWarningPopLayer.h"

namespace {

using WendaroDraw::CPPopUpPopLayer;

class TemplateScreensOldJvm : public jvmtest::TemplateScreenTest {
protected:
    TemplateScreensOldJvm() : TemplateScreenTest("tpl-screens-old") {}
    void SetUp() override
    {
        startClean();
        eng::messageBoxRecords().clear();
        AppConfig::resetHostAnswers();
        for (CPPopUpPopLayer* left : overlayPopUps()) left->removeFromParent();  // from an earlier test
        runScene();
    }
    // A player who saw the older bonus for the first time `daysAgo` days ago.
    static void firstSeen(long daysAgo)
    {
        store()->setBoolForKey("DailyBonusIsFistShow", true);
        store()->setStringForKey("firstShowTime", day(-daysAgo));
    }
    static std::vector<CPPopUpPopLayer*> popUpsIn(eng::Node* parent)
    {
        std::vector<CPPopUpPopLayer*> found;
        for (eng::Node* child : parent->getChildren()) {
            if (auto* layer = dynamic_cast<CPPopUpPopLayer*>(child)) found.push_back(layer);
        }
        return found;
    }
    static std::vector<CPPopUpPopLayer*> overlayPopUps() { return popUpsIn(NotificationScene::getInstance()); }
    static DailyBonusPopoverNodeOld* shownBonus()
    {
        const std::vector<CPPopUpPopLayer*> layers = overlayPopUps();
        return layers.empty() ? nullptr : dynamic_cast<DailyBonusPopoverNodeOld*>(layers.back()->getSubNode());
    }
    // The control button of the older pop-up whose picture is `image`.
    static eng::ext::ControlButton* bonusButton(DailyBonusPopoverNodeOld* bonus, int index)
    {
        std::vector<eng::ext::ControlButton*> buttons;
        for (eng::Node* frame : bonus->getChildren()) {
            for (eng::Node* child : frame->getChildren()) {
                if (auto* button = dynamic_cast<eng::ext::ControlButton*>(child)) buttons.push_back(button);
            }
        }
        return index < static_cast<int>(buttons.size()) ? buttons[index] : nullptr;
    }
    static std::vector<std::string> analyticsEvents()
    {
        std::vector<std::string> names;
        for (int i = 0; i < jvmtest::count("TDCCTalkingDataGA.onEvent"); ++i) {
            names.push_back(jvmtest::arg("TDCCTalkingDataGA.onEvent", i, 0).value_or(""));
        }
        return names;
    }
    // Opens the older bonus the way the start of a day does and waits for it to bounce in.
    DailyBonusPopoverNodeOld* openBonus()
    {
        if (!qv::DailyBonusServiceOld::getInstance()->checkAndShowDailyBonus()) return nullptr;
        wait(0.6f);
        return shownBonus();
    }
};

// The first day it is ever asked: no bonus, one reminder a day away, the badge hidden; the day
// is remembered, so asking again schedules nothing more.
TEST_F(TemplateScreensOldJvm, OlderDailyBonusGivesNothingOnItsFirstDay)
{
    DailyBonusTitleIconNodeOld* icon = qv::DailyBonusServiceOld::getInstance()->createTitleIconNode();
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    step();
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(store()->getBoolForKey("DailyBonusIsFistShow", false));
    EXPECT_EQ(store()->getStringForKey("firstShowTime", ""), day(0));
    EXPECT_EQ(reminders("86400"), 1);
    EXPECT_FALSE(qv::DailyBonusServiceOld::getInstance()->checkAndShowDailyBonus());
    icon->checkAndShowDailyBonus(nullptr, 0);
    EXPECT_TRUE(overlayPopUps().empty());
    EXPECT_EQ(reminders("86400"), 1);
}

// A later day: the pop-up bounces in on the overlay; the watched video plays through Java, the
// day counts as claimed before it ends, and its dismissal credits the 30 shown, once, whatever
// kind of watched video it was; an unwatched one pays nothing.
TEST_F(TemplateScreensOldJvm, OlderDailyBonusCreditsItsVideoOnceOnTheDismissal)
{
    struct Case {
        const char* what;
        int kind;
        int paid;
    };
    for (const Case& c : {Case{"watched", 1, 30}, Case{"watched, second kind", 2, 30}, Case{"not watched", 0, 0}}) {
        SCOPED_TRACE(c.what);
        store()->setStringForKey("lastRewardedDay", "firstday");
        store()->setBoolForKey("isShowDailyBonusBoxToday", false);
        firstSeen(1);
        GameDiamondService::getInstance()->setDiamondCount(20);
        jvmtest::clearCalls();
        DailyBonusTitleIconNodeOld* icon = qv::DailyBonusServiceOld::getInstance()->createTitleIconNode();
        scene->addChild(icon);
        step();
        EXPECT_TRUE(icon->isVisible());

        jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
        jvmtest::answerInt("KRJni.dismissKind", c.kind);
        DailyBonusPopoverNodeOld* bonus = openBonus();
        ASSERT_NE(bonus, nullptr);
        EXPECT_FLOAT_EQ(bonus->getScale(), 1.0f);
        tapCentre(bonusButton(bonus, 1));  // watch
        EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
        EXPECT_EQ(store()->getStringForKey("lastRewardedDay", ""), day(0));
        EXPECT_FALSE(store()->getBoolForKey("isShowDailyBonusBoxToday", true));
        EXPECT_FALSE(icon->isVisible());
        EXPECT_EQ(reminders("86400"), 1);
        const std::vector<std::string> events = analyticsEvents();
        for (const char* name : {"AD_WillShowBonus", "AD_ShowVideo", "cb_Bounce"}) {
            EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;
        }
        step();
        EXPECT_EQ(diamonds(), 20 + c.paid);
        EXPECT_EQ(store()->getIntegerForKey("PROJECT_GAME_DIAMOND", -1), 20 + c.paid);
        JSBCommonFunctions::getInstance()->videoDismiss(1);  // a late second report
        wait(0.6f);
        EXPECT_EQ(diamonds(), 20 + c.paid);
        EXPECT_TRUE(overlayPopUps().empty());

        // Claimed today: nothing opens, from the check or the badge.
        EXPECT_FALSE(qv::DailyBonusServiceOld::getInstance()->checkAndShowDailyBonus());
        icon->checkAndShowDailyBonus(nullptr, 0);
        EXPECT_TRUE(overlayPopUps().empty());
        icon->removeFromParent();
    }
}

// Claimed yesterday or days ago: it opens again. No video: the message, a reminder in an hour,
// nothing stored or paid. Closed: a reminder in an hour, the check stays silent on later days
// while the badge still opens it. Reminders off: none on any path.
TEST_F(TemplateScreensOldJvm, OlderDailyBonusAcrossDaysWithoutAVideoOrClosed)
{
    firstSeen(5);
    for (long last : {-1L, -3L}) {
        store()->setStringForKey("lastRewardedDay", day(last));
        EXPECT_TRUE(DailyBonusServiceAuxOld::getHaveDailyBonus()) << last;
    }

    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    DailyBonusPopoverNodeOld* bonus = openBonus();
    ASSERT_NE(bonus, nullptr);
    tapCentre(bonusButton(bonus, 1));
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "The Bonus have not been loaded. Please try again later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Please Wait...");
    EXPECT_EQ(reminders("3600"), 1);
    EXPECT_EQ(store()->getStringForKey("lastRewardedDay", ""), day(-3));
    EXPECT_FALSE(store()->getBoolForKey("isShowDailyBonusBoxToday", false));
    wait(0.6f);
    EXPECT_TRUE(overlayPopUps().empty());
    EXPECT_EQ(diamonds(), 20);

    bonus = openBonus();
    ASSERT_NE(bonus, nullptr);
    tapCentre(bonusButton(bonus, 0));  // close
    EXPECT_EQ(reminders("3600"), 2);
    EXPECT_TRUE(store()->getBoolForKey("isShowDailyBonusBoxToday", false));
    wait(0.6f);
    EXPECT_TRUE(overlayPopUps().empty());
    EXPECT_FALSE(qv::DailyBonusServiceOld::getInstance()->checkAndShowDailyBonus());
    DailyBonusTitleIconNodeOld* icon = qv::DailyBonusServiceOld::getInstance()->createTitleIconNode();
    scene->addChild(icon);
    step();
    EXPECT_TRUE(icon->isVisible());
    icon->checkAndShowDailyBonus(nullptr, 0);
    wait(0.6f);
    ASSERT_NE(shownBonus(), nullptr);

    qv::DailyBonusServiceOld::getInstance()->setShowNotification(false);
    EXPECT_FALSE(qv::DailyBonusService::getInstance()->getShowNotification());  // one switch
    jvmtest::clearCalls();
    tapCentre(bonusButton(shownBonus(), 0));
    wait(0.6f);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    icon->checkAndShowDailyBonus(nullptr, 0);
    wait(0.6f);
    tapCentre(bonusButton(shownBonus(), 1));
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_EQ(jvmtest::count("KRJni.setNotificationNew"), 0);
}

class CodeBuiltDropJvm : public TemplateScreensOldJvm {
protected:
    // A drop node of the screen at (160, 200), as its screen adds it.
    qv::DropDiamondNode* place(int type = -1)
    {
        qv::DropDiamondNode* drop = qv::DropDiamondNode::create("Test");
        if (drop == nullptr) return nullptr;
        if (type >= 0) drop->setDropType(static_cast<qv::DropDiamondNode::DropType>(type));
        drop->setPosition(eng::Vec2(160, 200));
        scene->addChild(drop);
        step();
        return drop;
    }
    static eng::Sprite* look(qv::DropDiamondNode* drop)
    {
        return drop->getChildren().empty() ? nullptr : dynamic_cast<eng::Sprite*>(drop->getChildren()[0]);
    }
    static void tapDrop(qv::DropDiamondNode* drop) { tapCentre(look(drop)); }
    static qv::QVWarningPopLayer* warningOf(qv::DropDiamondNode* drop)
    {
        CPPopUpPopLayer* layer = drop->getWarningLayer();
        return layer != nullptr ? dynamic_cast<qv::QVWarningPopLayer*>(layer->getSubNode()) : nullptr;
    }
    static void settings(bool shown, float delay)
    {
        AppConfigAnswers answers;
        answers.bools["isShow_VideoBtn_TestScreen"] = shown;
        answers.floats["time_VideoBtnShow_TestScreen"] = delay;
        AppConfig::setHostAnswers(answers);
    }
    float top() const { return eng::Director::getInstance()->getWinSize().height + 50; }
    // The delay, then the fall at 300 points a second, with a frame to spare.
    void waitForFall(float delay) { wait(delay + (top() - 200) / 300 + 0.05f); }
};

// The coin starts 50 points above the window and falls onto its place after the screen's
// configured delay, at 300 points a second; its frames loop. With the show setting off it stays
// hidden and never falls.
TEST_F(CodeBuiltDropJvm, FallsAfterTheConfiguredDelayOrStaysHidden)
{
    settings(true, 2.0f);
    qv::DropDiamondNode* drop = place();
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(look(drop), nullptr);
    EXPECT_FLOAT_EQ(drop->getPositionY(), top());
    EXPECT_EQ(drop->getTargetPosition(), eng::Vec2(160, 200));
    EXPECT_EQ(look(drop)->getTexture(), eng::Sprite::create("extensions/adModule/dropCoin/ui_jbt_1.png")->getTexture());
    wait(1.9f);
    EXPECT_FLOAT_EQ(drop->getPositionY(), top());
    wait(0.05f);
    EXPECT_EQ(look(drop)->getNumberOfRunningActions(), 1u);
    waitForFall(0.05f);
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);

    settings(false, 2.0f);
    qv::DropDiamondNode* hidden = place(0);
    EXPECT_FALSE(hidden->isVisible());
    wait(5.0f);
    EXPECT_FLOAT_EQ(hidden->getPositionY(), top());
}

// A tap with no video: the message. With one: the warning pop-up with the diamond's picture; a
// second tap adds no second one; cancel closes it. OK plays the video through Java and its
// dismissal credits the 30 shown once; the video gone at OK drops the diamond again instead.
TEST_F(CodeBuiltDropJvm, ConfirmsInAWarningAndCreditsItsVideoOnce)
{
    settings(true, 1.0f);
    qv::DropDiamondNode* drop = place(0);
    waitForFall(1.0f);
    ASSERT_NEAR(drop->getPositionY(), 200.0f, 0.01f);

    tapDrop(drop);
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "The Free Apps have not been loaded. Please try again later!");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "Loading More Free Apps...");
    EXPECT_EQ(drop->getWarningLayer(), nullptr);

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    tapDrop(drop);
    qv::QVWarningPopLayer* warning = warningOf(drop);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(drop->getWarningLayer()->getParent(), scene);
    EXPECT_EQ(drop->getWarningLayer()->getLocalZOrder(), 1000);
    auto* picture = dynamic_cast<eng::Sprite*>(warning->getFrame()->getChildByTag(qv::QVWarningPopLayer::kContentTag));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture(),
              eng::Sprite::create("extensions/adModule/dropDiamond/ui_tkwz_1.png")->getTexture());
    wait(0.6f);
    CPPopUpPopLayer* first = drop->getWarningLayer();
    tapDrop(drop);
    EXPECT_EQ(drop->getWarningLayer(), first);
    EXPECT_EQ(popUpsIn(scene).size(), 1u);
    tapCentre(warning->getCancleButton());
    EXPECT_EQ(drop->getWarningLayer(), nullptr);
    wait(0.6f);
    EXPECT_TRUE(popUpsIn(scene).empty());
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 0);

    tapDrop(drop);
    wait(0.6f);
    tapCentre(warningOf(drop)->getOKButton());
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    step();
    EXPECT_EQ(diamonds(), 50);
    JSBCommonFunctions::getInstance()->videoDismiss(1);
    wait(0.6f);
    EXPECT_EQ(diamonds(), 50);
    EXPECT_TRUE(popUpsIn(scene).empty());

    tapDrop(drop);
    wait(0.6f);
    jvmtest::answerBool("KRJni.isRewardedVideoReady", false);
    tapCentre(warningOf(drop)->getOKButton());
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 1);
    EXPECT_FLOAT_EQ(drop->getPositionY(), 200.0f);  // reloaded: falls from the start next time
    wait(1.05f);
    EXPECT_LT(drop->getPositionY(), top());  // falling again
    EXPECT_GT(drop->getPositionY(), 200.0f);
    waitForFall(0.0f);
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);
    EXPECT_EQ(diamonds(), 50);
}

// The warning is modal: under the dimmed pop-up a button of the screen takes no tap, and a
// second tap on the drop node opens no second warning; once the warning has gone, both do.
TEST_F(CodeBuiltDropJvm, WarningTakesEveryTapOfTheScreenBeneath)
{
    settings(true, 1.0f);
    qv::DropDiamondNode* drop = place(0);
    waitForFall(1.0f);
    int taps = 0;
    auto* below =
        eng::ext::ControlButton::create(eng::ext::Scale9Sprite::create("extensions/adModule/dropDiamond/ui_zs_1.png"));
    ASSERT_NE(below, nullptr);
    below->setPreferredSize(eng::Size(60, 60));
    below->setPosition(eng::Vec2(60, 420));
    below->addControlEventListener([&taps](eng::Ref*, eng::ext::Control::EventType) { ++taps; },
                                   static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
    scene->addChild(below, 10);
    step();
    tapCentre(below);
    ASSERT_EQ(taps, 1);

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    tapDrop(drop);
    ASSERT_NE(warningOf(drop), nullptr);
    wait(0.6f);
    tapCentre(below);
    EXPECT_EQ(taps, 1);
    CPPopUpPopLayer* first = drop->getWarningLayer();
    drop->diamondButtonCallback(nullptr, 0);  // even one that reached it adds no second warning
    tapDrop(drop);
    EXPECT_EQ(drop->getWarningLayer(), first);
    EXPECT_EQ(popUpsIn(scene).size(), 1u);
    tapCentre(warningOf(drop)->getCancleButton());  // the warning's own buttons still act
    EXPECT_EQ(drop->getWarningLayer(), nullptr);
    wait(0.6f);
    ASSERT_TRUE(popUpsIn(scene).empty());
    tapCentre(below);
    EXPECT_EQ(taps, 2);
}

// The drop's video pays its own 30 without announcing them: the screen's diamond counter still
// catches up with the balance.
TEST_F(CodeBuiltDropJvm, CounterOfTheScreenFollowsTheDropsVideo)
{
    settings(true, 1.0f);
    auto* counter = dynamic_cast<CommonUILayer*>(qv::QVCSLoader::createNode(CommonUILayer::kLayoutFile));
    ASSERT_NE(counter, nullptr);
    scene->addChild(counter);
    qv::DropDiamondNode* drop = place(0);
    waitForFall(1.0f);
    auto* value = dynamic_cast<eng::ui::Text*>(qv::QVUIHelper::getInstance()->seekNodeByName(counter, "diamondValue"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "20");
    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    tapDrop(drop);
    wait(0.6f);
    tapCentre(warningOf(drop)->getOKButton());
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 0, 0), std::optional<std::string>("AD_WillShowBonus"));
    EXPECT_EQ(jvmtest::arg("TDCCTalkingDataGA.onEvent", 0, 1), std::optional<std::string>("ShowTime=DropDiamond"));
    step();
    EXPECT_EQ(diamonds(), 50);
    wait(4.0f);
    EXPECT_EQ(value->getString(), "50");
}

// The older daily bonus's pop-up is as modal.
TEST_F(TemplateScreensOldJvm, OlderDailyBonusTakesEveryTapOfTheScreenBeneath)
{
    firstSeen(1);
    int taps = 0;
    auto* below =
        eng::ext::ControlButton::create(eng::ext::Scale9Sprite::create("extensions/adModule/dropDiamond/ui_zs_1.png"));
    ASSERT_NE(below, nullptr);
    below->setPreferredSize(eng::Size(60, 60));
    below->setPosition(eng::Vec2(60, 420));
    below->addControlEventListener([&taps](eng::Ref*, eng::ext::Control::EventType) { ++taps; },
                                   static_cast<int>(eng::ext::Control::EventType::TOUCH_UP_INSIDE));
    scene->addChild(below, 10);
    step();
    DailyBonusPopoverNodeOld* bonus = openBonus();
    ASSERT_NE(bonus, nullptr);
    tapCentre(below);
    EXPECT_EQ(taps, 0);
    tapCentre(bonusButton(bonus, 0));  // its close button
    wait(0.6f);
    ASSERT_TRUE(overlayPopUps().empty());
    tapCentre(below);
    EXPECT_EQ(taps, 1);
}

// "VIDEO_FINISHED_NEED_REFRESH_COINS" puts it back at the start to fall again, only while it is
// on stage; once it is gone no observer is left. A node freed while its warning is open takes
// the warning's buttons with it: OK then does nothing.
TEST_F(CodeBuiltDropJvm, HearsTheRefreshOnlyOnStageAndLeavesNoDanglingHandlers)
{
    settings(true, 1.0f);
    eng::NotificationCenter* centre = eng::NotificationCenter::getInstance();
    qv::DropDiamondNode* drop = place();
    waitForFall(1.0f);
    EXPECT_EQ(centre->observerCount("VIDEO_FINISHED_NEED_REFRESH_COINS"), 1u);
    centre->postNotification("VIDEO_FINISHED_NEED_REFRESH_COINS");
    EXPECT_FLOAT_EQ(drop->getPositionY(), top());
    waitForFall(1.0f);
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);

    drop->retain();
    drop->removeFromParent();
    EXPECT_EQ(centre->observerCount("VIDEO_FINISHED_NEED_REFRESH_COINS"), 0u);
    centre->postNotification("VIDEO_FINISHED_NEED_REFRESH_COINS");
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);
    scene->addChild(drop);
    drop->release();
    step();
    EXPECT_EQ(centre->observerCount("VIDEO_FINISHED_NEED_REFRESH_COINS"), 1u);
    EXPECT_NEAR(drop->getPositionY(), 200.0f, 0.01f);  // a second entry keeps its place

    jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    jvmtest::answerInt("KRJni.dismissKind", 1);
    tapDrop(drop);
    wait(0.6f);
    qv::QVWarningPopLayer* warning = warningOf(drop);
    ASSERT_NE(warning, nullptr);
    warning->retain();
    drop->removeFromParent();  // freed with the warning still open
    EXPECT_EQ(centre->observerCount("VIDEO_FINISHED_NEED_REFRESH_COINS"), 0u);
    centre->postNotification("VIDEO_FINISHED_NEED_REFRESH_COINS");
    tapCentre(warning->getOKButton());
    EXPECT_EQ(jvmtest::count("KRJni.showRewardedVideo"), 0);
    wait(0.6f);
    EXPECT_TRUE(popUpsIn(scene).empty());
    warning->release();
    EXPECT_EQ(diamonds(), 20);
}

}  // namespace
