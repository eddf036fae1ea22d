// Code-built template screens under a quick second tap, with the template's Java stand-ins
// answering: a pop-up or icon that a first tap sends away takes no second one while it leaves,
// so the player is never asked to watch a second video for one reward, and a friend game
// opens once.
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
#include "engine/Trace.h"
#include "engine/UserDefault.h"
#include "template/screens/DailyBonusOld.h"
#include "template/screens/DropDiamondNode.h"
#include "template/screens/FriendGameAd.h"
#include "template/services/AppConfig.h"
#include "template/ui/CPPopLayer.h"
#include "template/ui/NotificationScene.h"
#include "template/ui/QVWarningPopLayer.h"

namespace {

class DoubleTapJvm : public jvmtest::TemplateScreenTest {
protected:
    DoubleTapJvm() : TemplateScreenTest("tpl-double-tap") {}
    void SetUp() override
    {
        startClean();
        NotificationScene::getInstance()->removeAllChildren();
        eng::messageBoxRecords().clear();
        runScene();
        jvmtest::answerBool("KRJni.isRewardedVideoReady", true);
    }
    void TearDown() override { jvmtest::leaveTemplateEngine(folder); }

    static int videos() { return jvmtest::count("KRJni.showRewardedVideo"); }
    // The older daily bonus opened on a day after its first one, bounced in; its close button
    // is the first of its control buttons, its watch button the second.
    static std::vector<eng::ext::ControlButton*> openOlderBonus()
    {
        store()->setBoolForKey("DailyBonusIsFistShow", true);
        store()->setStringForKey("firstShowTime", "DailyBonusAt1");
        store()->setStringForKey("lastRewardedDay", "firstday");
        store()->setBoolForKey("isShowDailyBonusBoxToday", false);
        std::vector<eng::ext::ControlButton*> buttons;
        if (!qv::DailyBonusServiceOld::getInstance()->checkAndShowDailyBonus()) return buttons;
        wait(0.6f);
        for (eng::Node* child : NotificationScene::getInstance()->getChildren()) {
            auto* layer = dynamic_cast<WendaroDraw::CPPopUpPopLayer*>(child);
            if (layer == nullptr) continue;
            for (eng::Node* frame : layer->getSubNode()->getChildren()) {
                for (eng::Node* node : frame->getChildren()) {
                    if (auto* button = dynamic_cast<eng::ext::ControlButton*>(node)) buttons.push_back(button);
                }
            }
        }
        return buttons;
    }
};

// Watch, then a second tap on watch or close while the pop-up shrinks away: one video, one
// claim, and the close tap neither schedules its reminder nor marks the pop-up dismissed.
TEST_F(DoubleTapJvm, OlderDailyBonusActsOnItsFirstTapOnly)
{
    for (int second : {1, 0}) {
        SCOPED_TRACE(second == 1 ? "watch twice" : "watch, then close");
        jvmtest::clearCalls();
        const std::vector<eng::ext::ControlButton*> buttons = openOlderBonus();
        ASSERT_EQ(buttons.size(), 2u);
        tapCentre(buttons[1]);
        step();
        tapCentre(buttons[second]);
        EXPECT_EQ(videos(), 1);
        EXPECT_EQ(reminders("86400"), 1);
        EXPECT_EQ(reminders("3600"), 0);
        EXPECT_FALSE(store()->getBoolForKey("isShowDailyBonusBoxToday", true));
        wait(0.6f);
    }
    // Closed twice: one reminder.
    jvmtest::clearCalls();
    const std::vector<eng::ext::ControlButton*> buttons = openOlderBonus();
    ASSERT_EQ(buttons.size(), 2u);
    tapCentre(buttons[0]);
    step();
    tapCentre(buttons[0]);
    EXPECT_EQ(reminders("3600"), 1);
}

// The drop node's warning: OK twice asks for one video; cancel, then OK on the warning as it
// hides, asks for none.
TEST_F(DoubleTapJvm, DropNodeWarningActsOnItsFirstTapOnly)
{
    qv::DropDiamondNode* drop = qv::DropDiamondNode::create("Test");
    ASSERT_NE(drop, nullptr);
    drop->setPosition(eng::Vec2(160, 200));
    scene->addChild(drop);
    step();
    wait(5.0f);  // fallen onto its place
    ASSERT_FALSE(drop->getChildren().empty());
    for (bool cancelFirst : {false, true}) {
        SCOPED_TRACE(cancelFirst ? "cancel, then OK" : "OK twice");
        jvmtest::clearCalls();
        tapCentre(drop->getChildren()[0]);
        ASSERT_NE(drop->getWarningLayer(), nullptr);
        auto* warning = dynamic_cast<qv::QVWarningPopLayer*>(drop->getWarningLayer()->getSubNode());
        ASSERT_NE(warning, nullptr);
        wait(0.6f);
        tapCentre(cancelFirst ? warning->getCancleButton() : warning->getOKButton());
        step();
        tapCentre(warning->getOKButton());
        EXPECT_EQ(videos(), cancelFirst ? 0 : 1);
        wait(0.6f);
    }
}

// The friend-game icon tapped twice as it slides out opens the game once and counts one click.
TEST_F(DoubleTapJvm, FriendGameIconOpensOnce)
{
    AppConfigAnswers answers;
    answers.isFriendGame = true;
    AppConfig::setHostAnswers(answers);
    jvmtest::answerInt("KRJni.getCurrentFriendGamesType", 1);
    jvmtest::answerBool("KRJni.isFriendGamesHasAd", true);
    qv::FriendGameAdService::getInstance()->showAD(true, 1);
    wait(2.0f);
    qv::FriendGameAdLayer* layer = qv::FriendGameAdService::getInstance()->getLayer();
    ASSERT_NE(layer, nullptr);
    jvmtest::clearCalls();
    tapCentre(layer->getButton());
    step();
    tapCentre(layer->getButton());
    EXPECT_EQ(jvmtest::count("KRJni.openFriendGamesAdType"), 1);
    EXPECT_EQ(jvmtest::count("KRJni.flurryLogEventForApp"), 1);

    // Asked to hide, the leaving icon opens nothing either.
    qv::FriendGameAdService::getInstance()->showAD(true, 1);
    wait(2.0f);
    qv::FriendGameAdService::getInstance()->showAD(false, 1);
    step();
    tapCentre(layer->getButton());
    EXPECT_EQ(jvmtest::count("KRJni.openFriendGamesAdType"), 1);
}

}  // namespace
